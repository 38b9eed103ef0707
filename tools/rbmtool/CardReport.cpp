#include "CardReport.h"

#include "Ansi.h"
#include "FileName.h"
#include "SlotText.h"
#include "TerminalText.h"

#include <QJsonArray>
#include <QStringList>

namespace {

QString Heading(const TMenuCheck &check)
{
    if (check.ReachedFrom.isEmpty())
        return PrintableFileName(check.FileName);
    return QStringLiteral("%1, from slot %2 of %3")
        .arg(Printable(check.CardPath))
        .arg(check.ReachedBySlot)
        .arg(PrintableFileName(check.ReachedFrom));
}

QString FindingLine(const TCardFinding &finding)
{
    const QString where =
        finding.Slot == 0
            ? QStringLiteral("background")
            : QStringLiteral("slot %1, %2").arg(finding.Slot).arg(SlotPlace(finding.Slot));
    const QString what = finding.IsProblem()
                             ? QStringLiteral("is %1").arg(DescribeTargetState(finding.State))
                             : QStringLiteral("leads back to %1, not followed again")
                                   .arg(PrintableFileName(finding.LeadsBackTo));
    const QString path =
        finding.Path.isEmpty() ? QStringLiteral("the empty path") : Printable(finding.Path);
    return QStringLiteral("  %1: %2 %3").arg(where, path, what);
}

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
    if (finding.Slot == 0) {
        object.insert(QStringLiteral("option"), QStringLiteral("loadBootGif"));
    } else {
        object.insert(QStringLiteral("slot"), finding.Slot);
        object.insert(QStringLiteral("place"), SlotPlace(finding.Slot));
    }
    object.insert(QStringLiteral("path"), FromAnsi(finding.Path));
    object.insert(QStringLiteral("state"), StateKeyword(finding));
    if (!finding.LeadsBackTo.isEmpty())
        object.insert(QStringLiteral("leadsBackTo"), finding.LeadsBackTo);
    return object;
}

QJsonObject MenuJson(const TMenuCheck &check)
{
    QJsonObject object{{QStringLiteral("file"), check.FileName},
                       {QStringLiteral("ok"), !check.HasProblems()}};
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
    object.insert(QStringLiteral("findings"), findings);
    return object;
}

} // namespace

QString CardReportText(const std::vector<TMenuCheck> &checks)
{
    QStringList blocks;
    for (const TMenuCheck &check : checks) {
        const bool isSubMenu = !check.ReachedFrom.isEmpty();
        if (check.Findings.empty() && (check.Unreadable.isEmpty() || !isSubMenu))
            continue;
        QStringList lines{Heading(check)};
        if (!check.Unreadable.isEmpty())
            lines << QStringLiteral("  ") + PrintableFileName(check.Unreadable);
        for (const TCardFinding &finding : check.Findings)
            lines << FindingLine(finding);
        blocks << lines.join(u'\n') + u'\n';
    }
    return blocks.join(u'\n');
}

QJsonObject CardReportJson(const TCard &card, const std::vector<TMenuCheck> &checks)
{
    QJsonArray menus;
    for (const TMenuCheck &check : checks)
        menus.append(MenuJson(check));
    return QJsonObject{{QStringLiteral("card"), card.RootFolder()},
                       {QStringLiteral("menus"), menus}};
}
