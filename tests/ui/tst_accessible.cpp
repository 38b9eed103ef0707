// What screen readers see of the window, through Qt's accessibility interfaces: every object has
// a name; the tiles are option buttons, checked while selected, whatever selected them; the kind
// icons are buttons whose press chooses the kind. (The announcements of changes reach only a
// platform with an accessibility bridge: the end-to-end test reads them through AT-SPI.)

#include "MenuEditor.h"
#include "SlotText.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QUndoStack>

using namespace WindowTest;

namespace {

// The interface belongs to Qt's own cache, so callers use the pointer and never delete it.
QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Makes one line for a failure message. An accessible object need not have a QObject behind it, so
// class and object name fall back to "?" and an empty string, and the role and screen position
// still help to find it.
QString Describe(QAccessibleInterface *face)
{
    QObject *object = face->object();
    return QStringLiteral("%1 \"%2\" (role %3) at %4,%5")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
             object ? object->objectName() : QString())
        .arg(int(face->role()))
        .arg(face->rect().x())
        .arg(face->rect().y());
}

// Walks the tree below `face` depth first and tests the descendants, not `face` itself. A nameless
// object is noted and its children are still visited, so one run gathers them all. A name of
// blanks alone counts as no name.
void CollectNameless(QAccessibleInterface *face, QStringList &nameless)
{
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (!child)
            continue;
        if (child->text(QAccessible::Name).trimmed().isEmpty())
            nameless << Describe(child);
        CollectNameless(child, nameless);
    }
}

// The slots whose tiles a screen reader sees checked.
QList<int> CheckedTiles(const TForm1 &form)
{
    // Built from the accessible state in ascending order, so a missing or extra check shows in a
    // comparison: tiles 1 and 5 both checked give {1, 5}, which is not {5}.
    QList<int> checked;
    for (int n = 1; n <= 9; ++n) {
        if (Accessible(Tile(form, n))->state().checked)
            checked << n;
    }
    return checked;
}

} // namespace

// QTest runs init() and cleanup() around each test function and each data row, so every case
// starts with a new window and no selection or change carries over.
class TestAccessible : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyObjectHasAName();
    void tilesAreOptionsNamedByWhatTheyHold();
    void checkedTileFollowsTheSelection();
    void pressingATileSelectsItsSlot();
    void pressingAKindIconChoosesTheKind_data();
    void pressingAKindIconChoosesTheKind();

private:
    // The global Form1 points to this same window, so it is released through CloseForm, which
    // clears both.
    std::unique_ptr<TForm1> Form;
};

void TestAccessible::init()
{
    // The window should be active before a test sends keys, since Qt matches shortcuts such as
    // Alt+3 against the active window.
    Form = ShowForm();
}

void TestAccessible::cleanup()
{
    CloseForm(Form);
}

void TestAccessible::everyObjectHasAName()
{
    QAccessibleInterface *window = Accessible(Form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("ZIR eruvu"));
    // A floor for the direct children: without it, a window that exposed few or no children would
    // pass the search for nameless ones.
    QVERIFY2(window->childCount() >= 43, qPrintable(QString::number(window->childCount())));
    QStringList nameless;
    CollectNameless(window, nameless);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral("; "))));
}

