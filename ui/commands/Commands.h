#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QAction;
class QPoint;
class QToolButton;
class QUndoStack;
class QWidget;

// Every command of the window: what it is called, which keys run it and where it is offered.
enum class TCommandId
{
    New,
    Open,
    OpenRecent,
    Save,
    SaveAs,
    Undo,
    Redo,
    SetCardFolder,
    UseFoundCard, // a submenu of the console cards found mounted, when none could be taken
    ForgetCard,
    CheckCard,
    EjectCard,
    Manual, // the user manual in a window of its own
    About,
    Quit,
    CommandMenu,    // shows the command menu
    SelectSlot,     // one key for each slot, slot 1 first
    SlotMenu,       // the selected tile's menu
    ChooseExplorer, // the greyed Explorer option, through its icon
    ChooseOnCard,   // the path box's own "choose on the card"
    // The tile menu's commands, acting on the slot whose tile it is.
    PickUp,
    CopySlot,
    PasteSlot,
    ClearSlot,
    SwapWith, // a submenu that names the other eight slots
    OpenSubMenu,
};

// Where a command is offered: the command menu (in groups, separated), a tile's menu, or only
// its keys. The card's commands are in the command menu and in the card line's own menu.
enum class TCommandPlace
{
    Keys,
    CommandMenu,
    TileMenu,
    CardMenu,
};

// One row of the command table: its text (untranslated; tr() context "TCommands"), its keys,
// where it is offered and its group there. What it does and when it can be done are bound to the
// row by the window, which knows the objects that carry it out (TCommands::Bind).
struct TCommand
{
    TCommandId Id;
    const char *Text;
    QList<QKeySequence> Keys;
    TCommandPlace Place;
    int Group;
};

// The one table of commands; the command menu, the tile menu, every key of the window and the
// keys that tooltips list are all made from it.
const QList<TCommand> &CommandTable();
const TCommand &FindCommand(TCommandId id);

// The command's text in the user's language, with its mnemonic.
QString CommandText(TCommandId id);

// The keys as the user reads them: "Ctrl+O", several joined with " or ".
QString KeysText(const QList<QKeySequence> &keys);

// The window's commands made from the table, each with what it does and when it can be done:
// its keys work wherever the focus is in the window; the command menu and the tiles' menus show
// them. Undo and Redo come from the undo stack and name what they undo. The command menu is
// made when it is first shown.
class TCommands : public QObject
{
    Q_OBJECT

public:
    // A command runs on a slot: the one whose tile's menu was opened, or the selected one; Swap
    // with also names the other slot.
    using TRun = std::function<void(int slot)>;
    using TRunOnTwo = std::function<void(int slot, int other)>;
    using TRule = std::function<bool(int slot)>;

    TCommands(QWidget *window, QUndoStack *steps, std::function<int()> selectedSlot);

    // What the command does and when it can be done (always, without a rule). Undo and Redo
    // need neither: the undo stack does both.
    void Bind(TCommandId id, const TRun &run, TRule enabled = {});
    void Bind(TCommandId id, TRunOnTwo run, TRule enabled = {});
    void Bind(TCommandId id, const std::function<void()> &run,
              const std::function<bool()> &enabled = {});

    // The action of a command of the command menu or with keys of its own; the slot keys and
    // the tile menu's commands have none.
    QAction *Action(TCommandId id) const;

    // Asks every enabled rule again; the window calls it when what they look at has changed.
    void Refresh();

    // The command menu; Open Recent's submenu is filled by whoever shows the menu.
    QMenu *Menu();
    QMenu *RecentMenu();
    QMenu *FoundCardsMenu();

    // Shows the command menu with its top-left corner at the screen point, without waiting.
    void ShowMenu(const QPoint &at);

    // The button that shows the command menu below itself, named and explained from the table.
    void AttachButton(QToolButton *button);

    // The card line's menu of the card's commands, shown where the line is right-clicked.
    void AttachCardMenu(QWidget *line);
    QMenu *CardMenu();

    // Slot n's tile menu, shown with its top-left corner at the screen point, without waiting.
    QMenu *ShowTileMenu(int n, QWidget *tile, const QPoint &at);

signals:
    // Just before the Open Recent submenu shows: the time to fill it.
    void RecentMenuAboutToShow(QMenu *menu);
    // Just before the submenu of cards found shows.
    void FoundCardsMenuAboutToShow(QMenu *menu);

private:
    struct TBinding
    {
        TRunOnTwo Run;
        TRule Enabled;
    };

    void AddKeys(const TCommand &command);
    void Run(TCommandId id, int slot, int other = 0) const;
    bool IsEnabled(TCommandId id, int slot) const;
    QAction *AddTileItem(QMenu *into, const QString &text, TCommandId id, int slot, int other = 0);

    QWidget *Window;
    std::function<int()> SelectedSlot;
    std::map<TCommandId, QAction *> Actions;
    std::map<TCommandId, TBinding> Bindings;
    QMenu *CommandMenu = nullptr;
    QMenu *Recent = nullptr;
    QMenu *FoundCards = nullptr;
    QMenu *CardCommands = nullptr;
};
