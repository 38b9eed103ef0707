/*
 * Keeps the window's commands in one table and builds from it the actions, shortcuts and menus
 * that start them. The constructor walks the table once and gives each row an action, a bare
 * shortcut or nothing; the menus walk it again when first asked for, apart from the tile menu,
 * which is built anew for each showing. Bind attaches to a command the function that does the work
 * and, if wanted, a rule for when it may be done. Keys, menu items and tile items then meet in
 * Run, which looks up that binding and tests the rule again. Undo and Redo go another way: their
 * actions come from the undo stack and act on it directly.
 */
#include "Commands.h"

#include "ErrorReport.h"
#include "SlotKind.h"
#include "SlotText.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QToolButton>
#include <QUndoStack>
#include <QWidget>

namespace {

QList<QKeySequence> Standard(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key);
}

// The platform's keys, and one that users know from elsewhere where the platform binds it not
// at all or otherwise (Redo: Ctrl+Shift+Z and Ctrl+Y; Save as: Ctrl+Shift+S; Quit: Ctrl+Q;
// Manual: F1).
QList<QKeySequence> Standard(QKeySequence::StandardKey key, const QList<QKeySequence> &known)
{
    // The platform's keys stay in front, because a menu shows the first shortcut of an action.
    // Where the platform binds Redo to Ctrl+Shift+Z already, the loop adds Ctrl+Y alone.
    QList<QKeySequence> keys = Standard(key);
    for (const QKeySequence &sequence : known) {
        if (!keys.contains(sequence))
            keys << sequence;
    }
    return keys;
}

QList<QKeySequence> SlotKeys()
{
    QList<QKeySequence> keys;
    // The key of slot n stands at index n - 1, an order that AddKeys relies on: n = 1 gives Alt+1
    // at index 0. Adding n to Key_0 yields a digit key for n up to 9 and no further.
    for (int n = 1; n <= SlotCount; ++n)
        keys << QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + n));
    return keys;
}

constexpr auto InMenu = TCommandPlace::CommandMenu;
constexpr auto OnTile = TCommandPlace::TileMenu;
constexpr auto KeysOnly = TCommandPlace::Keys;
constexpr auto OnCard = TCommandPlace::CardMenu;

// Commands placed on the card menu count here too, so they appear in both menus and share one
// action.
bool InCommandMenu(const TCommand &command)
{
    return command.Place == InMenu || command.Place == OnCard;
}

// Three short bars, the usual sign of a menu, drawn in the button's text colour.
QIcon MenuSign(const QColor &colour)
{
    QPixmap sign(12, 10);
    sign.fill(Qt::transparent);
    QPainter painter(&sign);
    // The bars start at rows 0, 4 and 8 and are 2 high, so the last one ends exactly at the
    // pixmap's height of 10.
    for (int bar = 0; bar < 3; ++bar)
        painter.fillRect(0, bar * 4, 12, 2, colour);
    return QIcon(sign);
}

// The step's text stands in a wording of ours ("&Undo %1"), so that a translation places it
// where its language wants it and the item keeps its mnemonic; Qt's own wording has none.
QString StepText(bool undo, const QString &step)
{
    // With nothing to undo or redo the stack reports an empty text, and the item falls back to its
    // plain title from the table.
    if (step.isEmpty())
        return CommandText(undo ? TCommandId::Undo : TCommandId::Redo);
    // A step may quote a name from a menu file, whose ampersand is no mnemonic.
    const QString quoted = QString(step).replace(u'&', QStringLiteral("&&"));
    // A step named "A & B" arrives here as "A && B", and the item then reads "Undo A & B" with U
    // still its mnemonic.
    return undo
               ? QCoreApplication::translate("TCommands", "&Undo %1", "the step undone").arg(quoted)
               : QCoreApplication::translate("TCommands", "Re&do %1", "the step redone")
                     .arg(quoted);
}

// The undo stack keeps the action enabled; our text follows its own, set after it.
QAction *UndoAction(QUndoStack *steps, QWidget *window, bool undo)
{
    QAction *action = undo ? steps->createUndoAction(window) : steps->createRedoAction(window);
    const auto retitle = [action, undo](const QString &step) {
        action->setText(StepText(undo, step));
    };
    // The action is the context of the connection, so the retitling ends when the action is
    // destroyed and never touches a dead pointer.
    QObject::connect(steps, undo ? &QUndoStack::undoTextChanged : &QUndoStack::redoTextChanged,
                     action, retitle);
    // The signal comes only when the text changes, so the title for the stack's present state has
    // to be set once by hand.
    retitle(undo ? steps->undoText() : steps->redoText());
    return action;
}

} // namespace

