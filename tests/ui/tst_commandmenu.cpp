// The window's commands: the command menu and the ways it opens, the keys of the command table
// (the standard ones, and those that a tile's tooltip lists), and the button that opens the menu.

#include "Commands.h"
#include "MenuEditor.h"
#include "MenuFilesTestSupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

using namespace MenuFilesTest;

namespace {

QStringList ItemTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text().remove(u'&'));
    return texts;
}

} // namespace

class TestCommandMenu : public QObject, public TMenuFilesFixture
{
    Q_OBJECT

private slots:
    void init() { OpenFixture(); }
    void cleanup() { CloseFixture(); }

    void tileTooltipsListTheTableKeys();
    void commandsHaveTheirStandardKeys();
    void commandMenuOpensFromButtonF10AndBackground();
    void commandButtonStaysClearOfTheControls();
    void menuKeyOpensTheSelectedTilesMenu_data();
    void menuKeyOpensTheSelectedTilesMenu();
};

// The keys a tile's tooltip lists are the table's, and they do what the tooltip says.
void TestCommandMenu::tileTooltipsListTheTableKeys()
{
    const QList<QKeySequence> slotKeys = FindCommand(TCommandId::SelectSlot).Keys;
    const QList<QKeySequence> menuKeys = FindCommand(TCommandId::SlotMenu).Keys;
    QCOMPARE(slotKeys.size(), 9);
    QVERIFY(!menuKeys.isEmpty());
    for (int n = 1; n <= 9; ++n) {
        const QString tip = Tile(*Form, n)->toolTip();
        QVERIFY2(tip.contains(slotKeys[n - 1].toString(QKeySequence::NativeText)), qPrintable(tip));
        for (const QKeySequence &key : menuKeys)
            QVERIFY2(tip.contains(key.toString(QKeySequence::NativeText)), qPrintable(tip));
        QTest::keySequence(Form.get(), slotKeys[n - 1]);
        QCOMPARE(Form->Menu().SelectedSlot(), n);
    }
    for (const QKeySequence &key : menuKeys) {
        QTest::keySequence(Form.get(), key);
        QMenu *popup = nullptr;
        QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(popup->objectName(), QStringLiteral("TileMenu"));
        popup->close();
    }
}

void TestCommandMenu::commandsHaveTheirStandardKeys()
{
    const QList<std::pair<TCommandId, QKeySequence::StandardKey>> standard = {
        {TCommandId::New, QKeySequence::New},   {TCommandId::Open, QKeySequence::Open},
        {TCommandId::Save, QKeySequence::Save}, {TCommandId::SaveAs, QKeySequence::SaveAs},
        {TCommandId::Undo, QKeySequence::Undo}, {TCommandId::Redo, QKeySequence::Redo},
        {TCommandId::Quit, QKeySequence::Quit}, {TCommandId::Manual, QKeySequence::HelpContents}};
    for (const auto &[id, key] : standard) {
        // Some desktops bind no key to a command (Quit on Windows): then none is required.
        const QList<QKeySequence> wanted = QKeySequence::keyBindings(key);
        for (const QKeySequence &sequence : wanted)
            QVERIFY2(Form->Commands->Action(id)->shortcuts().contains(sequence),
                     qPrintable(sequence.toString()));
    }
    // Every key of the table belongs to one command only.
    QList<QKeySequence> seen;
    for (const TCommand &command : CommandTable()) {
        for (const QKeySequence &key : command.Keys) {
            QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
            seen << key;
        }
    }
    // Ctrl+N works from an edit box too.
    Form->Files->Open(Current);
    TypeInto(Form->Edit2, QStringLiteral("gp:\\b.bin"));
    QTest::keySequence(Form->Edit2, QKeySequence::keyBindings(QKeySequence::New).first());
    QCOMPARE(Form->Editor->CurrentFile(), QString());
}

