#include "RbmCommands.h"

#include "CardCheck.h"
#include "CardReport.h"
#include "CountLine.h"
#include "HiddenBytes.h"
#include "RbmContext.h"

#include <QJsonDocument>

namespace {

// A menu file from elsewhere may carry bytes that its menu does not show, which rbmtool's edits
// keep: they are told as warnings, as the file is a menu file all the same.
void WarnOfHiddenBytes(TRbmContext &context, const QString &file, const QByteArray &image)
{
    for (const QString &found : DescribeHiddenBytes(image))
        context.Error(
            QStringLiteral("check: warning: \"%1\": %2.").arg(TRbmContext::ShownName(file), found));
}

int CheckFiles(TRbmContext &context, const QStringList &files)
{
    int code = RbmExit::Ok;
    for (const QString &file : files) {
        try {
            QByteArray image;
            context.ReadMenu(file, &image);
            WarnOfHiddenBytes(context, file, image);
        } catch (const std::exception &e) {
            code = context.Failed(e);
        }
    }
    return code;
}

// The menus given are read once more for the bytes they hide; one that cannot be read is
// reported by the check of the tree.
void WarnOfHiddenBytes(TRbmContext &context, const QStringList &files)
{
    for (const QString &file : files) {
        try {
            QByteArray image;
            context.ReadMenu(file, &image);
            WarnOfHiddenBytes(context, file, image);
        } catch (const std::exception &) {
        }
    }
}

// A report of notes alone stands apart from the summary by a blank line, as its blocks do.
void PrintReport(TRbmContext &context, const std::vector<TMenuCheck> &checks)
{
    const QString report = CardReportText(checks);
    const QString summary = CardReportSummary(checks);
    context.Print(report.isEmpty() || summary.isEmpty() ? report + summary
                                                        : report + u'\n' + summary);
}

// The menus given are errors when they cannot be read, as without a card; what the card lacks,
// and the sub-menus that cannot be read, are the report.
// Every file is named as it was given, and the sub-menus under the card's folder as given, so
// that a script can join the names of one report alike, relative or absolute.
int CheckAgainstCard(TRbmContext &context, const QStringList &files, const QString &cardFolder,
                     const TCard &card, bool json)
{
    WarnOfHiddenBytes(context, files);
    std::vector<TMenuCheck> checks;
    TCountLine count(context.ErrorTerminal());
    TTreeCheckHooks hooks;
    hooks.CardFolder = cardFolder;
    hooks.Checked = [&checks, &count](TMenuCheck &&check, int checked) {
        checks.push_back(std::move(check));
        count(checked);
    };
    CheckMenuTree(card, files, hooks);
    count.Clear();
    int code = RbmExit::Ok;
    for (const TMenuCheck &check : checks) {
        if (check.ReachedFrom.isEmpty() && !check.Unreadable.isEmpty())
            context.Error(check.Unreadable);
        if (check.HasProblems())
            code = RbmExit::BadInput;
    }
    if (json)
        context.Write(
            QJsonDocument(CardReportJson(cardFolder, checks)).toJson(QJsonDocument::Indented));
    else
        PrintReport(context, checks);
    return code;
}

int Run(TRbmContext &context, const QCommandLineParser &parser, const QStringList &files)
{
    if (files.isEmpty())
        return context.UsageError(QStringLiteral("check: no menu file given."));
    if (files.count(TRbmContext::StandardStream) > 1)
        return context.UsageError(
            QStringLiteral("check: - (standard input) given more than once."));
    const bool json = parser.isSet(QStringLiteral("json"));
    if (json && !parser.isSet(QStringLiteral("card")))
        return context.UsageError(QStringLiteral("check: --json needs --card DIR."));
    TCard card;
    if (const std::optional<int> code =
            context.ReadCard(QStringLiteral("check"), parser, files, card))
        return *code;
    return card.IsKnown()
               ? CheckAgainstCard(context, files, parser.value(QStringLiteral("card")), card, json)
               : CheckFiles(context, files);
}

} // namespace

const TRbmCommand &CheckCommand()
{
    static const TRbmCommand command{
        QStringLiteral("check"),
        QStringLiteral("one line for each file that is no menu file"),
        {QStringLiteral("check FILE..."), QStringLiteral("check --card DIR [--json] FILE...")},
        QStringLiteral("check FILE..."),
        QStringLiteral(
            "Reads each file as a menu file and prints one line for each that is not, with the "
            "reason.\nGood files print nothing. A menu file that holds bytes its menu does not "
            "show (text after\nthe zero that ends a path or a name, the icons or background "
            "option set without the SMC\noption) gets a warning for each on standard error; the "
            "window's saves drop such bytes,\nrbmtool's edits keep them. FILE \"-\" reads a menu "
            "file from standard input.\n\nWith --card DIR, where DIR is the folder that gp:\\ "
            "stands for, it also checks each menu\nagainst the card and follows its RBM slots "
            "into the menus below it, checking each menu\nonce. For each menu with something to "
            "tell it prints the menu and one line for each slot\nwhose target is missing on the "
            "card, is a folder, a pipe or a device, cannot be read or does\nnot begin with "
            "gp:\\, for a missing gp:\\gpetc\\boot.gif when the menu shows it as background,\n"
            "and for a sub-menu that links back to a menu above it (a note, not a fault). When "
            "nothing\nis wrong it ends with \"No problems found in N menus.\" On a terminal, "
            "standard error counts\nthe menus while the check runs. Files are named as given, "
            "and the sub-menus under DIR as\ngiven. --json prints every menu checked as one JSON "
            "document instead.\n\nExit codes: 0 all are menu files (and all targets are on the "
            "card), 1 one or more are not,\n2 wrong usage."),
        {{{QStringLiteral("card")},
          QStringLiteral("The folder that gp:\\ stands for."),
          QStringLiteral("DIR")},
         {{QStringLiteral("json")},
          QStringLiteral("With --card: the report as one JSON document."),
          {}}},
        {{QStringLiteral("FILE"), QStringLiteral("A menu file; - reads one from standard input.")}},
        Run,
    };
    return command;
}
