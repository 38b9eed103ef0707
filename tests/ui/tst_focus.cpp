// The keyboard in the main window, driven with real key events on the focused control: where the
// focus starts, the Tab cycle as the checked option and the SMC option change it, what Enter,
// Space and Escape press, and what the path and name boxes let the user type.

#include "TApplication.h"
#include "TImage.h"
#include "Unit1.h"
#include "WindowTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Returns the object name of the focused control, or a marker when nothing in the program has the
// focus, so that a failed comparison prints readable text and no null pointer is followed.
QString FocusName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("<no focus>");
}

// Presses the key on whatever has the focus, as the keyboard would, and lists where the focus
// went after each press.
QStringList Walk(Qt::Key key, Qt::KeyboardModifiers modifiers, int presses)
{
    // The list holds one entry per press, taken after the key was handled, so the control where
    // the walk starts is not in it unless the focus comes back to it. If the focus is lost, the
    // walk ends early and the short list fails the comparison with the expected cycle.
    QStringList visited;
    for (int i = 0; i < presses; ++i) {
        // Looked up anew for each press, because the press before may have moved the focus.
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            break;
        QTest::keyClick(focus, key, modifiers);
        visited << FocusName();
    }
    return visited;
}

// QTest::keyClicks narrows every character to Latin-1, which turns "中", "Ā" or "€" into a key
// without text that no box would take anyway; send each character as the text of its key.
void TypeCharacters(QWidget *widget, const QString &text)
{
    // The loop goes by UTF-16 unit, which is enough here: each character that the tests type fits
    // in one. Key_unknown has no meaning of its own, so only the text can have an effect on the
    // box.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
}

} // namespace

// QTest runs init and cleanup around each data row as well as each plain test, so no row sees the
// checked options, texts or focus that another one left.
class TestFocus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void focusStartsInFirstPathBoxWithTextSelected();
    void tabCycle_data();
    void tabCycle();
    void keysInEditBoxesPressNothing_data();
    void keysInEditBoxesPressNothing();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void boxesTakeAtMostTheirLength_data();
    void boxesTakeAtMostTheirLength();
    void boxesRefuseWhatWindows1252CannotHold_data();
    void boxesRefuseWhatWindows1252CannotHold();

private:
    // Looks only among the form's own children, not deeper, and gives null when the name or the
    // type does not match. Perform checks for that; the tests use the result directly, so a name
    // in their data must be that of a direct child.
    template <class T> T *Find(const QString &name) const
    {
        return Form->findChild<T *>(name, Qt::FindDirectChildrenOnly);
    }
    bool Perform(const QString &action);

    // Owned by the fixture: made in init, deleted in cleanup.
    TForm1 *Form = nullptr;
    // How often the save dialog was asked for since init; the replacement set there counts instead
    // of showing it.
    int DialogRuns = 0;
};

void TestFocus::init()
{
    // The same test object serves all the tests, so the count must start again here.
    DialogRuns = 0;
    Form = new TForm1;
    // Never wait on the modal save dialog: count its runs and cancel it.
    Form->Files->ExecuteSaveDialog = [this](QFileDialog *) {
        ++DialogRuns;
        return false;
    };
    Form->show();
    Form->activateWindow();
    // Without an active window QApplication::focusWidget() is null, and every test here sends its
    // keys to the focused control.
    QVERIFY(QTest::qWaitForWindowActive(Form));
}

void TestFocus::cleanup()
{
    // Changes that a test made to the menu are discarded when the window asks about them.
    for (QWidget *window : QApplication::topLevelWidgets())
        WindowTest::WatchMessageBoxes([window] { window->close(); }, QMessageBox::Discard);
    delete Form;
    Form = nullptr;
}

