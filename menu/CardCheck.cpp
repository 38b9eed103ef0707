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
// leads to an open menu closes a cycle. The open menus are those on the stack, the same when a
// menu is read as when its slots are followed, so each menu is complete, and handed on, as soon as
// it is read: a report fills from the first menu on. Each menu costs the same whatever its depth,
// so the walk takes time in proportion to the number of menus.
class TTreeWalk
{
public:
    TTreeWalk(const TCard &card, const TTreeCheckHooks &hooks)
        : Lookup(card), Hooks(hooks), CardFolder(WithoutTrailingSlashes(hooks.CardFolder))
    {
        Lookup.StopWhen(hooks.Stop);
    }

    void Check(const QString &fileName)
    {
        Visit(fileName, {}, {}, 0);
        while (!Stack.empty() && !Lookup.IsStopped())
            Step(Stack.back());
    }

    bool IsStopped() const { return Lookup.IsStopped(); }

    std::vector<TMenuCheck> Result; // without hooks.Checked
    int Count = 0;

private:
    struct TChild
    {
        int Slot;
        QByteArray Path;
        QString FileName;
    };

    struct TFrame
    {
        QString FileName;
        TIdentity Identity;
        std::vector<TChild> Children; // the sub-menus still to follow
        size_t Next = 0;
    };

    void Visit(const QString &fileName, const QByteArray &cardPath, const QString &from, int slot)
    {
        TIdentity identity = IdentityOf(fileName);
        if (Lookup.IsStopped() || Checked.contains(identity))
            return;
        Checked.insert(identity, fileName);
        TMenuCheck check{fileName, cardPath, from, slot, {}, {}};
        TBootMenu menu;
        try {
            menu = ReadBootMenu(fileName);
        } catch (const std::exception &e) {
            check.Unreadable = QString::fromUtf8(e.what());
            Deliver(std::move(check));
            return;
        }
        Open.insert(identity);
        TFrame frame{fileName, std::move(identity), {}};
        check.Findings = CheckMenuOnCard(Lookup, menu);
        FindChildren(menu, frame, check.Findings);
        std::stable_sort(check.Findings.begin(), check.Findings.end(), BySlot);
        Deliver(std::move(check));
        Stack.push_back(std::move(frame));
    }

    // The sub-menus to follow, and a note for each slot that leads back to an open menu.
    void FindChildren(const TBootMenu &menu, TFrame &frame, std::vector<TCardFinding> &findings)
    {
        for (int n = 1; n <= SlotCount; ++n) {
            const TMenuSlot &slot = menu.Slots[n];
            if (slot.Kind != skMenu)
                continue;
            const TCardTarget target = Lookup.Resolve(slot.Path);
            if (target.State != TTargetState::Present)
                continue;
            const TIdentity identity = IdentityOf(target.FileName);
            if (Open.contains(identity))
                findings.push_back({n, slot.Path, TTargetState::Present, Checked.value(identity)});
            else
                frame.Children.push_back({n, slot.Path, NamedUnderCardFolder(target.FileName)});
        }
    }

    void Deliver(TMenuCheck &&check)
    {
        ++Count;
        if (Hooks.Checked)
            Hooks.Checked(std::move(check), Count);
        else
            Result.push_back(std::move(check));
    }

    // Follows the frame's next sub-menu, or closes the frame when all are done. Nothing of the
    // frame is used past Visit, which may grow the stack.
    void Step(TFrame &frame)
    {
        if (frame.Next == frame.Children.size()) {
            Open.remove(frame.Identity);
            Stack.pop_back();
            return;
        }
        const TChild child = frame.Children[frame.Next++];
        const QString from = frame.FileName;
        Visit(child.FileName, child.Path, from, child.Slot);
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
    const TTreeCheckHooks &Hooks;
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
    TTreeCheckHooks none;
    none.CardFolder = cardFolder;
    TTreeWalk walk(card, none);
    for (const QString &file : menuFiles)
        walk.Check(file);
    return std::move(walk.Result);
}

int CheckMenuTree(const TCard &card, const QStringList &menuFiles, const TTreeCheckHooks &hooks)
{
    TTreeWalk walk(card, hooks);
    for (const QString &file : menuFiles) {
        if (walk.IsStopped())
            break;
        walk.Check(file);
    }
    return walk.Count;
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
    return QCoreApplication::translate("TCardCheck", "%1, from slot %2 of %3",
                                       "a sub-menu's path on the card, the slot and the menu file "
                                       "that lead to it")
        .arg(PrintableText(check.CardPath), QString::number(check.ReachedBySlot),
             PrintableFileName(check.ReachedFrom));
}

namespace {

// Each state is a sentence of its own, so that every language words it whole: %1 the slot's
// number, %2 its place, %3 the path.
QString SlotSentence(TTargetState state)
{
    switch (state) {
    case TTargetState::Present:
        break;
    case TTargetState::Missing:
        return QCoreApplication::translate("TCardCheck", "slot %1, %2: %3 is missing on the card");
    case TTargetState::Folder:
        return QCoreApplication::translate("TCardCheck",
                                           "slot %1, %2: %3 is a folder on the card, not a file");
    case TTargetState::NotOnCard:
        return QCoreApplication::translate(
            "TCardCheck", "slot %1, %2: %3 is not on the card: it does not begin with gp:\\");
    case TTargetState::NotAFile:
        return QCoreApplication::translate(
            "TCardCheck",
            "slot %1, %2: %3 is not a regular file on the card but a pipe, a device or a socket");
    case TTargetState::Unreadable:
        return QCoreApplication::translate("TCardCheck",
                                           "slot %1, %2: %3 is on the card but cannot be read");
    }
    return {};
}

// The background picture's path is always on the card: %1 the path.
QString BackgroundSentence(TTargetState state)
{
    switch (state) {
    case TTargetState::Present:
    case TTargetState::NotOnCard:
        break;
    case TTargetState::Missing:
        return QCoreApplication::translate("TCardCheck", "background: %1 is missing on the card");
    case TTargetState::Folder:
        return QCoreApplication::translate("TCardCheck",
                                           "background: %1 is a folder on the card, not a file");
    case TTargetState::NotAFile:
        return QCoreApplication::translate(
            "TCardCheck",
            "background: %1 is not a regular file on the card but a pipe, a device or a socket");
    case TTargetState::Unreadable:
        return QCoreApplication::translate("TCardCheck",
                                           "background: %1 is on the card but cannot be read");
    }
    return {};
}

} // namespace

QString DescribeFinding(const TCardFinding &finding)
{
    const QString path = PrintableText(finding.Path);
    if (finding.Slot == 0)
        return BackgroundSentence(finding.State).arg(path);
    const QString slot = QString::number(finding.Slot);
    const QString place = ShownSlotPlace(finding.Slot);
    if (!finding.IsProblem()) {
        return QCoreApplication::translate(
                   "TCardCheck", "slot %1, %2: %3 links back to %4, which was already checked")
            .arg(slot, place, path, PrintableFileName(finding.LeadsBackTo));
    }
    if (finding.Path.isEmpty() && finding.State == TTargetState::NotOnCard) {
        return QCoreApplication::translate(
                   "TCardCheck", "slot %1, %2: the path is empty, so it names nothing on the card")
            .arg(slot, place);
    }
    return SlotSentence(finding.State).arg(slot, place, path);
}

bool IsReported(const TMenuCheck &check)
{
    const bool isSubMenu = !check.ReachedFrom.isEmpty();
    return !check.Findings.empty() || (!check.Unreadable.isEmpty() && isSubMenu);
}
