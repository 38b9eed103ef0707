#include "RbmCommands.h"

#include "MenuFile.h"
#include "MenuFileLock.h"
#include "RbmContext.h"

namespace {

// The whole file is replaced, but not in the middle of another program's edit of it, which
// would then write its change over this file.
void WriteLocked(const TBootMenu &menu, const QString &file)
{
    const TMenuFileLock lock(file);
    WriteBootMenu(menu, file);
}

int Run(TRbmContext &context, const QCommandLineParser &parser, const QStringList &operands)
{
    if (!operands.isEmpty())
        return context.UsageError(
            QStringLiteral("new: takes no operands; name the menu file with -o OUT.rbm."));
    const QStringList targets = parser.values(QStringLiteral("o"));
    if (targets.isEmpty())
        return context.UsageError(
            QStringLiteral("new: no menu file to write; name it with -o OUT.rbm."));
    if (targets.size() > 1)
        return context.UsageError(QStringLiteral("new: -o given more than once."));
    try {
        // The menu of a freshly started window: nine empty slots, every option off.
        if (targets.first() == TRbmContext::StandardStream)
            context.Write(EncodeBootMenu(TBootMenu()));
        else
            WriteLocked(TBootMenu(), targets.first());
    } catch (const std::exception &e) {
        return context.Failed(e);
    }
    return RbmExit::Ok;
}

} // namespace

const TRbmCommand &NewCommand()
{
    static const TRbmCommand command{
        QStringLiteral("new"),
        QStringLiteral("an empty menu file"),
        {QStringLiteral("new -o OUT.rbm")},
        QStringLiteral("new -o OUT.rbm"),
        QStringLiteral(
            "Writes an empty menu file OUT.rbm: nine slots that hold Nothing and the three "
            "options off,\nas the window starts. An existing file of that name is replaced "
            "atomically, as by \"build\".\nOUT.rbm \"-\" writes the menu file to standard "
            "output.\n\nExit codes: 0 written, 1 failed, 2 wrong usage."),
        {{{QStringLiteral("o"), QStringLiteral("output")},
          QStringLiteral("The menu file to write, - for standard output."),
          QStringLiteral("OUT.rbm")}},
        {},
        Run,
    };
    return command;
}