void TestAccessible::tilesAreOptionsNamedByWhatTheyHold()
{
    for (int n = 1; n <= 9; ++n) {
        QAccessibleInterface *tile = Accessible(Tile(*Form, n));
        QCOMPARE(tile->role(), QAccessible::RadioButton);
        QCOMPARE(tile->text(QAccessible::Name), DescribeSlot(n, Form->Menu().Slots[n]));
        QVERIFY(tile->state().checkable);
        // The list is compared whole, so a second action on a tile fails as well as a missing one.
        QCOMPARE(tile->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(tile->actionInterface()->keyBindingsForAction(
                     QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("Alt+%1").arg(n)});
    }
    QCOMPARE(Accessible(Form->Image17)->role(), QAccessible::Graphic);
    QVERIFY(Accessible(Form->Image17)->actionInterface()->actionNames().isEmpty());
}

// Exactly one tile is checked, the selected slot's, whether a click, Alt+n or a drag selected
// it, and undoing the drag's swap leaves the selection as it is.
void TestAccessible::checkedTileFollowsTheSelection()
{
    QCOMPARE(CheckedTiles(*Form), QList<int>{1});
    Click(Tile(*Form, 5));
    QCOMPARE(CheckedTiles(*Form), QList<int>{5});
    QTest::keyClick(Form.get(), Qt::Key_3, Qt::AltModifier);
    QCOMPARE(CheckedTiles(*Form), QList<int>{3});

    // A drag of an FXE in tile 2 dropped on tile 7 swaps the two and selects tile 7.
    Click(Tile(*Form, 2));
    // With tile 2 selected, Image15 chooses FXE and Button1 puts that choice into the slot. Tile 3
    // is then selected, so that neither end of the drag is, and a check on tile 7 can come only
    // from the drop.
    Click(Form->Image15);
    Click(Form->Button1);
    Click(Tile(*Form, 3));
    // Stands in for the drag's own event loop: tile 7 gets the enter, then the drop, and the
    // action is returned as the result of the drag, or IgnoreAction when the drop was refused.
    Form->Tiles->ExecuteDrag = [this](QDrag *drag) {
        TImage *target = Tile(*Form, 7);
        QDragEnterEvent enter(target->rect().center(), drag->supportedActions(), drag->mimeData(),
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(target->rect().center(), drag->supportedActions(), drag->mimeData(),
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    };
    TImage *source = Tile(*Form, 2);
    const QPoint start = source->rect().center();
    // One pixel past the start distance, so the move counts as a drag: with a distance of 10, the
    // pointer goes 11 to the right.
    const QPoint beyond = start + QPoint(QApplication::startDragDistance() + 1, 0);
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(source, beyond);
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, beyond);
    // The swap must be the latest step, because the Ctrl+Z below takes back one step and has to
    // leave slot 2 its FXE.
    QCOMPARE(Form->Editor->UndoStack()->undoText(), QStringLiteral("Swap slots 2 and 7"));
    QCOMPARE(Form->Menu().Slots[7].Kind, skFxe);
    QCOMPARE(CheckedTiles(*Form), QList<int>{7});

    QTest::keyClick(Form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form->Menu().Slots[2].Kind, skFxe);
    // Compared with the slot that the menu itself holds as selected, so tiles and menu must agree
    // after the undo.
    QCOMPARE(CheckedTiles(*Form), QList<int>{Form->Menu().SelectedSlot()});
}

void TestAccessible::pressingATileSelectsItsSlot()
{
    Accessible(Tile(*Form, 6))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Form->Menu().SelectedSlot(), 6);
    QCOMPARE(CheckedTiles(*Form), QList<int>{6});
    // A selected tile is drawn opaque, so the menu, the accessible state and the picture are all
    // checked after one press.
    QVERIFY(!Tile(*Form, 6)->Transparent());
}

// The first two columns are object names for findChild, the third is the icon's accessible name.
// The numbers of icon and option do not run in step: Image12 belongs to RadioButton8.
void TestAccessible::pressingAKindIconChoosesTheKind_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("name");
    QTest::newRow("FXE") << "Image15"
                         << "RadioButton1"
                         << "FXE from";
    QTest::newRow("BIN") << "Image16"
                         << "RadioButton2"
                         << "BIN from";
    QTest::newRow("RBM") << "Image12"
                         << "RadioButton8"
                         << "RBM from";
    QTest::newRow("Euro Fw") << "Image13"
                             << "RadioButton3"
                             << "Euro Fw";
    QTest::newRow("Pacrom") << "Image11"
                            << "RadioButton4"
                            << "Pacrom";
    QTest::newRow("Yafl") << "Image10"
                          << "RadioButton5"
                          << "Yafl / Wind-ups";
    QTest::newRow("Explorer") << "Image14"
                              << "RadioButton7"
                              << "Explorer";
}

void TestAccessible::pressingAKindIconChoosesTheKind()
{
    QFETCH(QString, icon);
    QFETCH(QString, option);
    QFETCH(QString, name);
    QAccessibleInterface *face = Accessible(Form->findChild<TImage *>(icon));
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    auto *button = Form->findChild<QRadioButton *>(option);
    // The option must start unchecked, or the check after the press would prove nothing.
    QVERIFY(!button->isChecked());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(button->isChecked());
}

// Written out instead of QTEST_MAIN so that the application object is a TApplication. It is made
// before the test object and outlives it, as widgets need an application while they exist.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestAccessible test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessible.moc"
