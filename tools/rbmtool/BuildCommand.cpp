/*
 * Turns a JSON menu description into a menu file. Run decodes the whole description, lets
 * OptionFault look for an option that the file could not keep, and then either writes the encoded
 * menu to standard output or replaces the output file under a lock. Wrong use of the command line
 * is told before anything is read, and exceptions from reading, decoding or writing end in one
 * handler that gives the exit code.
 */
#include "RbmCommands.h"

#include "MenuFile.h"
#include "MenuFileLock.h"
#include "MenuJson.h"
#include "RbmContext.h"
#include "SmcRule.h"

#include <optional>

namespace {

// The description asked for an option that the file cannot hold as it stands: the message, or
// nothing.
std::optional<QString> OptionFault(const TBootMenu &menu)
{
    // With this on, the other two options may be on or off. Without it the first one set is named:
    // with both true, the message speaks of loadFxeIcons.
    if (menu.InitSmcOnBoot)
        return std::nullopt;
    const QString smcOn = QStringLiteral("\"initSmcOnBoot\": true");
    if (menu.LoadFxeIcons)
        return NeedsSmcMessage(QStringLiteral("build"), QStringLiteral("\"loadFxeIcons\""), smcOn);
    if (menu.LoadBootGif)
        return NeedsSmcMessage(QStringLiteral("build"), QStringLiteral("\"loadBootGif\""), smcOn);
    return std::nullopt;
}

// The whole file is replaced, but not in the middle of another program's edit of it, which
// would then write its change over this file.
void WriteLocked(const TBootMenu &menu, const QString &file)
{
    // The lock needs a name: a bare temporary would be gone before WriteBootMenu starts, while
    // this one lasts until the function returns.
    const TMenuFileLock lock(file);
    WriteBootMenu(menu, file);
}

int Run(TRbmContext &context, const QCommandLineParser &parser, const QStringList &operands)
{
    if (operands.size() != 1)
        return context.UsageError(QStringLiteral("build: give exactly one menu description "
                                                 "(MENU.json or - for standard input)."));
    // Asked by one of its two names, the option yields the values given under both, so -o a.rbm
    // --output b.rbm counts as two and is refused.
    const QStringList targets = parser.values(QStringLiteral("o"));
    if (targets.isEmpty())
        return context.UsageError(
            QStringLiteral("build: no menu file to write; name it with -o OUT.rbm."));
    if (targets.size() > 1)
        return context.UsageError(QStringLiteral("build: -o given more than once."));
    const QString source = operands.first();
    try {
        // Decoded completely before anything is written: a refused description leaves the
        // output file as it was.
        const TBootMenu menu =
            BootMenuFromJson(context.ReadDescription(source), TRbmContext::ShownName(source));
        // Looked at after decoding, as the fault lies in how the options combine.
        if (const std::optional<QString> fault = OptionFault(menu)) {
            context.Error(*fault);
            return RbmExit::BadInput;
        }
        // Standard output is not a file to replace, so this way takes no lock.
        if (targets.first() == TRbmContext::StandardStream)
            context.Write(EncodeBootMenu(menu));
        else
            WriteLocked(menu, targets.first());
    } catch (const std::exception &e) {
        return context.Failed(e);
    }
    return RbmExit::Ok;
}

} // namespace

const TRbmCommand &BuildCommand()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const TRbmCommand command{
        QStringLiteral("build"),
        QStringLiteral("a menu file from its JSON description"),
        {QStringLiteral("build MENU.json -o OUT.rbm")},
        QStringLiteral("build -o OUT.rbm MENU.json"),
        QStringLiteral(
            "Writes the menu file OUT.rbm from its JSON description, replacing any file of that "
            "name\natomically. A description that would not survive the trip into a menu file "
            "unchanged is\nrefused with a message naming the field, and nothing is written then. "
            "The description is\none menu, or an array of one as \"show --json\" prints it. An "
            "option left out is off, a slot\nleft out holds Nothing; a misspelt field is "
            "refused, and so is \"loadFxeIcons\" or\n\"loadBootGif\" true without "
            "\"initSmcOnBoot\" true, which the file cannot hold. MENU.json \"-\"\nreads it from "
            "standard input; otherwise it must be a regular file. OUT.rbm \"-\" writes the\nmenu "
            "file to standard output. Only a regular file that may be written is replaced, "
            "keeping\nits owner and permissions.\n\nExit codes: 0 written, 1 refused or failed, "
            "2 wrong usage."),
        {{{QStringLiteral("o"), QStringLiteral("output")},
          QStringLiteral("The menu file to write, - for standard output."),
          QStringLiteral("OUT.rbm")}},
        {{QStringLiteral("MENU.json"),
          QStringLiteral("The menu as JSON, in the form \"show --json\" prints; - reads "
                         "standard input.")}},
        Run,
    };
    return command;
}
