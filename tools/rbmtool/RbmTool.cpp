/*
 * Parses the command line twice. The first parser knows the options of every command and serves to
 * find the command word, the version and the help; the second knows only the options of the
 * command found and so refuses those of others. What the second parser took is handed to the
 * command's Run, whose result is the exit code. Both parsers are filled from the table of
 * commands, which also supplies the texts of the help.
 */
#include "RbmTool.h"

#include "FileName.h"
#include "RbmCommands.h"
#include "RbmContext.h"
#include "ZirVersion.h"

#include <QCommandLineParser>

namespace {

void AddCommonOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Shows this help.")));
    parser.addOption(
        QCommandLineOption(QStringLiteral("version"), QStringLiteral("Shows the version.")));
}

// The commands that have an option of that name, for the overview's list of options.
QStringList CommandsWith(const QString &name)
{
    QStringList names;
    for (const TRbmCommand *command : RbmCommands()) {
        for (const TRbmOption &option : command->Options) {
            if (option.Names.contains(name))
                names << command->Name;
        }
    }
    return names;
}

// The whole program knows the options of every command, so that an option's value is taken as
// such before the command is known.
void SetUpProgram(QCommandLineParser &parser)
{
    AddCommonOptions(parser);
    parser.setApplicationDescription(RbmOverview());
    QStringList added;
    for (const TRbmCommand *command : RbmCommands()) {
        for (const TRbmOption &option : command->Options) {
            // An option that several commands share is added once, under its last, long name. The
            // first command in the table settles its help and whether it takes a value, so
            // commands that share a name must agree on the latter.
            if (added.contains(option.Names.last()))
                continue;
            added << option.Names.last();
            TRbmOption shared = option;
            // The list of commands goes before the full stop: "Some help." of an option that show
            // and check have becomes "Some help (show, check)."
            shared.Help.chop(shared.Help.endsWith(u'.') ? 1 : 0);
            shared.Help +=
                QStringLiteral(" (%1).").arg(CommandsWith(option.Names.last()).join(u", "));
            parser.addOption(shared.ToQt());
        }
    }
    QStringList names;
    for (const TRbmCommand *command : RbmCommands())
        names << command->Name;
    parser.addPositionalArgument(QStringLiteral("command"), names.join(u", ") + u'.');
    parser.addPositionalArgument(QStringLiteral("operands"),
                                 QStringLiteral("What the command works on."),
                                 QStringLiteral("[operands...]"));
}

void SetUpCommand(QCommandLineParser &parser, const TRbmCommand &command)
{
    // RunRbmTool answers --help and --version before this parser parses anything; it needs them so
    // that the command's help lists them.
    AddCommonOptions(parser);
    parser.setApplicationDescription(command.Description);
    for (const TRbmOption &option : command.Options)
        parser.addOption(option.ToQt());
    for (const TRbmOperand &operand : command.Operands)
        parser.addPositionalArgument(operand.Name, operand.Help);
}

// Qt's help begins with a usage line that names the program by the path it was started with and
// lists the operands one by one; ours names the program and shows the command's form.
QString HelpText(const QCommandLineParser &parser, const TRbmCommand *command)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: rbmtool [options] ") +
                          (command ? command->Usage : QStringLiteral("command [operands...]"));
    // Everything up to the first line break is replaced; the break itself stays, so the rest of
    // Qt's text follows unchanged.
    return usage + text.mid(text.indexOf(u'\n'));
}

} // namespace

int RunRbmTool(const QStringList &arguments, QIODevice &in, QIODevice &out, QIODevice &err)
{
    TRbmContext context(in, out, err);
    QCommandLineParser program;
    SetUpProgram(program);
    // parse() reports an error to its caller, where Qt's process() would end the program itself.
    // An option that no command has is refused here, even beside --help.
    if (!program.parse(arguments))
        return context.UsageError(program.errorText());
    // Without positional arguments this is an empty string, which is told apart from an unknown
    // word below.
    const QString name = program.positionalArguments().value(0);
    const TRbmCommand *command = FindRbmCommand(name);
    if (!name.isEmpty() && !command)
        return context.UsageError(
            QStringLiteral("Unknown command \"%1\".").arg(PrintableFileName(name)));
    // An unknown command has been refused by now, even with --version; --version in turn wins over
    // --help.
    if (program.isSet(QStringLiteral("version"))) {
        context.Print(QStringLiteral("rbmtool " ZIR_VERSION "\n"));
        return RbmExit::Ok;
    }
    if (!command) {
        if (program.isSet(QStringLiteral("help"))) {
            context.Print(HelpText(program, nullptr));
            return RbmExit::Ok;
        }
        return context.UsageError(QStringLiteral("No command given."));
    }
    QCommandLineParser parser;
    SetUpCommand(parser, *command);
    // The first parser answers this, before the command's own parse: "set --json --help" shows the
    // help of set, although set has no --json.
    if (program.isSet(QStringLiteral("help"))) {
        context.Print(HelpText(parser, command));
        return RbmExit::Ok;
    }
    if (!parser.parse(arguments))
        return context.UsageError(command->Name + QStringLiteral(": ") + parser.errorText());
    // The first positional argument is the command word, so Run gets only what follows it.
    return command->Run(context, parser, parser.positionalArguments().mid(1));
}
