/*
 * Turns an argument list into a TCommandLine. One parser learns the program's options and the
 * toolkit's, then a single chain of tests, where the first match wins, either prints something and
 * sets an exit code or fills in the card folder and the menu file. The window is opened only when
 * ExitCode keeps its initial -1.
 */
#include "CommandLine.h"

#include "Card.h"
#include "FileName.h"
#include "TApplication.h"

#include <QCommandLineParser>

#include <array>
#include <cstdio>

namespace {

const char *const UsageLine = "usage: zir-eruvu [--card DIR] [MENU.rbm]";

// The toolkit's options that a user may give on the program's command line; the application
// object takes them out of the arguments itself.
struct TToolkitOption
{
    const char *Name;
    // With true, the next argument belongs to the option: in "-style fusion" the word "fusion"
    // would otherwise be taken for the menu file.
    bool TakesValue;
};

// The count has to follow the entries: too small does not compile, too large leaves entries whose
// Name is null.
constexpr std::array<TToolkitOption, 13> ToolkitOptions = {{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"display", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
}};

// Without these entries the parser would refuse -platform and the like as unknown options, and the
// program would end with a usage error.
void AddToolkitOptions(QCommandLineParser &parser)
{
    for (const TToolkitOption &toolkit : ToolkitOptions) {
        QCommandLineOption option(QLatin1String(toolkit.Name));
        if (toolkit.TakesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Hands back the exit code, so that a caller reports and sets ExitCode in one step; 2 differs from
// the 1 of a failed start-up.
int UsageError(const QString &message)
{
    std::fprintf(stderr, "zir-eruvu: %s\n%s\n", qPrintable(message), UsageLine);
    return 2;
}

} // namespace

TCommandLine ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Designs the nine-entry boot menu of a handheld console."));
    // The toolkit's options are written with one dash, like -platform or -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // In the single-dash mode set above, -h and -help both match, but -hv is one unknown name, not
    // two options.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version and ends."));
    const QCommandLineOption card(
        QStringLiteral("card"),
        QStringLiteral("The folder that gp:\\ stands for: the memory card the menu is for."),
        QStringLiteral("DIR"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(card);
    AddToolkitOptions(parser);
    parser.addPositionalArgument(QStringLiteral("MENU.rbm"),
                                 QStringLiteral("A menu file to open, as a file manager gives it."),
                                 QStringLiteral("[MENU.rbm]"));

    TCommandLine line;
    // parse() only reports failure, where process() would end the program itself. This test comes
    // first, so an unknown option beside --help still gives exit code 2.
    if (!parser.parse(arguments)) {
        line.ExitCode = UsageError(parser.errorText());
    } else if (parser.isSet(help)) {
        // With no application object to ask, Qt writes a placeholder for the program's name, which
        // is replaced here.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("zir-eruvu"));
        std::fputs(qPrintable(text), stdout);
        line.ExitCode = 0;
    } else if (parser.isSet(version)) {
        std::printf("zir-eruvu %s\n", qPrintable(TApplication::Version()));
        line.ExitCode = 0;
    } else if (parser.positionalArguments().size() > 1) {
        line.ExitCode = UsageError(QStringLiteral("give at most one menu file to open"));
    } else if (parser.values(card).size() > 1) {
        // value() gives the last of several values, so without this test the earlier folder would
        // be dropped silently.
        line.ExitCode = UsageError(QStringLiteral("--card given more than once"));
    } else if (parser.isSet(card) && !IsFolder(parser.value(card))) {
        // Taken by its exact bytes, as the raw arguments hold them: QFileInfo would look at the
        // folder whose name Qt's conversion makes of a name that is not UTF-8.
        line.ExitCode =
            UsageError(QStringLiteral("cannot use \"%1\" as the card: it is not a folder")
                           .arg(PrintableFileName(parser.value(card))));
    } else {
        // An option not given and an index past the end both yield an empty string, which stands
        // for "none" in both fields.
        line.CardFolder = parser.value(card);
        line.FileName = parser.positionalArguments().value(0);
    }
    return line;
}
