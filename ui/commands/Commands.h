#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QString>
#include <map>

class QAction;
class QPoint;
class QUndoStack;
class QWidget;

// Every command of the window that has a key or a place in the command menu.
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
    ForgetCard,
    CheckCard,
    About,
    Quit,
    CommandMenu,    // shows the command menu
    SelectSlot,     // one key for each slot, slot 1 first
    SlotMenu,       // the selected tile's menu
    ChooseExplorer, // the greyed Explorer option, through its icon
};

// One row of the command table: its text (untranslated; tr() context "TCommands"), its keys
// and its group in the command menu, 0 for a command that is not in the menu. Groups are
// separated in the menu.
struct TCommand
{
    TCommandId Id;
    const char *Text;
    QList<QKeySequence> Keys;
    int Group;
};

// The one table of commands; the command menu, the keys of the window and the keys that the
// tiles' tooltips list are all made from it.
const QList<TCommand> &CommandTable();
const TCommand &FindCommand(TCommandId id);

// The command's text in the user's language, with its mnemonic.
QString CommandText(TCommandId id);

// The keys as the user reads them: "Ctrl+O", several joined with " or ".
QString KeysText(const QList<QKeySequence> &keys);

// The window's actions, made from the table: each has its key, working wherever the focus is in
// the window, and the command menu that shows them. Undo and Redo come from the undo stack and
// name what they undo. The command menu is made when it is first shown.
class TCommands : public QObject
{
    Q_OBJECT

public:
    TCommands(QWidget *window, QUndoStack *steps);

    // The action of a command that is in the menu or has keys of its own; the slot keys and the
    // slot menu's keys belong to the tiles.
    QAction *Action(TCommandId id) const;

    // The command menu; Open Recent's submenu is filled by whoever shows the menu.
    QMenu *Menu();
    QMenu *RecentMenu();

    // Shows the command menu with its top-left corner at the screen point, without waiting.
    void ShowMenu(const QPoint &at);

signals:
    // Just before the Open Recent submenu shows: the time to fill it.
    void RecentMenuAboutToShow(QMenu *menu);

private:
    QWidget *Window;
    std::map<TCommandId, QAction *> Actions;
    QMenu *CommandMenu = nullptr;
    QMenu *Recent = nullptr;
};
