/*
 * Turns the results of a card check into the output of "check --card". The text report and its
 * closing summary are for a person, the JSON document for a script. Both forms walk the same list
 * of checked menus in order, but the text passes over those that IsReported rejects, while the
 * JSON keeps them all and is built from the inside out, finding by finding, then menu by menu.
 * Nothing is printed here: the caller gets strings or an object and joins report and summary
 * itself.
 */
#include "CardReport.h"

#include "Ansi.h"
#include "FileName.h"
#include "SlotText.h"

#include <QJsonArray>
#include <QStringList>
#include <algorithm>

namespace {

// A finding that is present is a sub-menu leading back up.
QString StateKeyword(const TCardFinding &finding)
{
    return finding.State == TTargetState::Present
               ? QStringLiteral("leadsBack")
               : DescribeTargetState(finding.State, TTargetWording::Keyword);
}

QJsonObject FindingJson(const TCardFinding &finding)
{
    QJsonObject object;
    // Slot 0 is no slot of the ring but stands for the background option, so it has no place to
    // name.
    if (finding.Slot == 0) {
        object.insert(QStringLiteral("option"), QStringLiteral("loadBootGif"));
    } else {
        object.insert(QStringLiteral("slot"), finding.Slot);
        object.insert(QStringLiteral("place"), SlotPlace(finding.Slot));
    }
    object.insert(QStringLiteral("path"), FromAnsi(finding.Path));
    object.insert(QStringLiteral("state"), StateKeyword(finding));
    // The key is left out rather than written empty, so its presence alone tells that there is a
    // menu to name.
    if (!finding.LeadsBackTo.isEmpty())
        object.insert(QStringLiteral("leadsBackTo"), finding.LeadsBackTo);
    return object;
}

QJsonObject MenuJson(const TMenuCheck &check)
{
    QJsonObject object{{QStringLiteral("file"), check.FileName},
                       {QStringLiteral("ok"), !check.HasProblems()}};
    // An empty ReachedFrom marks a menu that was given to the check; the three keys about the way
    // to a sub-menu come together or not at all.
    if (!check.ReachedFrom.isEmpty()) {
        object.insert(QStringLiteral("cardPath"), FromAnsi(check.CardPath));
        object.insert(QStringLiteral("reachedFrom"), check.ReachedFrom);
        object.insert(QStringLiteral("reachedBySlot"), check.ReachedBySlot);
    }
    if (!check.Unreadable.isEmpty())
        object.insert(QStringLiteral("error"), check.Unreadable);
    QJsonArray findings;
    for (const TCardFinding &finding : check.Findings)
        findings.append(FindingJson(finding));
    // Written even when the array is empty, so a script can loop over it without testing for the
    // key.
    object.insert(QStringLiteral("findings"), findings);
    return object;
}

} // namespace

QString CardReportText(const std::vector<TMenuCheck> &checks)
{
    QStringList blocks;
    for (const TMenuCheck &check : checks) {
        if (!IsReported(check))
            continue;
        QStringList lines{DescribeMenuCheck(check)};
        if (!check.Unreadable.isEmpty())
            lines << QStringLiteral("  ") + PrintableFileName(check.Unreadable);
        for (const TCardFinding &finding : check.Findings)
            lines << QStringLiteral("  ") + DescribeFinding(finding);
        // Each block ends in its own line break and the join below adds one more: "a\n" and "b\n"
        // become "a\n\nb\n", with a blank line between and none at the end.
        blocks << lines.join(u'\n') + u'\n';
    }
    return blocks.join(u'\n');
}

QString CardReportSummary(const std::vector<TMenuCheck> &checks)
{
    // none_of is true for an empty list, so the test for no checks below is what keeps "0 menus"
    // from being printed.
    const bool good = std::none_of(checks.begin(), checks.end(),
                                   [](const TMenuCheck &check) { return check.HasProblems(); });
    if (!good || checks.empty())
        return {};
    return checks.size() == 1
               ? QStringLiteral("No problems found in 1 menu.\n")
               : QStringLiteral("No problems found in %1 menus.\n").arg(checks.size());
}

QJsonObject CardReportJson(const QString &cardFolder, const std::vector<TMenuCheck> &checks)
{
    QJsonArray menus;
    for (const TMenuCheck &check : checks)
        menus.append(MenuJson(check));
    return QJsonObject{{QStringLiteral("card"), cardFolder}, {QStringLiteral("menus"), menus}};
}