void TestFocus::focusStartsInFirstPathBoxWithTextSelected()
{
    // Retried, since the focus may settle only after further events are handled.
    QTRY_COMPARE(FocusName(), QStringLiteral("Edit1"));
    QCOMPARE(Form->Edit1->selectedText(), QStringLiteral("gp:\\gpmm\\"));
    // Typing replaces the whole selected text.
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QCOMPARE(Form->Edit1->text(), QStringLiteral("x"));
}

// "click:" is a mouse click on a control, "check:" checks an option button by program.
bool TestFocus::Perform(const QString &action)
{
    // Split at the first colon: "click:RadioButton1" gives the verb "click" and the control
    // "RadioButton1". An unknown name, an unknown verb or a "check" on something that is no button
    // returns false, and tabCycle then fails with the action's text.
    const QString how = action.section(':', 0, 0);
    QWidget *target = Find<QWidget>(action.section(':', 1));
    if (!target)
        return false;
    if (how == "click") {
        QTest::mouseClick(target, Qt::LeftButton);
        return true;
    }
    auto *button = qobject_cast<QAbstractButton *>(target);
    if (how != "check" || !button)
        return false;
    // Unlike a click this sends no mouse events and emits toggled but not clicked, so the row that
    // uses it shows that the Tab order follows the checked state itself.
    button->setChecked(true);
    return true;
}

// Each cycle is written from Edit1 onwards in the order of the Tab key. Of the option buttons at
// most the checked one is a stop, and its place depends on which it is: RadioButton1 comes before
// Edit2, RadioButton6 after it.
void TestFocus::tabCycle_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("checkedOption");
    QTest::addColumn<QStringList>("cycle");

    const QStringList start = {"Edit1", "Edit2", "RadioButton6", "Edit3",     "Edit4",
                               "Edit5", "Edit6", "Button1",      "CheckBox2", "Button2"};
    const QStringList fxe = {"Edit1", "RadioButton1", "Edit2",   "Edit3",     "Edit4",
                             "Edit5", "Edit6",        "Button1", "CheckBox2", "Button2"};
    // Ticking CheckBox2 adds two stops, CheckBox1 before Button1 and CheckBox3 after it, so the 10
    // stops at the start become 12.
    const QStringList smc = {"Edit1",   "Edit2",     "RadioButton6", "Edit3",
                             "Edit4",   "Edit5",     "Edit6",        "CheckBox1",
                             "Button1", "CheckBox3", "CheckBox2",    "Button2"};
    const QStringList fxeSmc = {"Edit1",   "RadioButton1", "Edit2",     "Edit3",
                                "Edit4",   "Edit5",        "Edit6",     "CheckBox1",
                                "Button1", "CheckBox3",    "CheckBox2", "Button2"};
    // The greyed Explorer is the only option that would be a stop, so none is.
    const QStringList explorer = {"Edit1", "Edit2",   "Edit3",     "Edit4",  "Edit5",
                                  "Edit6", "Button1", "CheckBox2", "Button2"};
    const QStringList yafl = {"Edit1", "Edit2", "RadioButton5", "Edit3",     "Edit4",
                              "Edit5", "Edit6", "Button1",      "CheckBox2", "Button2"};

    QTest::newRow("at start") << QStringList() << "RadioButton6" << start;
    QTest::newRow("FXE clicked") << QStringList{"click:RadioButton1"} << "RadioButton1" << fxe;
    QTest::newRow("FXE checked") << QStringList{"check:RadioButton1"} << "RadioButton1" << fxe;
    QTest::newRow("FXE by its icon") << QStringList{"click:Image15"} << "RadioButton1" << fxe;
    QTest::newRow("SMC ticked") << QStringList{"click:CheckBox2"} << "RadioButton6" << smc;
    // The second click must take both added stops out again.
    QTest::newRow("SMC ticked, then unticked")
        << QStringList{"click:CheckBox2", "click:CheckBox2"} << "RadioButton6" << start;
    QTest::newRow("FXE and SMC") << QStringList{"click:RadioButton1", "click:CheckBox2"}
                                 << "RadioButton1" << fxeSmc;
    QTest::newRow("Explorer by its icon")
        << QStringList{"click:Image14"} << "RadioButton7" << explorer;
    QTest::newRow("Explorer with SMC")
        << QStringList{"click:CheckBox2", "click:Image14"} << "RadioButton7"
        << QStringList{"Edit1",     "Edit2",   "Edit3",     "Edit4",     "Edit5",  "Edit6",
                       "CheckBox1", "Button1", "CheckBox3", "CheckBox2", "Button2"};
    // An option that is a stop must come back into the cycle after one that is not.
    QTest::newRow("Explorer, then Nothing clicked")
        << QStringList{"click:Image14", "click:RadioButton6"} << "RadioButton6" << start;
    QTest::newRow("FXE clicked, then Yafl by its icon")
        << QStringList{"click:RadioButton1", "click:Image10"} << "RadioButton5" << yafl;
}