// The table is built at the first call, which must come after the application object exists,
// because the standard keys are asked of the platform then. Row order is menu order, and rows of
// one group must follow one another within their menu, since a separator is drawn wherever the
// group number changes. The texts are stored untranslated and looked up in the "TCommands" context
// when used.
const QList<TCommand> &CommandTable()
{
    // Groups of the command menu: 1 files, 2 history, 3 the memory card, 4 the program. Groups
    // of the tile menu: 1 the slot's content, 2 going down into a sub-menu.
    static const QList<TCommand> table = {
        {TCommandId::New, QT_TRANSLATE_NOOP("TCommands", "&New"), Standard(QKeySequence::New),
         InMenu, 1},
        {TCommandId::Open, QT_TRANSLATE_NOOP("TCommands", "&Open…"), Standard(QKeySequence::Open),
         InMenu, 1},
        {TCommandId::OpenRecent, QT_TRANSLATE_NOOP("TCommands", "Open &Recent"), {}, InMenu, 1},
        {TCommandId::Save, QT_TRANSLATE_NOOP("TCommands", "&Save"), Standard(QKeySequence::Save),
         InMenu, 1},
        {TCommandId::SaveAs, QT_TRANSLATE_NOOP("TCommands", "Save &as…"),
         Standard(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}), InMenu,
         1},
        {TCommandId::Undo, QT_TRANSLATE_NOOP("TCommands", "&Undo"), Standard(QKeySequence::Undo),
         InMenu, 2},
        {TCommandId::Redo, QT_TRANSLATE_NOOP("TCommands", "Re&do"),
         Standard(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::Key_Y)}),
         InMenu, 2},
        {TCommandId::SetCardFolder,
         QT_TRANSLATE_NOOP("TCommands", "Set &card folder…"),
         {},
         OnCard,
         3},
        {TCommandId::UseFoundCard,
         QT_TRANSLATE_NOOP("TCommands", "Us&e card found"),
         {},
         InMenu,
         3},
        {TCommandId::ForgetCard, QT_TRANSLATE_NOOP("TCommands", "&Forget card"), {}, OnCard, 3},
        {TCommandId::CheckCard, QT_TRANSLATE_NOOP("TCommands", "Chec&k card…"), {}, OnCard, 3},
        {TCommandId::EjectCard, QT_TRANSLATE_NOOP("TCommands", "E&ject card"), {}, OnCard, 3},
        {TCommandId::Manual, QT_TRANSLATE_NOOP("TCommands", "&Manual"),
         Standard(QKeySequence::HelpContents, {QKeySequence(Qt::Key_F1)}), InMenu, 4},
        {TCommandId::About, QT_TRANSLATE_NOOP("TCommands", "A&bout ZIR eruvu"), {}, InMenu, 4},
        {TCommandId::Quit, QT_TRANSLATE_NOOP("TCommands", "&Quit"),
         Standard(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}), InMenu, 4},
        {TCommandId::CommandMenu,
         QT_TRANSLATE_NOOP("TCommands", "Commands"),
         {QKeySequence(Qt::Key_F10)},
         KeysOnly,
         0},
        {TCommandId::SelectSlot, QT_TRANSLATE_NOOP("TCommands", "Select slot"), SlotKeys(),
         KeysOnly, 0},
        {TCommandId::SlotMenu,
         QT_TRANSLATE_NOOP("TCommands", "Slot menu"),
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
         KeysOnly,
         0},
        {TCommandId::ChooseExplorer,
         QT_TRANSLATE_NOOP("TCommands", "Choose Explorer"),
         {QKeySequence(Qt::ALT | Qt::Key_E)},
         KeysOnly,
         0},
        // The key works in the path box that has the focus; the box's own action carries it.
        {TCommandId::ChooseOnCard,
         QT_TRANSLATE_NOOP("TCommands", "Choose on the card"),
         {QKeySequence(Qt::ALT | Qt::Key_Down), QKeySequence(Qt::Key_F4)},
         KeysOnly,
         0},
        {TCommandId::PickUp, QT_TRANSLATE_NOOP("TCommands", "&Pick up"), {}, OnTile, 1},
        {TCommandId::CopySlot, QT_TRANSLATE_NOOP("TCommands", "&Copy"), {}, OnTile, 1},
        {TCommandId::PasteSlot, QT_TRANSLATE_NOOP("TCommands", "P&aste"), {}, OnTile, 1},
        {TCommandId::ClearSlot, QT_TRANSLATE_NOOP("TCommands", "C&lear"), {}, OnTile, 1},
        {TCommandId::SwapWith, QT_TRANSLATE_NOOP("TCommands", "&Swap with"), {}, OnTile, 1},
        {TCommandId::OpenSubMenu, QT_TRANSLATE_NOOP("TCommands", "&Open sub-menu"), {}, OnTile, 2},
    };
    return table;
}

