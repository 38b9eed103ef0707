#include "CardCheck.h"

#include "Ansi.h"
#include "CardLookup.h"
#include "FileName.h"
#include "MenuReader.h"
#include "SlotText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <exception>
#include <optional>
#include <sys/stat.h>

namespace {

// The same menu file, whatever path or link reached it.
struct TIdentity
{
    quint64 Device = 0;
    quint64 Inode = 0;
    QString Name; // for a file that cannot be looked at: its absolute name

    bool operator==(const TIdentity &) const = default;
};

size_t qHash(const TIdentity &identity, size_t seed = 0)
{
    return qHashMulti(seed, identity.Device, identity.Inode, identity.Name);
}

TIdentity IdentityOf(const QString &fileName)
{
    const std::optional<QByteArray> native = NativeFileName(fileName);
    struct stat status;
    if (native && stat(native->constData(), &status) == 0)
        return {quint64(status.st_dev), quint64(status.st_ino), {}};
    return {0, 0, QFileInfo(fileName).absoluteFilePath()};
}

// The picture (slot 0) comes after the slots.
bool BySlot(const TCardFinding &a, const TCardFinding &b)
{
    const auto key = [](const TCardFinding &f) { return f.Slot == 0 ? SlotCount + 1 : f.Slot; };
    return key(a) < key(b);
}

// Walks the tree depth first, with a stack of its own rather than the program's, so that a chain
// of any length ends. A menu is "open" from its visit until all below it are checked: a slot that
// leads to an open menu closes a cycle. Each menu costs the same whatever its depth, so the walk
// takes time in proportion to the number of menus.
class TTreeWalk
{
public:
    TTreeWalk(const TCard &card, const QString &cardFolder)
        : Lookup(card), CardFolder(WithoutTrailingSlashes(cardFolder))
    {
    }

    void Check(const QString &fileName)
    {
        Visit(fileName, {}, {}, 0);
        while (!Stack.empty())
            Step(Stack.back());
    }

    std::vector<TMenuCheck> Result;

private:
    struct TFrame
    {
        size_t Index; // of the menu's entry in Result
        TIdentity Identity;
        TBootMenu Menu;
        std::vector<TCardFinding> Findings;
        int NextSlot = 1;
    };

    void Visit(const QString &fileName, const QByteArray &cardPath, const QString &from, int slot)
    {
        TIdentity identity = IdentityOf(fileName);
        if (Checked.contains(identity))
            return;
        const size_t index = Result.size();
        Result.push_back(TMenuCheck{fileName, cardPath, from, slot, {}, {}});
        Checked.insert(identity, fileName);
        TBootMenu menu;
        try {
            menu = ReadBootMenu(fileName);
        } catch (const std::exception &e) {
            Result[index].Unreadable = QString::fromUtf8(e.what());
            return;
        }
        Open.insert(identity);
        std::vector<TCardFinding> findings = CheckMenuOnCard(Lookup, menu);
        Stack.push_back(TFrame{index, std::move(identity), std::move(menu), std::move(findings)});
    }

    // Follows the frame's next RBM slot, or closes the frame when all are done. A reference into
    // the stack is not kept past Visit, which may grow it.
    void Step(TFrame &frame)
    {
        if (frame.NextSlot > SlotCount) {
            std::stable_sort(frame.Findings.begin(), frame.Findings.end(), BySlot);
            Result[frame.Index].Findings = std::move(frame.Findings);
            Open.remove(frame.Identity);
            Stack.pop_back();
            return;
        }
        const int n = frame.NextSlot++;
        const TMenuSlot &slot = frame.Menu.Slots[n];
        if (slot.Kind != skMenu)
            return;
        const TCardTarget target = Lookup.Resolve(slot.Path);
        if (target.State != TTargetState::Present)
            return;
        const TIdentity identity = IdentityOf(target.FileName);
        if (Open.contains(identity)) {
            frame.Findings.push_back(
                {n, slot.Path, TTargetState::Present, Checked.value(identity)});
            return;
        }
        const QByteArray path = slot.Path;
        const QString from = Result[frame.Index].FileName;
        Visit(NamedUnderCardFolder(target.FileName), path, from, n);
    }

