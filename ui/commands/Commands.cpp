#include "Commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QUndoStack>
#include <QWidget>

namespace {

QList<QKeySequence> Standard(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key);
}

// The platform's keys, and one that users know from elsewhere where the platform binds it not
// at all or otherwise (Redo: Ctrl+Shift+Z and Ctrl+Y; Save as: Ctrl+Shift+S; Quit: Ctrl+Q).
QList<QKeySequence> Standard(QKeySequence::StandardKey key, const QList<QKeySequence> &known)
{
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
    for (int n = 1; n <= 9; ++n)
        keys << QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + n));
    return keys;
}

} // namespace

const QList<TCommand> &CommandTable()
{
    // Groups of the command menu: 1 files, 2 history, 3 the memory card, 4 the program.
    static const QList<TCommand> table = {
        {TCommandId::New, QT_TRANSLATE_NOOP("TCommands", "&New"), Standard(QKeySequence::New), 1},
        {TCommandId::Open, QT_TRANSLATE_NOOP("TCommands", "&Open…"), Standard(QKeySequence::Open),
         1},
        {TCommandId::OpenRecent, QT_TRANSLATE_NOOP("TCommands", "Open &Recent"), {}, 1},
        {TCommandId::Save, QT_TRANSLATE_NOOP("TCommands", "&Save"), Standard(QKeySequence::Save),
         1},
        {TCommandId::SaveAs, QT_TRANSLATE_NOOP("TCommands", "Save &as…"),
         Standard(QKeySequence::SaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}), 1},
        {TCommandId::Undo, QT_TRANSLATE_NOOP("TCommands", "&Undo"), Standard(QKeySequence::Undo),
         2},
        {TCommandId::Redo, QT_TRANSLATE_NOOP("TCommands", "Re&do"),
         Standard(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                       QKeySequence(Qt::CTRL | Qt::Key_Y)}),
         2},
        {TCommandId::SetCardFolder, QT_TRANSLATE_NOOP("TCommands", "Set &card folder…"), {}, 3},
        {TCommandId::ForgetCard, QT_TRANSLATE_NOOP("TCommands", "&Forget card"), {}, 3},
        {TCommandId::CheckCard, QT_TRANSLATE_NOOP("TCommands", "Chec&k card…"), {}, 3},
        {TCommandId::About, QT_TRANSLATE_NOOP("TCommands", "A&bout ZIR eruvu"), {}, 4},
        {TCommandId::Quit, QT_TRANSLATE_NOOP("TCommands", "&Quit"),
         Standard(QKeySequence::Quit, {QKeySequence(Qt::CTRL | Qt::Key_Q)}), 4},
        {TCommandId::CommandMenu,
         QT_TRANSLATE_NOOP("TCommands", "Commands"),
         {QKeySequence(Qt::Key_F10)},
         0},
        {TCommandId::SelectSlot, QT_TRANSLATE_NOOP("TCommands", "Select slot"), SlotKeys(), 0},
        {TCommandId::SlotMenu,
         QT_TRANSLATE_NOOP("TCommands", "Slot menu"),
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
         0},
        {TCommandId::ChooseExplorer,
         QT_TRANSLATE_NOOP("TCommands", "Choose Explorer"),
         {QKeySequence(Qt::ALT | Qt::Key_E)},
         0},
    };
    return table;
}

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

QString KeysText(const QList<QKeySequence> &keys)
{
    QStringList texts;
    for (const QKeySequence &key : keys)
        texts << key.toString(QKeySequence::NativeText);
    return texts.join(QCoreApplication::translate("TCommands", " or "));
}

TCommands::TCommands(QWidget *window, QUndoStack *steps) : QObject(window), Window(window)
{
    for (const TCommand &command : CommandTable()) {
        if (command.Id == TCommandId::SelectSlot || command.Id == TCommandId::SlotMenu ||
            command.Id == TCommandId::OpenRecent)
            continue;
        QAction *action = nullptr;
        // Qt's own wording names the step ("Undo %1"), so that a translation can place the
        // step's text where its language wants it, not only after the word.
        if (command.Id == TCommandId::Undo)
            action = steps->createUndoAction(window);
        else if (command.Id == TCommandId::Redo)
            action = steps->createRedoAction(window);
        else
            action = new QAction(CommandText(command.Id), window);
        action->setShortcuts(command.Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        Actions[command.Id] = action;
    }
}

QAction *TCommands::Action(TCommandId id) const
{
    const auto found = Actions.find(id);
    return found == Actions.end() ? nullptr : found->second;
}

QMenu *TCommands::Menu()
{
    if (CommandMenu)
        return CommandMenu;
    CommandMenu = new QMenu(Window);
    CommandMenu->setObjectName(QStringLiteral("CommandMenu"));
    int group = 0;
    for (const TCommand &command : CommandTable()) {
        if (command.Group == 0)
            continue;
        if (group != 0 && command.Group != group)
            CommandMenu->addSeparator();
        group = command.Group;
        if (command.Id == TCommandId::OpenRecent) {
            CommandMenu->addMenu(RecentMenu());
            continue;
        }
        CommandMenu->addAction(Action(command.Id));
    }
    return CommandMenu;
}

QMenu *TCommands::RecentMenu()
{
    if (Recent)
        return Recent;
    Recent = new QMenu(CommandText(TCommandId::OpenRecent), Window);
    Recent->setObjectName(QStringLiteral("RecentMenu"));
    connect(Recent, &QMenu::aboutToShow, this, [this] { emit RecentMenuAboutToShow(Recent); });
    return Recent;
}

void TCommands::ShowMenu(const QPoint &at)
{
    Menu()->popup(at);
}
