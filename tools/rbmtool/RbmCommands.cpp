/*
 * Holds the table of commands and derives the lookup by name and the overview text from it, so an
 * entry added to the table reaches both. The table keeps pointers, so the objects behind the
 * references must live as long as the program, as a function's static object does.
 */
#include "RbmCommands.h"

namespace {

// The overview's column of command forms; a longer form has its summary on the next line.
constexpr qsizetype FormWidth = 28;

} // namespace

const std::vector<const TRbmCommand *> &RbmCommands()
{
    static const std::vector<const TRbmCommand *> commands{
        &ShowCommand(),  &BuildCommand(), &CheckCommand(), &NewCommand(), &SetCommand(),
        &ClearCommand(), &SwapCommand(),  &CopyCommand(),  &AddCommand(), &OptionsCommand(),
    };
    return commands;
}

const TRbmCommand *FindRbmCommand(const QString &name)
{
    for (const TRbmCommand *command : RbmCommands()) {
        // The match is exact, letter case included.
        if (command->Name == name)
            return command;
    }
    return nullptr;
}

QString RbmOverview()
{
    QString text = QStringLiteral(
        "Shows, builds, checks and edits the boot menu files (.rbm) of ZIR eruvu.\n\nCommands:\n");
    for (const TRbmCommand *command : RbmCommands()) {
        for (qsizetype i = 0; i < command->Forms.size(); ++i) {
            const QString form = QStringLiteral("  ") + command->Forms[i];
            // Only a command's first form carries the summary. "  show [--json] FILE..." has 23
            // characters and is padded to 28; the form of "set" is longer, so its summary goes on
            // the next line, indented by 28. A form of exactly 28 wraps too, since no space would
            // be left before the summary.
            const QString summary = i == 0 ? command->Summary : QString();
            if (summary.isEmpty())
                text += form + u'\n';
            else if (form.size() < FormWidth)
                text += form.leftJustified(FormWidth) + summary + u'\n';
            else
                text += form + u'\n' + QString(FormWidth, u' ') + summary + u'\n';
        }
    }
    return text + QStringLiteral(
                      "A FILE or MENU.json \"-\" is read from standard input; \"-o -\" writes to "
                      "standard output.\nThe editing commands read FILE, change it and write it "
                      "back in place, atomically.\n\nExit codes: 0 ok, 1 bad input or failed "
                      "write, 2 wrong usage.\n\"rbmtool COMMAND --help\" tells more about a "
                      "command.");
}
