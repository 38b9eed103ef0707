#pragma once

#include "BootMenu.h"
#include "Card.h"
#include "SlotKind.h"

#include "MountTable.h"
#include "TImage.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <array>
#include <functional>
#include <optional>

class QFileDialog;
class QFileSystemWatcher;
class QLineEdit;
class QMenu;
class QRadioButton;
class QWidget;
class TCardCheckWindow;
class TCardCopies;
class TCardLine;
class TCardPicker;
class TMenuEditor;
class TMenuFiles;
class TMountWatcher;

// What the card says about one menu: where each slot's target leads, where the background
// picture does, and the card's volume label. Found away from the window's thread, for one card
// and one menu, and shown only while both are still the ones in use.
struct TCardMarks
{
    quint64 Generation = 0;
    // By slot number; none for a kind that boots nothing at a path.
    std::array<std::optional<TCardTarget>, SlotCount + 1> Slots;
    std::optional<TCardTarget> BootGif; // none while the menu does not load the picture
    std::optional<QString> Label;       // none while unknown; empty when the card has none
    // The card's room, in bytes; negative while unknown.
    qint64 FreeBytes = -1;
    qint64 TotalBytes = -1;
    // The folders the lookup looked in: a name that comes or goes there changes the marks.
    QStringList Folders;
};

using TLabelFinder = std::function<std::optional<QString>(const QString &root)>;

// Looks everything up in one check, which reads each folder of the card at most once. Safe to
// run on any thread; labelOf must be, too.
TCardMarks FindCardMarks(const TCard &card, const TBootMenu &menu, const TLabelFinder &labelOf);

// The memory card of one window: which card gp:\ stands for, remembered between runs; the
// pickers that choose on it; the marks that tell what the menu's targets are on it; the way
// down into an RBM slot's sub-menu. The window only shows what this says and passes on the
// user's commands.
class TCardSession : public QObject
{
    Q_OBJECT

public:
    using TRunner = std::function<bool(QFileDialog *)>;
    using TRootFinder = std::function<QString(const QString &)>;

    TCardSession(QWidget *window, TMenuEditor *editor, TMenuFiles *files);
    ~TCardSession() override;

    // Runs the dialogs that choose on the card and ask for its folder, and tells whether the user
    // accepted them. Tests replace it so that they never wait on a modal dialog.
    TRunner ExecuteCardDialog;
    // The root of the FAT-family file system that holds a file, or nothing; tests replace it, as
    // they mount no card.
    TRootFinder FatRootOf;
    // Brings games from elsewhere onto the card for drops and the pickers.
    TCardCopies *const Copies;

    // Keeps the line up to date with the card in use, its label and its marks.
    void ShowIn(TCardLine *line);

    // The card that gp:\ stands for, if one is known: given at start or remembered from the last
    // run, the FAT file system that a menu was last opened from or saved to, or the folder the
    // user chose. Every card that comes into use is remembered for the next start.
    const TCard &Card() const { return MemoryCard; }
    void SetCard(const TCard &card);
    void ForgetCard();

    // At start: the folder given on the command line, else the card remembered from the last
    // run: a card's file system even while it is not mounted, a plain folder while it is there.
    // From then on mounts are watched, and a console card that is mounted is taken when no card
    // is known or the known one is not mounted.
    void Start(const QString &commandLineCard);

    // The card's volume label: none while unknown (a mount that names no device), empty when it
    // has none.
    std::optional<QString> Label() const { return CardLabel; }

    // Whether the card is there: its file system mounted at its folder (the same card, where its
    // volume ID tells), or, for a card that is a plain folder, the folder. Without a card, false.
    bool IsMounted() const { return MemoryCard.IsKnown() && CardMounted; }
    // Whether the card's file system has left a call unanswered that still waits: the card line
    // says that it does not respond, and its marks wait until it does.
    bool IsNotResponding() const;

    // The console cards that are mounted when none could be taken, as there were several: the
    // command menu lists them to choose from.
    QStringList FoundCards() const { return Found; }
    void TakeFoundCard(const QString &root);
    // Fills a menu with them, each by its label where known and its folder.
    void FillFoundCardsMenu(QMenu *menu);

    // Looks at the mount table again: the card may have come or gone. The mount watcher calls it
    // on every change; tests may call it themselves.
    void MountsChanged();

    // Where the mount table comes from; tests replace it to show a card's file system mounted.
    std::function<QList<TMount>()> MountTable;
    // The volume ID of the card's file system mounted at root, empty while unknown.
    std::function<QByteArray(const QString &root)> VolumeIdOf;

