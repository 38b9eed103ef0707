/*
 * Prints menu files as tables or as one JSON array. Run refuses combinations that make no sense,
 * reads --card and then picks ShowTables or ShowJson. Both go on after a file that fails and
 * return the failure's code at the end, but they differ in output: tables are printed as each file
 * is read, while the JSON is held back until all files are known to be good.
 */
#include "RbmCommands.h"

#include "MenuJson.h"
#include "MenuTable.h"
#include "RbmContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

int ShowTables(TRbmContext &context, const QStringList &files, const TCard &card)
{
    int code = RbmExit::Ok;
    bool first = true;
    // One lookup serves all the files of the call.
    TCardLookup lookup(card);
    for (const QString &file : files) {
        try {
            // The table is complete before anything is printed, so a file that fails leaves no
            // partial table on standard output.
            const QString table =
                MenuTable(TRbmContext::ShownName(file), context.ReadMenu(file), lookup);
            context.Print(first ? table : u'\n' + table);
            // Set only after a table was printed, so the blank line stands between tables only: if
            // the first of three files fails, the second is printed without one and the third with
            // one.
            first = false;
        } catch (const std::exception &e) {
            // Later successes do not reset the code, so one bad file among many still gives 1.
            code = context.Failed(e);
        }
    }
    return code;
}

// One shape for any number of files: an array of menus, each naming its file. All or nothing:
// a script must not take the menus of some files for those of all.
int ShowJson(TRbmContext &context, const QStringList &files)
{
    QJsonArray menus;
    int code = RbmExit::Ok;
    for (const QString &file : files) {
        try {
            QJsonObject menu = BootMenuToJson(context.ReadMenu(file));
            PutFileName(menu, TRbmContext::ShownName(file));
            menus.append(menu);
        } catch (const std::exception &e) {
            // The loop goes on although no JSON will be written, so that one run reports every
            // file that fails.
            code = context.Failed(e);
        }
    }
    if (code == RbmExit::Ok)
        context.Write(QJsonDocument(menus).toJson(QJsonDocument::Indented));
    return code;
}

int Run(TRbmContext &context, const QCommandLineParser &parser, const QStringList &files)
{
    if (files.isEmpty())
        return context.UsageError(QStringLiteral("show: no menu file given."));
    // Standard input can be read to its end only once; a second "-" would find nothing left.
    if (files.count(TRbmContext::StandardStream) > 1)
        return context.UsageError(QStringLiteral("show: - (standard input) given more than once."));
    const bool json = parser.isSet(QStringLiteral("json"));
    // Checked before ReadCard, so the pair is wrong usage (2) even when DIR is no folder.
    if (json && parser.isSet(QStringLiteral("card")))
        return context.UsageError(QStringLiteral("show: --card adds a column to the table, which "
                                                 "--json does not have; try \"check --card DIR "
                                                 "--json\"."));
    // Stays as constructed when --card is absent. With --json that is certain after the check
    // above, and ShowJson takes no card.
    TCard card;
    if (const std::optional<int> code =
            context.ReadCard(QStringLiteral("show"), parser, files, card))
        return *code;
    return json ? ShowJson(context, files) : ShowTables(context, files, card);
}

} // namespace

const TRbmCommand &ShowCommand()
{
    // Run asks the parser for "json" and "card" by these same names, so a name changed here must
    // change there too. Only "card" has a value name and so takes a value.
    static const TRbmCommand command{
        QStringLiteral("show"),
        QStringLiteral("each menu file as a table, or as JSON"),
        {QStringLiteral("show [--json] FILE..."), QStringLiteral("show --card DIR FILE...")},
        QStringLiteral("show FILE..."),
        QStringLiteral(
            "Shows each menu file: a line with the file's name, its three options, and its nine "
            "slots\nwith their place in the ring, kind, path and name. Control codes in a path "
            "or name show as\nU+FFFD. With --json, the menus as JSON instead: an array with one "
            "object for each file,\nwhich names the file in \"file\" and holds the menu in the "
            "form that \"build\" reads. FILE \"-\"\nreads a menu file from standard input. With "
            "--card DIR, where DIR is the folder that gp:\\\nstands for, the table has a column "
            "that says whether each target is on the card (not with\n--json).\n\nExit codes: 0 "
            "all shown, also when the card lacks a target (\"check --card\" gives "
            "that\nverdict), 1 a file could not be read or is no menu file, or DIR is no folder, "
            "2 wrong\nusage."),
        {{{QStringLiteral("json")},
          QStringLiteral("The menus as JSON, an array with one object for each file."),
          {}},
         {{QStringLiteral("card")},
          QStringLiteral("The folder that gp:\\ stands for."),
          QStringLiteral("DIR")}},
        {{QStringLiteral("FILE"), QStringLiteral("A menu file; - reads one from standard input.")}},
        Run,
    };
    return command;
}
