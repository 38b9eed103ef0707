// The command table and what the window's commands are made of: the command menu and the tile
// menu follow the table, a command runs only while its rule allows it, and each slot key runs on
// its own slot.

#include "Commands.h"
#include "SlotKind.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QUndoStack>
#include <QWidget>

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandMenuFollowsTheTable();
    void tileMenuFollowsTheTable();
    void cardMenuFollowsTheTable();
    void ruleGatesTheCommand();
    void slotKeysRunOnTheirSlot();
    void everyKeyIsOneCommands();
};

namespace {

QStringList Texts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

} // namespace

void TestCommands::commandMenuFollowsTheTable()
{
    QWidget window;
    QUndoStack steps;
    TCommands commands(&window, &steps, [] { return 1; });
    QStringList expected;
    int group = 0;
    for (const TCommand &command : CommandTable()) {
        if (command.Place != TCommandPlace::CommandMenu && command.Place != TCommandPlace::CardMenu)
            continue;
        if (group != 0 && group != command.Group)
            expected << QStringLiteral("|");
        group = command.Group;
        // Undo and Redo name the step they would take back; with none, Qt's own words.
        if (command.Id == TCommandId::Undo)
            expected << commands.Action(command.Id)->text();
        else if (command.Id == TCommandId::Redo)
            expected << commands.Action(command.Id)->text();
        else
            expected << CommandText(command.Id);
    }
    QCOMPARE(Texts(commands.Menu()->actions()), expected);
    QVERIFY(expected.contains(CommandText(TCommandId::Save)));
}

void TestCommands::tileMenuFollowsTheTable()
{
    QWidget window;
    QUndoStack steps;
    TCommands commands(&window, &steps, [] { return 1; });
    bool subMenu = false;
    commands.Bind(TCommandId::OpenSubMenu, TCommands::TRun([](int) {}),
                  [&subMenu](int) { return subMenu; });
    for (const bool offered : {false, true}) {
        subMenu = offered;
        QMenu *menu = commands.ShowTileMenu(4, &window, QPoint());
        QStringList expected;
        for (const TCommand &command : CommandTable()) {
            if (command.Place == TCommandPlace::TileMenu &&
                (command.Id != TCommandId::OpenSubMenu || offered))
                expected << CommandText(command.Id);
        }
        if (offered)
            expected.insert(expected.size() - 1, QStringLiteral("|"));
        QCOMPARE(Texts(menu->actions()), expected);
        // Swap with names the other slots, its own greyed.
        const QMenu *places = menu->actions().at(4)->menu();
        QVERIFY(places);
        QCOMPARE(places->actions().size(), SlotCount);
        for (int n = 1; n <= SlotCount; ++n)
            QCOMPARE(places->actions().at(n - 1)->isEnabled(), n != 4);
        menu->close();
    }
}

// The card line's menu holds the card's rows, as the same actions as the command menu, so a rule
// that greys one greys both; a right click on the line shows it.
void TestCommands::cardMenuFollowsTheTable()
{
    QWidget window;
    QUndoStack steps;
    TCommands commands(&window, &steps, [] { return 1; });
    bool mounted = false;
    commands.Bind(
        TCommandId::EjectCard, [] {}, [&mounted] { return mounted; });
    QList<QAction *> expected;
    for (const TCommand &command : CommandTable()) {
        if (command.Place == TCommandPlace::CardMenu)
            expected << commands.Action(command.Id);
    }
    QCOMPARE(expected.size(), 4);
    QVERIFY(expected.contains(commands.Action(TCommandId::EjectCard)));
    QCOMPARE(commands.CardMenu()->actions(), expected);

    auto *line = new QWidget(&window);
    commands.AttachCardMenu(line);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const bool allowed : {false, true}) {
        mounted = allowed;
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                line->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(line, &click);
        QTRY_VERIFY(commands.CardMenu()->isVisible());
        QCOMPARE(commands.Action(TCommandId::EjectCard)->isEnabled(), allowed);
        commands.CardMenu()->close();
    }
}

void TestCommands::ruleGatesTheCommand()
{
    QWidget window;
    QUndoStack steps;
    TCommands commands(&window, &steps, [] { return 1; });
    bool allowed = false;
    int runs = 0;
    commands.Bind(
        TCommandId::CheckCard, [&runs] { ++runs; }, [&allowed] { return allowed; });
    QAction *action = commands.Action(TCommandId::CheckCard);
    QVERIFY(!action->isEnabled());
    allowed = true;
    QVERIFY(!action->isEnabled()); // until the window says that things have changed
    commands.Refresh();
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(runs, 1);
    // A rule that no longer holds stops the command even before the action learns of it.
    allowed = false;
    action->trigger();
    QCOMPARE(runs, 1);
}

void TestCommands::slotKeysRunOnTheirSlot()
{
    QWidget window;
    QUndoStack steps;
    TCommands commands(&window, &steps, [] { return 1; });
    QList<int> selected;
    commands.Bind(TCommandId::SelectSlot, TCommands::TRun([&selected](int n) { selected << n; }));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QList<QKeySequence> keys = FindCommand(TCommandId::SelectSlot).Keys;
    QCOMPARE(keys.size(), SlotCount);
    for (int n = SlotCount; n >= 1; --n)
        QTest::keySequence(&window, keys.at(n - 1));
    QCOMPARE(selected, (QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

// A key that ran two commands would run whichever Qt found first.
void TestCommands::everyKeyIsOneCommands()
{
    QMap<QKeySequence, TCommandId> owner;
    for (const TCommand &command : CommandTable()) {
        for (const QKeySequence &key : command.Keys) {
            QVERIFY2(!owner.contains(key), qPrintable(key.toString()));
            owner.insert(key, command.Id);
        }
    }
    QVERIFY(owner.size() > SlotCount);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