// An id without a row in the table runs into Q_UNREACHABLE, which is undefined behaviour, so a new
// command id needs its row before anything asks for its text or keys.
const TCommand &FindCommand(TCommandId id)
{
    for (const TCommand &command : CommandTable()) {
        if (command.Id == id)
            return command;
    }
    Q_UNREACHABLE();
}

QString CommandText(TCommandId id)
{
    return QCoreApplication::translate("TCommands", FindCommand(id).Text);
}

// Joins the keys as the platform writes them, for example "F4 or Shift+F10"; an empty list gives
// an empty text.
QString KeysText(const QList<QKeySequence> &keys)
{
    QStringList texts;
    for (const QKeySequence &key : keys)
        texts << key.toString(QKeySequence::NativeText);
    return texts.join(QCoreApplication::translate("TCommands", " or "));
}

TCommands::TCommands(QWidget *window, QUndoStack *steps, std::function<int()> selectedSlot)
    : QObject(window), Window(window), SelectedSlot(std::move(selectedSlot))
{
    for (const TCommand &command : CommandTable()) {
        // The commands left out are reached otherwise: recent files and found cards are sub-menus,
        // the slot keys and the slot menu's key are plain shortcuts, the path box carries its own
        // action, and tile commands get fresh items with each tile menu. AddKeys passes over those
        // that need no shortcut here.
        const bool hasAction =
            (InCommandMenu(command) || command.Place == KeysOnly) &&
            command.Id != TCommandId::OpenRecent && command.Id != TCommandId::UseFoundCard &&
            command.Id != TCommandId::SelectSlot && command.Id != TCommandId::SlotMenu &&
            command.Id != TCommandId::ChooseOnCard;
        if (!hasAction) {
            AddKeys(command);
            continue;
        }
        QAction *action = nullptr;
        if (command.Id == TCommandId::Undo)
            action = UndoAction(steps, window, true);
        else if (command.Id == TCommandId::Redo)
            action = UndoAction(steps, window, false);
        else
            action = new QAction(CommandText(command.Id), window);
        action->setShortcuts(command.Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only while its action belongs to a widget. The menus are built late, so
        // without this the keys would be dead until a menu had been opened.
        window->addAction(action);
        const TCommandId id = command.Id;
        // The stack's own actions already undo and redo when triggered. For the others the
        // selected slot is asked at the moment of triggering, not now.
        if (id != TCommandId::Undo && id != TCommandId::Redo)
            connect(action, &QAction::triggered, this,
                    Guarded([this, id] { Run(id, SelectedSlot()); }));
        Actions[command.Id] = action;
    }
}

// The slot keys and the tile menu's key have no action: each slot key selects its own slot, and
// the menu key opens the menu of whichever slot is selected when it is pressed.
void TCommands::AddKeys(const TCommand &command)
{
    const TCommandId id = command.Id;
    if (id == TCommandId::SelectSlot) {
        // Each slot has its own shortcut object, with n copied into its function, so that the key
        // itself tells which slot is meant.
        for (int n = 1; n <= SlotCount; ++n) {
            auto *key = new QShortcut(command.Keys.at(n - 1), Window);
            connect(key, &QShortcut::activated, this, Guarded([this, id, n] { Run(id, n); }));
        }
    } else if (id == TCommandId::SlotMenu) {
        auto *key = new QShortcut(Window);
        key->setKeys(command.Keys);
        connect(key, &QShortcut::activated, this, Guarded([this, id] { Run(id, SelectedSlot()); }));
    }
}

// The function is wrapped to ignore the second slot. It must not be empty: the wrapper always
// counts as set, so the test in Run would not catch it.
void TCommands::Bind(TCommandId id, const TRun &run, TRule enabled)
{
    Bind(
        id, [run](int slot, int) { run(slot); }, std::move(enabled));
}

void TCommands::Bind(TCommandId id, TRunOnTwo run, TRule enabled)
{
    // Binding an id again replaces both its function and its rule.
    Bindings[id] = {std::move(run), std::move(enabled)};
    // The action takes the rule's answer at once instead of waiting for the next Refresh. Both the
    // rule and SelectedSlot are therefore called during Bind and must be ready by then.
    if (QAction *action = Action(id); action && Bindings[id].Enabled)
        action->setEnabled(IsEnabled(id, SelectedSlot()));
}

void TCommands::Bind(TCommandId id, const std::function<void()> &run,
                     const std::function<bool()> &enabled)
{
    // An empty rule has to stay empty, since that is how IsEnabled recognises a command that is
    // always allowed. Wrapped in a lambda it would look set and throw when called.
    Bind(
        id, [run](int, int) { run(); },
        enabled ? TRule([enabled](int) { return enabled(); }) : TRule());
}

void TCommands::Run(TCommandId id, int slot, int other) const
{
    const auto found = Bindings.find(id);
    // The rule is tested again because an action's enabled state is only as fresh as the last
    // Refresh, and the plain shortcuts have no such state at all. A command without a binding does
    // nothing.
    if (found != Bindings.end() && found->second.Run && IsEnabled(id, slot))
        found->second.Run(slot, other);
}

// No binding or no rule means enabled, so an item whose command is not bound yet is not greyed,
// though Run ignores it.
bool TCommands::IsEnabled(TCommandId id, int slot) const
{
    const auto found = Bindings.find(id);
    return found == Bindings.end() || !found->second.Enabled || found->second.Enabled(slot);
}

QAction *TCommands::Action(TCommandId id) const
{
    const auto found = Actions.find(id);
    return found == Actions.end() ? nullptr : found->second;
}

void TCommands::Refresh()
{
    // Actions without a rule are left as they are; this is what lets the stack go on enabling Undo
    // and Redo, as long as no rule is bound to them.
    for (const auto &[id, action] : Actions) {
        if (const auto bound = Bindings.find(id); bound != Bindings.end() && bound->second.Enabled)
            action->setEnabled(IsEnabled(id, SelectedSlot()));
    }
    // The found cards have no entry in Actions: their item is the sub-menu's own action, which
    // exists once that menu has been built.
    if (FoundCards)
        FoundCards->menuAction()->setEnabled(IsEnabled(TCommandId::UseFoundCard, SelectedSlot()));
}

QMenu *TCommands::Menu()
{
    if (CommandMenu)
        return CommandMenu;
    CommandMenu = new QMenu(Window);
    CommandMenu->setObjectName(QStringLiteral("CommandMenu"));
    connect(CommandMenu, &QMenu::aboutToShow, this, &TCommands::Refresh);
    int group = 0;
    for (const TCommand &command : CommandTable()) {
        if (!InCommandMenu(command))
            continue;
        // The group starts at 0, which no menu row uses, so no separator precedes the first item.
        // Going from Save as (1) to Undo (2) draws one.
        if (group != 0 && command.Group != group)
            CommandMenu->addSeparator();
        group = command.Group;
        // The two sub-menus must be taken out before the last line of the loop, because Action
        // returns null for them.
        if (command.Id == TCommandId::OpenRecent) {
            CommandMenu->addMenu(RecentMenu());
            continue;
        }
        if (command.Id == TCommandId::UseFoundCard) {
            CommandMenu->addMenu(FoundCardsMenu());
            continue;
        }
        CommandMenu->addAction(Action(command.Id));
    }
    return CommandMenu;
}

// Its items are the command menu's own actions, so each is enabled by the same rule.
QMenu *TCommands::CardMenu()
{
    if (CardCommands)
        return CardCommands;
    CardCommands = new QMenu(Window);
    CardCommands->setObjectName(QStringLiteral("CardMenu"));
    connect(CardCommands, &QMenu::aboutToShow, this, &TCommands::Refresh);
    for (const TCommand &command : CommandTable()) {
        if (command.Place == OnCard)
            CardCommands->addAction(Action(command.Id));
    }
    return CardCommands;
}

void TCommands::AttachCardMenu(QWidget *line)
{
    line->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives a position within the line, while popup wants screen coordinates. The
    // connection ends with the line, which is its sender.
    connect(line, &QWidget::customContextMenuRequested, this,
            [this, line](const QPoint &at) { CardMenu()->popup(line->mapToGlobal(at)); });
}

QMenu *TCommands::RecentMenu()
{
    if (Recent)
        return Recent;
    Recent = new QMenu(CommandText(TCommandId::OpenRecent), Window);
    Recent->setObjectName(QStringLiteral("RecentMenu"));
    // The menu is created without items; the signal hands it over just before it appears, so that
    // its content can be filled in for that moment.
    connect(Recent, &QMenu::aboutToShow, this, [this] { emit RecentMenuAboutToShow(Recent); });
    return Recent;
}

QMenu *TCommands::FoundCardsMenu()
{
    if (FoundCards)
        return FoundCards;
    FoundCards = new QMenu(CommandText(TCommandId::UseFoundCard), Window);
    FoundCards->setObjectName(QStringLiteral("FoundCardsMenu"));
    connect(FoundCards, &QMenu::aboutToShow, this,
            [this] { emit FoundCardsMenuAboutToShow(FoundCards); });
    // Neither Bind nor Refresh reaches this item before the menu exists, so the rule is applied
    // here once.
    FoundCards->menuAction()->setEnabled(IsEnabled(TCommandId::UseFoundCard, SelectedSlot()));
    return FoundCards;
}

void TCommands::ShowMenu(const QPoint &at)
{
    Menu()->popup(at);
}

// The button takes no focus, so the Tab order of the window's controls stays as it is.
void TCommands::AttachButton(QToolButton *button)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIcon(MenuSign(button->palette().color(QPalette::ButtonText)));
    button->setAccessibleName(CommandText(TCommandId::CommandMenu));
    button->setToolTip(tr("%1 (%2)", "a command and its keys")
                           .arg(CommandText(TCommandId::CommandMenu),
                                KeysText(FindCommand(TCommandId::CommandMenu).Keys)));
    // Click and key open the menu at the button's lower left corner. The binding below keeps the
    // bare pointer, so the button must live as long as the command can be run.
    connect(button, &QToolButton::clicked, this,
            [this, button] { ShowMenu(button->mapToGlobal(QPoint(0, button->height()))); });
    Bind(TCommandId::CommandMenu,
         [this, button] { ShowMenu(button->mapToGlobal(QPoint(0, button->height()))); });
}

