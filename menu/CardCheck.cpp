#include "CardCheck.h"

#include "MenuReader.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <exception>

namespace {

// The same menu file, whatever path reached it.
QString IdentityOf(const QString &fileName)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(fileName).absoluteFilePath() : canonical;
}

// Walks the tree depth first. A menu is "open" from its visit until all below it are checked:
// a slot that leads to an open menu closes a cycle.
class TTreeWalk
{
public:
    explicit TTreeWalk(const TCard &card) : Card(card) {}

    void Visit(const QString &fileName, const QByteArray &cardPath, const QString &from, int slot)
    {
        const QString identity = IdentityOf(fileName);
        if (Checked.contains(identity))
            return;
        const qsizetype index = qsizetype(Result.size());
        Result.push_back(TMenuCheck{fileName, cardPath, from, slot, {}, {}});
        Checked.insert(identity, fileName);
        Open.insert(identity);
        TBootMenu menu;
        try {
            menu = ReadBootMenu(fileName);
        } catch (const std::exception &e) {
            Result[index].Unreadable = QString::fromUtf8(e.what());
            Open.remove(identity);
            return;
        }
        std::vector<TCardFinding> findings = CheckMenuOnCard(Card, menu);
        for (int n = 1; n <= SlotCount; ++n)
            Follow(menu.Slots[n], n, fileName, findings);
        std::stable_sort(findings.begin(), findings.end(), BySlot);
        Result[index].Findings = findings;
        Open.remove(identity);
    }

    std::vector<TMenuCheck> Result;

private:
    void Follow(const TMenuSlot &slot, int n, const QString &fileName,
                std::vector<TCardFinding> &findings)
    {
        if (slot.Kind != skMenu)
            return;
        const TCardTarget target = Card.Resolve(slot.Path);
        if (target.State != TTargetState::Present)
            return;
        const QString identity = IdentityOf(target.FileName);
        if (Open.contains(identity))
            findings.push_back({n, slot.Path, TTargetState::Present, Checked.value(identity)});
        else
            Visit(target.FileName, slot.Path, fileName, n);
    }

    // The picture (slot 0) comes after the slots.
    static bool BySlot(const TCardFinding &a, const TCardFinding &b)
    {
        const auto key = [](const TCardFinding &f) { return f.Slot == 0 ? SlotCount + 1 : f.Slot; };
        return key(a) < key(b);
    }

    const TCard &Card;
    QHash<QString, QString> Checked; // identity -> the file name it was first reached by
    QSet<QString> Open;
};

} // namespace

std::vector<TCardFinding> CheckMenuOnCard(const TCard &card, const TBootMenu &menu)
{
    std::vector<TCardFinding> findings;
    for (int n = 1; n <= SlotCount; ++n) {
        const TMenuSlot &slot = menu.Slots[n];
        if (!TakesPath(slot.Kind))
            continue;
        const TTargetState state = card.Resolve(slot.Path).State;
        if (state != TTargetState::Present)
            findings.push_back({n, slot.Path, state, {}});
    }
    if (menu.InitSmcOnBoot && menu.LoadBootGif) {
        const TTargetState state = card.Resolve(BootGifPath).State;
        if (state != TTargetState::Present)
            findings.push_back({0, BootGifPath, state, {}});
    }
    return findings;
}

QString DescribeCardFolder(const TCard &card)
{
    return QStringLiteral("gp:\\ stands for %1").arg(card.RootFolder());
}

QString DescribeSlotOnCard(const TCard &card, const TMenuSlot &slot)
{
    if (!card.IsKnown() || !TakesPath(slot.Kind))
        return {};
    const TCardTarget target = card.Resolve(slot.Path);
    QString state;
    switch (target.State) {
    case TTargetState::Present:
        state = QStringLiteral("On the card as %1.").arg(target.FileName);
        break;
    case TTargetState::Missing:
        state = QStringLiteral("Missing on the card.");
        break;
    case TTargetState::Folder:
        state = QStringLiteral("Names a folder on the card, not a file.");
        break;
    case TTargetState::NotOnCard:
        state = QStringLiteral("Not on the card: the path does not begin with gp:\\.");
        break;
    }
    return state + QLatin1Char(' ') + DescribeCardFolder(card) + QLatin1Char('.');
}

bool TMenuCheck::HasProblems() const
{
    return !Unreadable.isEmpty() ||
           std::any_of(Findings.begin(), Findings.end(),
                       [](const TCardFinding &f) { return f.IsProblem(); });
}

std::vector<TMenuCheck> CheckMenuTree(const TCard &card, const QStringList &menuFiles)
{
    TTreeWalk walk(card);
    for (const QString &file : menuFiles)
        walk.Visit(file, {}, {}, 0);
    return walk.Result;
}