void TestFocus::tabCycle()
{
    QFETCH(QStringList, actions);
    QFETCH(QString, checkedOption);
    QFETCH(QStringList, cycle);

    for (const QString &action : actions)
        QVERIFY2(Perform(action), qPrintable(action));
    QVERIFY(Find<QRadioButton>(checkedOption)->isChecked());

    // The actions may have moved the focus, so the walk is given a known start.
    Form->Edit1->setFocus(Qt::OtherFocusReason);
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));

    // Walk notes the focus after each press, so the expected list starts at the second stop and
    // ends back at the first: Edit2, RadioButton6, and so on to Button2, then Edit1 for the cycle
    // at the start.
    QStringList forward = cycle.mid(1);
    forward << cycle.first();
    QCOMPARE(Walk(Qt::Key_Tab, Qt::NoModifier, int(cycle.size())), forward);

    // The forward walk ended on Edit1, so the backward one starts there: the remaining stops
    // reversed, from Button2 to Edit2, then Edit1. Qt delivers Shift+Tab as Key_Backtab, hence the
    // different key.
    QStringList backward = cycle.mid(1);
    std::reverse(backward.begin(), backward.end());
    backward << cycle.first();
    QCOMPARE(Walk(Qt::Key_Backtab, Qt::ShiftModifier, int(cycle.size())), backward);
}

void TestFocus::keysInEditBoxesPressNothing_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("key");
    for (const char *edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
        // Return is the main key and Enter the one on the keypad; Qt tells them apart, so both are
        // tried.
        QTest::addRow("%s Return", edit) << edit << int(Qt::Key_Return);
        QTest::addRow("%s Enter", edit) << edit << int(Qt::Key_Enter);
        QTest::addRow("%s Escape", edit) << edit << int(Qt::Key_Escape);
    }
}

// Neither button is the window's default or cancel button.
void TestFocus::keysInEditBoxesPressNothing()
{
    QFETCH(QString, edit);
    QFETCH(int, key);
    QSignalSpy change(Form->Button1, &QPushButton::clicked);
    QSignalSpy saveAs(Form->Button2, &QPushButton::clicked);

    Find<QLineEdit>(edit)->setFocus(Qt::TabFocusReason);
    QCOMPARE(FocusName(), edit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Lets anything the key may have queued happen before the checks that nothing did.
    QCoreApplication::processEvents();

    QCOMPARE(change.count(), 0);
    QCOMPARE(saveAs.count(), 0);
    QCOMPARE(DialogRuns, 0);
    // Escape must not close the window either.
    QVERIFY(Form->isVisible());
    QCOMPARE(FocusName(), edit);
}

void TestFocus::keysPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char *button : {"Button1", "Button2"}) {
        QTest::addRow("%s Return", button) << button << int(Qt::Key_Return);
        QTest::addRow("%s Enter", button) << button << int(Qt::Key_Enter);
        QTest::addRow("%s Space", button) << button << int(Qt::Key_Space);
    }
}