QAction *TCommands::AddTileItem(QMenu *into, const QString &text, TCommandId id, int slot,
                                int other)
{
    QAction *item = into->addAction(text);
    // In the swap list the tile's own number is greyed: for slot 3 the item "3" cannot be chosen.
    // For the other commands the default of other must therefore never equal a slot number. The
    // state is fixed here, as the item lives no longer than its menu.
    item->setEnabled(IsEnabled(id, slot) && other != slot);
    connect(item, &QAction::triggered, this,
            Guarded([this, id, slot, other] { Run(id, slot, other); }));
    return item;
}

QMenu *TCommands::ShowTileMenu(int n, QWidget *tile, const QPoint &at)
{
    auto *menu = new QMenu(tile);
    // The menu deletes itself when closed, and popup does not wait for that, so the caller may use
    // the returned pointer only while the menu is open.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("TileMenu"));
    int group = 0;
    for (const TCommand &command : CommandTable()) {
        // A command that can never be done here is left out rather than greyed.
        if (command.Place != OnTile ||
            (command.Id == TCommandId::OpenSubMenu && !IsEnabled(command.Id, n)))
            continue;
        // Rows left out above never get this far, so a tile without a sub-menu to open shows no
        // stray separator at the end.
        if (group != 0 && command.Group != group)
            menu->addSeparator();
        group = command.Group;
        if (command.Id != TCommandId::SwapWith) {
            AddTileItem(menu, CommandText(command.Id), command.Id, n);
            continue;
        }
        QMenu *places = menu->addMenu(CommandText(command.Id));
        // Each place carries both slots to Run: choosing 5 in the menu of slot 2 runs SwapWith
        // with slot 2 and other 5.
        for (int other = 1; other <= SlotCount; ++other)
            AddTileItem(places,
                        tr("&%1 %2", "a slot's number, its mnemonic, and place")
                            .arg(other)
                            .arg(ShownSlotPlace(other)),
                        command.Id, n, other);
    }
    menu->popup(at);
    return menu;
}