    // "Set card folder…": asks for the folder, starting beside the open menu's file, else at the
    // card's root, else at home. Tells whether a folder was chosen.
    bool AskForCard();

    // The card to choose on, asking for its folder first when none is known; a card that is not
    // known then means the user cancelled, or that the card does not answer.
    TCard CardOrAsk();

    // Whether the card in use, if any, answers a look at it; if it does not, the user is told that
    // nothing was done. Every action on the card asks this first, as each starts its work on the
    // window's thread, which a card that has stopped answering would hold for good.
    bool CardAnswers();

    // A menu on a FAT file system lies on a card: that card is the one its paths mean.
    void FollowCardOf(const QString &menuFile);

    // The card that files dropped from elsewhere are named on: the known one, or else the FAT
    // file system that holds the file, or else a folder that the user is asked for. It does not
    // come into use here; a card that is not known means the user cancelled, or that the known
    // card does not answer.
    TCard CardForDrop(const QString &file);
    // The card as questions name it: its label, else its folder.
    QString CardName() const;

    // The "choose on the card" action of a kind's path box.
    void AddPicker(QLineEdit *box, TSlotKind kind, QRadioButton *option, QLineEdit *nameBox);

    // The menu file that slot n leads to on the card, when it is an RBM slot whose target is
    // there; empty otherwise. Opening it goes down into that sub-menu through the question about
    // unsaved changes.
    QString SubMenuFile(int n) const;
    void OpenSubMenu(int n);

    // What the card says about slot n's target for its tile ("Missing on the card. gp:\ stands
    // for ..."), and the sign the tile carries: the warning, or the sign of a card that is not
    // mounted. Empty and no sign while the target is still being looked up; a path outside the
    // card (gp:\) is told at once, card or no card.
    QString SlotNote(int n) const;
    TTileSign SlotSign(int n) const;
    bool SlotWarning(int n) const { return SlotSign(n) == TTileSign::Warning; }
    // The background picture's note, when the menu loads it and the card lacks it.
    QString BootGifNote() const;

    // Whether a lookup for the card or the menu in use has yet to deliver its marks.
    bool MarksPending() const;

    // "Check card…": checks the open menu's file and every menu below it on the card, in a window
    // of its own whose entries open their menus. Without a menu file there is nothing to follow,
    // which the user is told.
    void CheckCard();
    TCardCheckWindow *CheckWindow() const { return CheckReport; }

    // The card's volume label is found through this; tests replace it, as they mount no card.
    TLabelFinder LabelOf;

    // The settings key that keeps the card's folder, by its bytes.
    static QString SettingsKey();

signals:
    void CardChanged();
    // The list of console cards found to choose from has changed.
    void FoundCardsChanged();
    // New marks have arrived, or marks were dropped because the card or the menu changed.
    void MarksChanged();

public slots:
    // The editor's news: the card may now say something else about slot n or the picture.
    void SlotChanged(int n);
    void OptionsChanged();

private:
    void TakeCard(const TCard &card, bool announce, bool there);
    bool IsCardThere(const QList<TMount> &mounts) const;
    bool TakeConsoleCard(const QList<TMount> &mounts);
    void FollowFolders(const QStringList &folders);
    void Invalidate(int slot);
    void ScheduleLookup();
    void StartLookup();
    void ShowMarks();
    void Remember() const;
    QString StartFolder() const;

    void ShowOnLine() const;
    void CardAnswered();

    QWidget *Window;
    TMenuEditor *Editor;
    TMenuFiles *Files;
    TCardLine *Line = nullptr;
    TCard MemoryCard;
    // A card whose folder was the root of a FAT file system when it came into use is a removable
    // card: it is there only while such a file system, the same one, is mounted at its folder.
    bool CardRemovable = false;
    QByteArray CardVolumeId;
    bool CardMounted = false;
    std::optional<QString> CardLabel;
    QStringList Found;
    TMountWatcher *Mounts = nullptr;       // from the start on
    QFileSystemWatcher *Folders = nullptr; // made when a card is first looked at
    std::array<TCardPicker *, 3> Pickers{};
    int PickerCount = 0;

    // The marks shown, and which of them hold for the card and menu in use.
    TCardMarks Marks;
    std::array<bool, SlotCount + 1> SlotKnown{};
    bool BootGifKnown = true;
    quint64 Generation = 0;
    bool LookupScheduled = false;
    QThreadPool *Lookups = new QThreadPool; // see the destructor
    QFutureWatcher<TCardMarks> Watcher;
    TCardCheckWindow *CheckReport = nullptr; // made at its first use
};
