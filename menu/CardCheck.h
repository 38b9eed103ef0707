#pragma once

#include "BootMenu.h"
#include "Card.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <vector>

// The background picture that the boot loader shows when the menu asks for it.
inline constexpr char BootGifPath[] = "gp:\\gpetc\\boot.gif";

// One thing of a menu that does not hold on the card, or a note of a sub-menu that links back up.
struct TCardFinding
{
    int Slot = 0;    // 1 to 9; 0 for the background picture
    QByteArray Path; // the `gp:\` path in question, Windows-1252
    TTargetState State = TTargetState::Missing;
    // For an RBM slot whose menu is one of those it was reached through: that menu's file. The
    // boot loader simply goes back there (a "back" entry), so this is told, not a fault.
    QString LeadsBackTo;

    bool IsProblem() const { return State != TTargetState::Present; }
    bool operator==(const TCardFinding &) const = default;
};

// What a menu holds that does not hold on the card, slot by slot, the background picture last.
// Only slots that boot something at a path are looked at, and the picture only while the SMC
// option, which it depends on, is set too.
std::vector<TCardFinding> CheckMenuOnCard(const TCard &card, const TBootMenu &menu);
// The same within one check, which reads each folder of the card at most once.
class TCardLookup;
std::vector<TCardFinding> CheckMenuOnCard(TCardLookup &card, const TBootMenu &menu);

// Which folder stands for the card, for every tooltip that uses the card:
// "gp:\ stands for /media/user/CARD".
QString DescribeCardFolder(const TCard &card);

// What the card says about the slot's target, for its tile's tooltip, for example
// "Missing on the card. gp:\ stands for /media/user/CARD."; empty when the slot's kind boots
// nothing on the card, or when no card is known and the path begins with gp:\ (a path that does
// not is told with or without a card).
QString DescribeSlotOnCard(const TCard &card, const TMenuSlot &slot);
// The same for a target found already, for example by a lookup on another thread.
QString DescribeSlotOnCard(const TCard &card, const TMenuSlot &slot, const TCardTarget &target);

// One menu file of a checked tree.
struct TMenuCheck
{
    QString FileName;    // the local file
    QByteArray CardPath; // the `gp:\` path it was reached by; empty for a file given to check
    QString ReachedFrom; // the menu file whose slot leads here; empty for a file given to check
    int ReachedBySlot = 0;
    QString Unreadable; // why the file could not be read as a menu; empty when it was read
    std::vector<TCardFinding> Findings;

    // Whether something needs the user: an unreadable file or a finding that is a problem.
    bool HasProblems() const;
};

// Checks the menu files and, through their RBM slots, every menu below them on the card, each
// once, in the order they are first reached. A sub-menu that leads back to one it was reached
// through is noted and not followed again, so a tree with cycles is checked to its end.
// The menu files keep the names they are given. A sub-menu found on the card is named under
// cardFolder, the name by which the card's folder was given ("card" gives "card/menus/sub.rbm",
// relative as that name is), so that a report names every file alike; with no cardFolder, under
// the card's own absolute name.
std::vector<TMenuCheck> CheckMenuTree(const TCard &card, const QStringList &menuFiles,
                                      const QString &cardFolder = QString());

// How a long check is followed and ended from elsewhere, for a window or a terminal that shows
// how far it has come.
struct TTreeCheckHooks
{
    // Set from any thread to end the check soon: it is looked at before each menu and while a
    // big folder is read.
    const std::atomic<bool> *Stop = nullptr;
    // Each menu as soon as it is checked, in the order of the report, with the number of menus
    // checked so far. Called on the checking thread.
    std::function<void(TMenuCheck &&check, int checked)> Checked;
    // The name the card's folder was given by, for naming the sub-menus found on it (see above).
    QString CardFolder;
};
// The same, handing each menu to hooks.Checked instead of keeping the tree's report in memory.
// Returns the number of menus checked; fewer than the tree holds when stopped.
int CheckMenuTree(const TCard &card, const QStringList &menuFiles, const TTreeCheckHooks &hooks);

// The words of a tree's report, shared by "rbmtool check --card" and the window's check.
// The menu a block is about: its file, or for a sub-menu the path it was reached by and from
// where ("gp:\sub.rbm, from slot 3 of /card/menu.rbm").
QString DescribeMenuCheck(const TMenuCheck &check);
// One finding, without indentation, as one sentence of the user's language:
// "slot 3, upper left: gp:\x.fxe is missing on the card".
QString DescribeFinding(const TCardFinding &finding);
// Whether the report tells something about the menu: a finding, or a sub-menu that could not be
// read (a menu given to check that cannot be read is an error of its own).
bool IsReported(const TMenuCheck &check);
