/*
 * Drives the real window with random user actions. Each call of Next makes one draw that chooses
 * an action, carries it out through simulated mouse and key events or direct calls on the tiles,
 * and then drains the event queue before returning. The choices come from one generator, so an
 * extra or missing draw anywhere shifts the actions that follow it for the same seed.
 */
#include "UserActions.h"

#include "Commands.h"
#include "ErrorReport.h"
#include "SlotTiles.h"
#include "TImage.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

TUserActions::TUserActions(TForm1 &form, unsigned seed, const QStringList &dropFiles)
    : Form(form), Random(seed), Files(dropFiles)
{
}

// Both ends of the distribution are included, so the result runs from 0 to count - 1: Pick(9)
// gives 0 to 8, and callers add 1 to get slots 1 to 9. The count must be at least 1, since an
// empty range is not allowed.
int TUserActions::Pick(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(Random);
}

// Mostly what a menu holds, now and then a character that the boxes refuse, which the user is
// told about in a tooltip.
QString TUserActions::SomeText()
{
    static const QString letters = QStringLiteral("abcxyz019_.\\:GPMM é€Ωあ");
    QString text;
    // From 0 to 13 characters; with 0 the box that is being retyped simply stays empty.
    const int length = Pick(14);
    for (int n = 0; n < length; ++n)
        text += letters.at(Pick(int(letters.size())));
    return text;
}

// Through the application's report, as the window's own handlers are: an error that an action
// raises (a paste of what is not a slot) is shown in a box, which the soak answers.
void TUserActions::Next()
{
    Guarded([this] { Act(); })();
    // Outside the guarded call, so the queue is also drained after an action that ended in a
    // reported error.
    Settle();
}

void TUserActions::Act()
{
    // The number of labels sets the weight: a tile click has two of the 18 values, a kind click
    // one. A new case needs a larger count here, or it takes its share from the drop.
    switch (Pick(18)) {
    case 0:
    case 1:
        ClickTile();
        break;
    case 2:
        ClickKind();
        break;
    case 3:
        ClickIcon();
        break;
    case 4:
    case 5:
        TypeText();
        break;
    case 6:
    case 7:
        QTest::mouseClick(Form.Button1, Qt::LeftButton);
        break;
    case 8:
        ClickOption();
        break;
    case 9:
        PressKeys(Qt::Key_Z, Qt::ControlModifier);
        break;
    case 10:
        PressKeys(Qt::Key_Y, Qt::ControlModifier);
        break;
    case 11:
        Form.Tiles->Copy(1 + Pick(9));
        break;
    case 12:
        Form.Tiles->Paste(1 + Pick(9));
        break;
    case 13:
        // Source and target are drawn separately, so a tile may also be moved onto itself.
        Form.Tiles->Move(1 + Pick(9), 1 + Pick(9), Pick(2) == 1);
        break;
    case 14:
        OpenAndCloseTileMenu();
        break;
    case 15:
        OpenAndCloseCommandMenu();
        break;
    case 16:
        Pick(2) ? ShowToolTip() : AskAsScreenReader();
        break;
    // Reached only by 17, the one value without a label.
    default:
        DropFiles();
        break;
    }
}

void TUserActions::ClickTile()
{
    QTest::mouseClick(Form.SlotTile(1 + Pick(9)), Qt::LeftButton);
}

void TUserActions::ClickKind()
{
    QRadioButton *kinds[] = {Form.RadioButton1, Form.RadioButton2, Form.RadioButton3,
                             Form.RadioButton4, Form.RadioButton5, Form.RadioButton6,
                             Form.RadioButton7, Form.RadioButton8};
    QRadioButton *kind = kinds[Pick(8)];
    // A plain mouseClick hits the middle of the widget, which can lie beyond a short caption,
    // where the button ignores it. Near the left edge the click lands on the indicator: a height
    // of 17 gives the point (7, 8).
    QTest::mouseClick(kind, Qt::LeftButton, Qt::NoModifier, QPoint(7, kind->height() / 2));
}

void TUserActions::ClickIcon()
{
    TImage *icons[] = {Form.Image10, Form.Image11, Form.Image12, Form.Image13,
                       Form.Image14, Form.Image15, Form.Image16, Form.Image17};
    QTest::mouseClick(icons[Pick(8)], Qt::LeftButton);
}

// Over the whole content of a box, as a user retypes a path or a name.
void TUserActions::TypeText()
{
    QLineEdit *boxes[] = {Form.Edit1, Form.Edit2, Form.Edit3, Form.Edit4, Form.Edit5, Form.Edit6};
    QLineEdit *box = boxes[Pick(6)];
    // The action still counts as one event, but no text is drawn for it.
    if (!box->isEnabled())
        return;
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : SomeText()) {
        // Characters from 0x80 up are sent as text with an unknown key, not through the
        // character-to-key mapping of keyClicks.
        if (c.unicode() < 0x80)
            QTest::keyClicks(box, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void TUserActions::ClickOption()
{
    QCheckBox *options[] = {Form.CheckBox1, Form.CheckBox2, Form.CheckBox3};
    QCheckBox *option = options[Pick(3)];
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(7, option->height() / 2));
}

// To the window: a box with the focus would take Ctrl+Z for its own text.
void TUserActions::PressKeys(int key, Qt::KeyboardModifiers modifiers)
{
    Form.setFocus();
    QTest::keyClick(&Form, Qt::Key(key), modifiers);
}

void TUserActions::OpenAndCloseTileMenu()
{
    Form.Tiles->ShowMenu(1 + Pick(9));
    // A popup left open would take the input of the actions that follow.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void TUserActions::OpenAndCloseCommandMenu()
{
    QTest::mouseClick(Form.CommandButton, Qt::LeftButton);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

void TUserActions::ShowToolTip()
{
    QWidget *widget = Pick(2) ? static_cast<QWidget *>(Form.SlotTile(1 + Pick(9)))
                              : static_cast<QWidget *>(Form.Button2);
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    // Sent directly, not posted: the event lives on the stack and must be handled before this
    // method returns.
    QApplication::sendEvent(widget, &help);
}

void TUserActions::DropFiles()
{
    QStringList dropped;
    for (const QString &file : std::as_const(Files)) {
        // Each file is in or out with equal chance, so with four files one draw in 16 leaves
        // nothing to drop.
        if (Pick(2))
            dropped << file;
    }
    if (!dropped.isEmpty())
        Form.Tiles->TakeFiles(1 + Pick(9), dropped);
}

// A screen reader walks the window's controls and reads their names and states.
void TUserActions::AskAsScreenReader()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&Form);
    if (!window)
        return;
    for (int n = 0; n < window->childCount(); ++n) {
        if (QAccessibleInterface *child = window->child(n)) {
            (void)child->text(QAccessible::Name);
            (void)child->text(QAccessible::Description);
            (void)child->state();
        }
    }
}

void TUserActions::Settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves deleteLater requests made outside a running event loop waiting. Without
    // this line such objects would pile up and inflate the memory being measured. It comes second
    // to catch the requests made while the events were processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
