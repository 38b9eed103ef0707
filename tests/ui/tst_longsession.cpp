// A long session leaves nothing behind that an action made for itself: the tile menu, the command
// menu, tooltips and the refusal of a character are made anew each time and must go again, so
// that the window holds as many objects after many of them as after the first.

#define QTEST_QPA_MOUSE_HANDLING
#include "MenuEditor.h"
#include "WindowTestSupport.h"

#include <QHelpEvent>
#include <QMenu>
#include <QToolButton>
#include <QToolTip>
#include <QUndoStack>

using namespace WindowTest;

namespace {

using TAction = std::function<void(TForm1 &, int)>;

// Closes the menu that an action opened, as Escape or a click elsewhere does.
void ClosePopup()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Every object that the application and the window hold, top-level widgets included.
qsizetype Objects(const TForm1 &form)
{
    return QApplication::allWidgets().size() + form.findChildren<QObject *>().size() +
           qApp->findChildren<QObject *>().size();
}

} // namespace

Q_DECLARE_METATYPE(TAction)

class TestLongSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionsLeaveNoObjectsBehind_data();
    void actionsLeaveNoObjectsBehind();

private:
    std::unique_ptr<TForm1> Form;
};

void TestLongSession::init()
{
    Form = ShowForm();
}

void TestLongSession::cleanup()
{
    CloseForm(Form);
}

void TestLongSession::actionsLeaveNoObjectsBehind_data()
{
    QTest::addColumn<TAction>("action");
    QTest::newRow("tile menu by right click") << TAction([](TForm1 &form, int n) {
        TImage *tile = Tile(form, 1 + n % 9);
        QTest::mouseClick(tile, Qt::RightButton, Qt::NoModifier, tile->rect().center());
        QVERIFY(tile->findChild<QMenu *>(QStringLiteral("TileMenu")));
        ClosePopup();
    });
    QTest::newRow("tile menu by its command") << TAction([](TForm1 &form, int n) {
        form.Tiles->ShowMenu(1 + n % 9);
        QVERIFY(QApplication::activePopupWidget());
        ClosePopup();
    });
    QTest::newRow("command menu") << TAction([](TForm1 &form, int) {
        Click(form.CommandButton);
        QVERIFY(QApplication::activePopupWidget());
        ClosePopup();
    });
    QTest::newRow("tooltip of a tile") << TAction([](TForm1 &form, int n) {
        TImage *tile = Tile(form, 1 + n % 9);
        const QPoint at = tile->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, tile->mapToGlobal(at));
        QApplication::sendEvent(tile, &help);
        QVERIFY(QToolTip::isVisible());
        QToolTip::hideText();
    });
    QTest::newRow("refused character") << TAction([](TForm1 &form, int) {
        TypeInto(form.Edit2, QStringLiteral("Ω"));
        QVERIFY(QToolTip::isVisible());
        QToolTip::hideText();
    });
    QTest::newRow("change, undo and redo") << TAction([](TForm1 &form, int n) {
        TypeInto(form.Edit1, QStringLiteral("gp:\\gpmm\\g%1.fxe").arg(n));
        Click(form.Button1);
        form.setFocus();
        QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    });
}

// The first time may make what is then kept for good (a tooltip's label, a menu's style); later
// times must give back what they made, once the deferred deletions have run. Fewer objects than
// before is fine: what the first time left for deletion may only be gone by the end.
void TestLongSession::actionsLeaveNoObjectsBehind()
{
    QFETCH(TAction, action);
    Click(Form->Image1);
    action(*Form, 0);
    QTest::qWait(0);
    const qsizetype before = Objects(*Form);
    for (int n = 1; n <= 60; ++n) {
        action(*Form, n);
        if (QTest::currentTestFailed())
            return;
    }
    QTRY_VERIFY2(
        Objects(*Form) <= before,
        qPrintable(QStringLiteral("%1 objects, %2 before").arg(Objects(*Form)).arg(before)));
}

QTEST_MAIN(TestLongSession)
#include "tst_longsession.moc"