void TestCommandMenu::commandMenuOpensFromButtonF10AndBackground()
{
    QMenu *menu = Form->Commands->Menu();
    QCOMPARE(ItemTexts(menu),
             (QStringList{"New", "Open…", "Open Recent", "Save", "Save as…", "-", "Undo", "Redo",
                          "-", "Set card folder…", "Use card found", "Forget card", "Check card…",
                          "Eject card", "-", "Manual", "About ZIR eruvu", "Quit"}));
    QVERIFY(menu->actions().at(2)->menu());

    const QList<std::pair<const char *, std::function<void()>>> ways = {
        {"button", [&] { Click(Form->CommandButton); }},
        {"F10 in an edit box",
         [&] {
             Form->Edit1->setFocus();
             QTest::keyClick(Form->Edit1, Qt::Key_F10);
         }},
        {"right click on the background", [&] {
             const QPoint at(600, 300);
             QVERIFY(!Form->childAt(at));
             QContextMenuEvent event(QContextMenuEvent::Mouse, at, Form->mapToGlobal(at));
             QApplication::sendEvent(Form.get(), &event);
         }}};
    for (const auto &[name, open] : ways) {
        QVERIFY2(!menu->isVisible(), name);
        open();
        QTRY_VERIFY2(menu->isVisible(), name);
        QCOMPARE(QApplication::activePopupWidget(), menu);
        menu->close();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    // Quit from the menu closes the window, asking as closing does.
    ChangeSlot5ToYafl();
    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { Form->Commands->Action(TCommandId::Quit)->trigger(); }, {"Cancel"});
    QCOMPARE(boxes.size(), 1);
    QVERIFY(Form->isVisible());
}

// The button sits in the free corner: it covers none of the window's fixed controls and takes
// no focus, so Tab never reaches it.
void TestCommandMenu::commandButtonStaysClearOfTheControls()
{
    const QRect button = Form->CommandButton->geometry();
    QVERIFY(QRect(0, 0, 651, 355).contains(button));
    const QRegularExpression fixed(
        QStringLiteral("^(Image|Edit|RadioButton|CheckBox|Label|Button)\\d+$"));
    int controls = 0;
    for (QWidget *child : Form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!fixed.match(child->objectName()).hasMatch())
            continue;
        ++controls;
        QVERIFY2(!child->geometry().intersects(button), qPrintable(child->objectName()));
    }
    QCOMPARE(controls, 43); // and SaveDialog1, which is no control on the window
    QCOMPARE(Form->CommandButton->focusPolicy(), Qt::NoFocus);
    Form->Edit1->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != Form->CommandButton);
    }
    QVERIFY(!Form->CommandButton->accessibleName().isEmpty());
}

void TestCommandMenu::menuKeyOpensTheSelectedTilesMenu_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("tileMenu");
    QTest::newRow("button") << "Button1" << true;
    QTest::newRow("option") << "RadioButton6" << true;
    QTest::newRow("check box") << "CheckBox2" << true;
    QTest::newRow("no control") << "" << true;
    QTest::newRow("path box") << "Edit1" << false;
    QTest::newRow("name box") << "Edit5" << false;
}

// The Menu key, as X11 delivers it: first a context menu request from the keyboard to the
// focused control, then the key itself. Everywhere but in an edit box it opens the selected
// tile's menu; an edit box keeps its own menu, and the key that follows opens no second one.
void TestCommandMenu::menuKeyOpensTheSelectedTilesMenu()
{
    QFETCH(QString, focus);
    QFETCH(bool, tileMenu);
    QTest::keyClick(Form.get(), Qt::Key_6, Qt::AltModifier);
    QCOMPARE(Form->Menu().SelectedSlot(), 6);
    QWidget *target = Form.get();
    if (!focus.isEmpty()) {
        target = Form->findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
    } else if (QWidget *focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    const QPoint at = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    QMenu *popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QTest::keyClick(popup, Qt::Key_Menu);
    QCOMPARE(QApplication::activePopupWidget(), popup);
    if (tileMenu) {
        QCOMPARE(popup->objectName(), QStringLiteral("TileMenu"));
        QCOMPARE(popup->parentWidget(), Form->Image6);
    } else {
        QVERIFY(popup->objectName() != QLatin1String("TileMenu"));
        QVERIFY(popup != Form->Commands->Menu());
        QCOMPARE(popup->parentWidget(), target);
    }
    popup->close();
}

int main(int argc, char *argv[])
{
    return RunWithOwnSettings<TestCommandMenu>(argc, argv);
}

#include "tst_commandmenu.moc"