// Both buttons are watched, so a key that pressed the wrong one, or one twice, fails. Only Button2
// leads to the save dialog, which the replacement from init cancels at once.
void TestFocus::keysPressTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QSignalSpy change(Form->Button1, &QPushButton::clicked);
    QSignalSpy saveAs(Form->Button2, &QPushButton::clicked);

    Find<QPushButton>(button)->setFocus(Qt::TabFocusReason);
    QCOMPARE(FocusName(), button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    const bool isChange = button == "Button1";
    QCOMPARE(change.count(), isChange ? 1 : 0);
    QCOMPARE(saveAs.count(), isChange ? 0 : 1);
    QCOMPARE(DialogRuns, isChange ? 0 : 1);
    QVERIFY(Form->isVisible());
}

// The path boxes keep the first 32 of 40 characters typed, the name boxes the first 8 of 12; what
// goes beyond is dropped, not put in place of earlier text.
void TestFocus::boxesTakeAtMostTheirLength_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    const QString forty = "0123456789abcdefghijklmnopqrstuvwxyzABCD";
    const QString thirtyTwo = "0123456789abcdefghijklmnopqrstuv";
    const QString twelve = "ABCDEFGHIJKL";
    const QString eight = "ABCDEFGH";
    QTest::newRow("Edit1 path") << "Edit1" << forty << thirtyTwo;
    QTest::newRow("Edit2 path") << "Edit2" << forty << thirtyTwo;
    QTest::newRow("Edit3 path") << "Edit3" << forty << thirtyTwo;
    QTest::newRow("Edit4 name") << "Edit4" << twelve << eight;
    QTest::newRow("Edit5 name") << "Edit5" << twelve << eight;
    QTest::newRow("Edit6 name") << "Edit6" << twelve << eight;
    // Typing just the limit must lose nothing, which would show a limit set one too low.
    QTest::newRow("Edit4 exactly full") << "Edit4" << eight << eight;
}

void TestFocus::boxesTakeAtMostTheirLength()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto *box = Find<QLineEdit>(edit);
    box->setFocus(Qt::TabFocusReason);
    // Text already in the box, such as the path that Edit1 starts with, would count towards the
    // limit.
    box->clear();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(box->text(), kept);
}

void TestFocus::boxesRefuseWhatWindows1252CannotHold_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // One path box and one name box stand for the two kinds.
    for (const char *edit : {"Edit1", "Edit4"}) {
        // Nothing is kept; QString() compares equal to an empty text.
        QTest::addRow("%s CJK", edit) << edit << QStringLiteral("中") << QString();
        QTest::addRow("%s A macron", edit) << edit << QStringLiteral("Ā") << QString();
        QTest::addRow("%s Cyrillic", edit) << edit << QStringLiteral("Ж") << QString();
        QTest::addRow("%s e acute and euro", edit)
            << edit << QStringLiteral("é€") << QStringLiteral("é€");
        // Characters that Windows-1252 keeps at 0x80 to 0x9F, where Latin-1 has none.
        QTest::addRow("%s OE, s caron, Y diaeresis, per mille", edit)
            << edit << QStringLiteral("ŒšŸ‰") << QStringLiteral("ŒšŸ‰");
        // Each character is judged by itself: Ā, ł and 中 are dropped, while the letters around
        // them stay in their order.
        QTest::addRow("%s mixed", edit)
            << edit << QStringLiteral("aĀbłc中ÿ") << QStringLiteral("abcÿ");
    }
}

void TestFocus::boxesRefuseWhatWindows1252CannotHold()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    auto *box = Find<QLineEdit>(edit);
    box->setFocus(Qt::TabFocusReason);
    box->clear();
    TypeCharacters(QApplication::focusWidget(), typed);
    QCOMPARE(box->text(), kept);
}

int main(int argc, char *argv[])
{
    // The application object must exist before init makes the first widget.
    TApplication app(argc, argv);
    TestFocus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_focus.moc"