    static QString WithoutTrailingSlashes(QString folder)
    {
        while (folder.endsWith(u'/'))
            folder.chop(1);
        return folder;
    }

    // A file of the card, found under the card's absolute name, named under the folder's name as
    // given instead.
    QString NamedUnderCardFolder(const QString &fileName) const
    {
        const QString root = Lookup.Card().RootFolder();
        if (CardFolder.isEmpty() || !fileName.startsWith(root + u'/'))
            return fileName;
        return CardFolder + fileName.mid(root.size());
    }

    TCardLookup Lookup;
    QString CardFolder; // the card's folder as given, without a slash at its end; may be empty
    std::vector<TFrame> Stack;
    QHash<TIdentity, QString> Checked; // identity -> the file name it was first reached by
    QSet<TIdentity> Open;
};

} // namespace

std::vector<TCardFinding> CheckMenuOnCard(const TCard &card, const TBootMenu &menu)
{
    TCardLookup lookup(card);
    return CheckMenuOnCard(lookup, menu);
}

std::vector<TCardFinding> CheckMenuOnCard(TCardLookup &card, const TBootMenu &menu)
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
    return QCoreApplication::translate("TCard", "gp:\\ stands for %1")
        .arg(PrintableFileName(card.RootFolder()));
}

QString DescribeSlotOnCard(const TCard &card, const TMenuSlot &slot)
{
    if (!TakesPath(slot.Kind))
        return {};
    return DescribeSlotOnCard(card, slot, card.Resolve(slot.Path));
}

QString DescribeSlotOnCard(const TCard &card, const TMenuSlot &slot, const TCardTarget &target)
{
    if (!TakesPath(slot.Kind))
        return {};
    // A path outside gp:\ is wrong on any card, so it is told even before a card is known.
    if (!card.IsKnown() && target.State != TTargetState::NotOnCard)
        return {};
    const QString state = target.State == TTargetState::Present
                              ? QCoreApplication::translate("TCard", "Present on the card as %1.")
                                    .arg(PrintableFileName(target.FileName))
                              : DescribeTargetState(target.State, TTargetWording::Sentence);
    return card.IsKnown() ? QCoreApplication::translate("TCard", "%1 %2.",
                                                        "a target's state, then the card's folder")
                                .arg(state, DescribeCardFolder(card))
                          : state;
}

bool TMenuCheck::HasProblems() const
{
    return !Unreadable.isEmpty() ||
           std::any_of(Findings.begin(), Findings.end(),
                       [](const TCardFinding &f) { return f.IsProblem(); });
}

std::vector<TMenuCheck> CheckMenuTree(const TCard &card, const QStringList &menuFiles,
                                      const QString &cardFolder)
{
    TTreeWalk walk(card, cardFolder);
    for (const QString &file : menuFiles)
        walk.Check(file);
    return walk.Result;
}

namespace {

// A text of the menu as a report may show it: control codes, which would break the report's
// lines or drive a terminal, become U+FFFD.
QString PrintableText(const QByteArray &ansi)
{
    QString text = FromAnsi(ansi);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace

QString DescribeMenuCheck(const TMenuCheck &check)
{
    if (check.ReachedFrom.isEmpty())
        return PrintableFileName(check.FileName);
    return QStringLiteral("%1, from slot %2 of %3")
        .arg(PrintableText(check.CardPath), QString::number(check.ReachedBySlot),
             PrintableFileName(check.ReachedFrom));
}

QString DescribeFinding(const TCardFinding &finding)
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
        finding.Path.isEmpty() ? QStringLiteral("the empty path") : PrintableText(finding.Path);
    return QStringLiteral("%1: %2 %3").arg(where, path, what);
}

bool IsReported(const TMenuCheck &check)
{
    const bool isSubMenu = !check.ReachedFrom.isEmpty();
    return !check.Findings.empty() || (!check.Unreadable.isEmpty() && isSubMenu);
}
