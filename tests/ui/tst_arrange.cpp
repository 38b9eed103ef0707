// Arranging the slots in the window through real events: dragging a tile onto another (swap, or
// copy with Ctrl), picking a slot up into the pending controls, the tiles' menu with Copy, Paste,
// Clear and "Swap with", and the keys. Every case ends in the bytes that "Save as" writes.
//
// Slot n's kind byte is at 2 + n, its path at 12 + 32 (n - 1), its name at 300 + 8 (n - 1).
// Without a window system a drag ends the moment it starts, so the tests run the drag's loop
// themselves: they take the drag the window starts and deliver its enter, move and drop events
// to the tiles, as the window system would while the pointer moves.

// Mouse events take the window system's way, which turns a right click into a context menu event.
#define QTEST_QPA_MOUSE_HANDLING
#include "FixtureFiles.h"
#include "MenuEditor.h"
#include "WindowTestSupport.h"

#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>
#include <algorithm>

using namespace WindowTest;

namespace {

QByteArray Byte(int value)
{
    return QByteArray(1, char(value));
}

// A field of the file: the text, zero-filled to its width.
QByteArray Field(const QByteArray &text, int width)
{
    return text + QByteArray(width - text.size(), '\0');
}

// SMC ticked; slot 2 FXE "gp:\a.fxe" named A, slot 3 BIN "gp:\b.bin" without a name, slot 5
// Pacrom keeping an old path and name, slot 7 RBM "gp:\m.rbm" named M; the rest nothing.
QByteArray FixtureBytes()
{
    QByteArray file(372, '\0');
    file[0] = 1;
    file[4] = 1; // slot 2
    file[5] = 2; // slot 3
    file[7] = 5; // slot 5
    file[9] = 3; // slot 7
    file.replace(44, 32, Field("gp:\\a.fxe", 32));
    file.replace(308, 8, Field("A", 8));
    file.replace(76, 32, Field("gp:\\b.bin", 32));
    file.replace(140, 32, Field("gp:\\old", 32));
    file.replace(332, 8, Field("Old", 8));
    file.replace(204, 32, Field("gp:\\m.rbm", 32));
    file.replace(348, 8, Field("M", 8));
    return file;
}

// Bytes that differ from the fixture: at offset, these bytes.
struct TPatch
{
    int Offset;
    QByteArray Bytes;
};
using TPatches = QList<TPatch>;

QByteArray Patched(QByteArray file, const TPatches &patches)
{
    for (const TPatch &patch : patches)
        file.replace(patch.Offset, patch.Bytes.size(), patch.Bytes);
    return file;
}

// The slot whose tile is drawn selected, or 0 when not exactly one is.
int SelectedTile(const TForm1 &form)
{
    int selected = 0;
    for (int n = 1; n <= 9; ++n) {
        if (!Tile(form, n)->Transparent()) {
            if (selected != 0)
                return 0;
            selected = n;
        }
    }
    return selected;
}

// The patches of the swap of slots 2 and 7 of the fixture.
TPatches SwapTwoAndSeven()
{
    return {{4, Byte(3)},
            {9, Byte(1)},
            {44, Field("gp:\\m.rbm", 32)},
            {204, Field("gp:\\a.fxe", 32)},
            {308, Field("M", 8)},
            {348, Field("A", 8)}};
}

enum class TRoute
{
    DoubleClick,
    RightClick,
    MenuKey,
    ShiftF10
};

} // namespace

Q_DECLARE_METATYPE(TPatches)
Q_DECLARE_METATYPE(TRoute)

class TestArrange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dragOntoAnotherTileSwapsOrCopies_data();
    void dragOntoAnotherTileSwapsOrCopies();
    void dropOnItselfOrOutsideChangesNothing();
    void moveWithinTheDragDistanceIsAClick();
    void fileNoSlotTakesDroppedOnATileIsRefused();
    void pickUpLoadsThePendingControls_data();
    void pickUpLoadsThePendingControls();
    void pickedUpSlotIsRenamedWithoutRetyping();
    void tileMenuArrangesSlots_data();
    void tileMenuArrangesSlots();
    void copyAndPasteCarryTheSlotAsJson();
    void pasteTakesJsonFromATextEditor_data();
    void pasteTakesJsonFromATextEditor();
    void altNumberSelectsAndAltEChoosesExplorer_data();
    void altNumberSelectsAndAltEChoosesExplorer();
    void onlyChangedTilesAreRedrawn();
    void tooltipsListTheKeys();

private:
    QByteArray Save();
    void OpenFixture();
    void Undo();
    // The document is modified and saves as expected; Ctrl+Z takes the step back to before.
    void SavedThenUndone(const QByteArray &expected, const QByteArray &before);
    // Nothing was done to the document since the fixture was opened and saved.
    void Untouched();
    // Drags tile `from` with real mouse events and, while the drag runs, moves it over each of
    // `over` (null: over nothing of the window) and drops it on the last. Gives whether the drop
    // was taken; fails the test where a hover is not highlighted as it should be.
    bool DragTile(int from, const QList<QWidget *> &over, Qt::KeyboardModifiers modifiers);
    QMenu *OpenTileMenu(TRoute route, int n);
    void Choose(QMenu *menu, const QString &text);
    void PickUp(TRoute route, int n);

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
    int DragsRun = 0;
    QStringList Problems; // what the drags saw wrong while they ran
};

void TestArrange::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Form = ShowForm();
    QGuiApplication::clipboard()->clear();
    DragsRun = 0;
    Problems.clear();
}

void TestArrange::cleanup()
{
    CloseForm(Form);
    Dir.reset();
}

QByteArray TestArrange::Save()
{
    return SaveAs(*Form, Dir->filePath(QStringLiteral("saved.rbm")));
}

void TestArrange::OpenFixture()
{
    const QString fixture = Dir->filePath(QStringLiteral("fixture.rbm"));
    QVERIFY(WriteFile(fixture, FixtureBytes()));
    Form->Files->Open(fixture);
    QCOMPARE(Save(), FixtureBytes());
}

// Ctrl+Z from outside the edit boxes, which keep it for their own text. Without a window manager
// nothing gives the window its activation back when a menu opened from the keyboard closes, so
// the test does what the window manager would.
void TestArrange::Undo()
{
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    Form->Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form->Button1, Qt::Key_Z, Qt::ControlModifier);
}

void TestArrange::SavedThenUndone(const QByteArray &expected, const QByteArray &before)
{
    QVERIFY(Form->Editor->IsModified());
    QCOMPARE(Save(), expected);
    QVERIFY(!Form->Editor->IsModified());
    Undo();
    QVERIFY(Form->Editor->IsModified());
    QCOMPARE(Save(), before);
}

void TestArrange::Untouched()
{
    QVERIFY(!Form->Editor->IsModified());
    QCOMPARE(Form->Editor->UndoStack()->count(), 0); // opening the fixture began the history
    QCOMPARE(Save(), FixtureBytes());
}

bool TestArrange::DragTile(int from, const QList<QWidget *> &over, Qt::KeyboardModifiers modifiers)
{
    TImage *source = Tile(*Form, from);
    bool dropped = false;
    Form->Tiles->ExecuteDrag = [&](QDrag *drag) {
        ++DragsRun;
        // The drag shows the tile's bubble: its pixels, without the white round it.
        const QImage shown = drag->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = source->Picture().convertToFormat(QImage::Format_ARGB32);
        const QRgb around = picture.pixel(0, picture.height() - 1);
        bool sameBubble = shown.size() == picture.size();
        for (int x = 0; sameBubble && x < shown.width(); ++x) {
            for (int y = 0; sameBubble && y < shown.height(); ++y) {
                sameBubble = picture.pixel(x, y) == around
                                 ? qAlpha(shown.pixel(x, y)) == 0
                                 : shown.pixel(x, y) == picture.pixel(x, y);
            }
        }
        if (!sameBubble)
            Problems << QStringLiteral("the dragged picture is not the tile's bubble");
        const Qt::DropActions actions = drag->supportedActions();
        QWidget *last = nullptr;
        for (QWidget *target : over) {
            QWidget *at = target ? target : Form->Label6;
            if (last && last != at) {
                QDragLeaveEvent leave;
                QApplication::sendEvent(last, &leave);
            }
            QDragEnterEvent enter(at->rect().center(), actions, drag->mimeData(), Qt::LeftButton,
                                  modifiers);
            QApplication::sendEvent(at, &enter);
            const auto tiles = Tiles(*Form);
            const bool tile = target && target != source &&
                              std::find(tiles.begin(), tiles.end(), target) != tiles.end();
            if (enter.isAccepted() != tile ||
                (tile && !static_cast<TImage *>(target)->Highlighted()))
                Problems << QStringLiteral("hover over %1 shown wrongly").arg(at->objectName());
            last = at;
        }
        QDropEvent drop(last->rect().center(), actions, drag->mimeData(), Qt::LeftButton,
                        modifiers);
        QApplication::sendEvent(last, &drop);
        dropped = drop.isAccepted();
        return dropped ? drop.dropAction() : Qt::IgnoreAction;
    };
    const QPoint start = source->rect().center();
    const QPoint beyond = start + QPoint(QApplication::startDragDistance() + 1, 0);
    QTest::mousePress(source, Qt::LeftButton, modifiers, start);
    QTest::mouseMove(source, beyond);
    QTest::mouseRelease(source, Qt::LeftButton, modifiers, beyond);
    for (TImage *tile : Tiles(*Form)) {
        if (tile->Highlighted())
            Problems << QStringLiteral("%1 stays highlighted").arg(tile->objectName());
    }
    return dropped;
}

void TestArrange::dragOntoAnotherTileSwapsOrCopies_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<TPatches>("patches");

    QTest::newRow("swap 2 and 7") << 2 << 7 << false << SwapTwoAndSeven();
    QTest::newRow("swap Pacrom 5 with empty 1, old texts too")
        << 5 << 1 << false
        << TPatches{{3, Byte(5)},
                    {7, Byte(0)},
                    {12, Field("gp:\\old", 32)},
                    {140, QByteArray(32, '\0')},
                    {300, Field("Old", 8)},
                    {332, QByteArray(8, '\0')}};
    QTest::newRow("copy 2 onto 9 with Ctrl")
        << 2 << 9 << true
        << TPatches{{11, Byte(1)}, {268, Field("gp:\\a.fxe", 32)}, {364, Field("A", 8)}};
    QTest::newRow("copy empty 1 over RBM 7 with Ctrl")
        << 1 << 7 << true
        << TPatches{{9, Byte(0)}, {204, QByteArray(32, '\0')}, {348, QByteArray(8, '\0')}};
}

void TestArrange::dragOntoAnotherTileSwapsOrCopies()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, ctrl);
    QFETCH(TPatches, patches);
    OpenFixture();

    // Passing over the window's face and another tile on the way changes nothing.
    const int passed = to == 3 ? 4 : 3;
    const bool dropped = DragTile(from, {nullptr, Tile(*Form, passed), Tile(*Form, to)},
                                  ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(Problems, QStringList());
    QVERIFY(dropped);
    QCOMPARE(DragsRun, 1);
    QCOMPARE(SelectedTile(*Form), to);
    SavedThenUndone(Patched(FixtureBytes(), patches), FixtureBytes());
}

void TestArrange::dropOnItselfOrOutsideChangesNothing()
{
    OpenFixture();
    for (const QList<QWidget *> &over :
         {QList<QWidget *>{Tile(*Form, 2)}, QList<QWidget *>{Tile(*Form, 7), nullptr},
          QList<QWidget *>{Form->Edit1}, QList<QWidget *>{Tile(*Form, 3), Form->Button1}}) {
        QVERIFY(!DragTile(2, over, Qt::NoModifier));
        QVERIFY(!DragTile(2, over, Qt::ControlModifier));
    }
    QCOMPARE(Problems, QStringList());
    QCOMPARE(DragsRun, 8);
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\gpmm\\"));
    QCOMPARE(SelectedTile(*Form), 1);
    Untouched();
}

// A press and a move shorter than the drag distance stay a click, which selects.
void TestArrange::moveWithinTheDragDistanceIsAClick()
{
    OpenFixture();
    Form->Tiles->ExecuteDrag = [this](QDrag *) {
        ++DragsRun;
        return Qt::IgnoreAction;
    };
    TImage *tile = Tile(*Form, 6);
    const QPoint start = tile->rect().center();
    const QPoint near = start + QPoint(QApplication::startDragDistance() - 1, 0);
    QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(tile, near);
    QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, near);
    QCOMPARE(DragsRun, 0);
    QCOMPARE(SelectedTile(*Form), 6);

    // A drag that went nowhere is no click: the selection stays where it was.
    const QPoint beyond = start + QPoint(0, QApplication::startDragDistance());
    QTest::mousePress(Tile(*Form, 4), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(Tile(*Form, 4), beyond);
    QTest::mouseRelease(Tile(*Form, 4), Qt::LeftButton, Qt::NoModifier, beyond);
    QCOMPARE(DragsRun, 1);
    QCOMPARE(SelectedTile(*Form), 6);
    Untouched();
}

// A tile refuses what no slot boots, also a menu file whose name does not end in .rbm: the drop is
// not taken, the source is told so, and the menu stays as it was (the window beside the tiles is
// where a menu file is dropped to open it).
void TestArrange::fileNoSlotTakesDroppedOnATileIsRefused()
{
    const QString fixture = Dir->filePath(QStringLiteral("fixture.menu"));
    QVERIFY(WriteFile(fixture, FixtureBytes()));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fixture)});
    // Through the window, as the platform delivers a drag from a file manager.
    QWindow *window = Form->windowHandle();
    TImage *tile = Tile(*Form, 3);
    const QPoint at = tile->mapTo(Form.get(), tile->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QVERIFY(!tile->Highlighted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    QVERIFY(WaitForQueuedWork()); // where the refusal is told (tst_tiledrops reads it)
    QVERIFY(!drop.isAccepted() || drop.dropAction() == Qt::IgnoreAction);
    // Nothing opened and nothing changed: the window still holds its new, unchanged menu.
    QVERIFY(!Form->Editor->IsModified());
    QCOMPARE(Form->Editor->UndoStack()->count(), 0);
    QCOMPARE(Form->windowTitle(), QStringLiteral("ZIR eruvu"));
}

// Opens slot n's menu as a user does and gives it.
QMenu *TestArrange::OpenTileMenu(TRoute route, int n)
{
    TImage *tile = Tile(*Form, n);
    switch (route) {
    case TRoute::RightClick:
        QTest::mouseClick(tile, Qt::RightButton, Qt::NoModifier, tile->rect().center());
        break;
    case TRoute::MenuKey:
    case TRoute::ShiftF10:
        // Selected by its key, from wherever the focus is.
        QTest::keyClick(Form->Edit2, Qt::Key(Qt::Key_0 + n), Qt::AltModifier);
        if (route == TRoute::MenuKey)
            QTest::keyClick(Form->Edit2, Qt::Key_Menu);
        else
            QTest::keyClick(Form->Edit2, Qt::Key_F10, Qt::ShiftModifier);
        break;
    case TRoute::DoubleClick:
        return nullptr;
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // A menu of another tile is no menu of this one.
    return menu && menu->parentWidget() == tile ? menu : nullptr;
}

// Clicks the item of the menu, or of its open submenu, with that text.
void TestArrange::Choose(QMenu *menu, const QString &text)
{
    QVERIFY(menu);
    for (QAction *action : menu->actions()) {
        if (QString(action->text()).remove(u'&') != text)
            continue;
        QVERIFY2(action->isEnabled(), qPrintable(text));
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(action).center());
        return;
    }
    QFAIL(qPrintable(QStringLiteral("no item \"%1\"").arg(text)));
}

void TestArrange::PickUp(TRoute route, int n)
{
    if (route == TRoute::DoubleClick) {
        TImage *tile = Tile(*Form, n);
        QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
    } else {
        Choose(OpenTileMenu(route, n), QStringLiteral("Pick up"));
    }
}

void TestArrange::pickUpLoadsThePendingControls_data()
{
    QTest::addColumn<TRoute>("route");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("option");
    // The six edit boxes afterwards: path and name of FXE, BIN, RBM.
    QTest::addColumn<QStringList>("boxes");
    // Slot 9 after Change there.
    QTest::addColumn<TPatches>("patches");

    const QStringList untouched = {"gp:\\gpmm\\", "gp:\\", "gp:\\", "", "", ""};
    QTest::newRow("FXE by double click")
        << TRoute::DoubleClick << 2 << "RadioButton1"
        << QStringList{"gp:\\a.fxe", "gp:\\", "gp:\\", "A", "", ""}
        << TPatches{{11, Byte(1)}, {268, Field("gp:\\a.fxe", 32)}, {364, Field("A", 8)}};
    QTest::newRow("BIN by right click")
        << TRoute::RightClick << 3 << "RadioButton2"
        << QStringList{"gp:\\gpmm\\", "gp:\\b.bin", "gp:\\", "", "", ""}
        << TPatches{{11, Byte(2)}, {268, Field("gp:\\b.bin", 32)}};
    QTest::newRow("RBM by the Menu key")
        << TRoute::MenuKey << 7 << "RadioButton8"
        << QStringList{"gp:\\gpmm\\", "gp:\\", "gp:\\m.rbm", "", "", "M"}
        << TPatches{{11, Byte(3)}, {268, Field("gp:\\m.rbm", 32)}, {364, Field("M", 8)}};
    QTest::newRow("Pacrom, only its option")
        << TRoute::ShiftF10 << 5 << "RadioButton4" << untouched << TPatches{{11, Byte(5)}};
    QTest::newRow("Nothing by double click")
        << TRoute::DoubleClick << 1 << "RadioButton6" << untouched << TPatches{};
}

void TestArrange::pickUpLoadsThePendingControls()
{
    QFETCH(TRoute, route);
    QFETCH(int, slot);
    QFETCH(QString, option);
    QFETCH(QStringList, boxes);
    QFETCH(TPatches, patches);
    OpenFixture();

    Click(Form->Image13); // Euro Fw: what a pick up must replace
    PickUp(route, slot);
    QCOMPARE(SelectedTile(*Form), slot);
    auto *checked = Form->findChild<QRadioButton *>(option);
    QVERIFY(checked);
    QVERIFY(checked->isChecked());
    QCOMPARE(ControlState(*Form).Texts, boxes);
    // Picking up changes no slot.
    Untouched();

    Click(Tile(*Form, 9));
    Click(Form->Button1);
    if (patches.isEmpty())
        Untouched();
    else
        SavedThenUndone(Patched(FixtureBytes(), patches), FixtureBytes());
}

void TestArrange::pickedUpSlotIsRenamedWithoutRetyping()
{
    OpenFixture();
    PickUp(TRoute::DoubleClick, 7);
    TypeInto(Form->Edit6, QStringLiteral("Menus"));
    Click(Form->Button1);
    SavedThenUndone(Patched(FixtureBytes(), {{348, Field("Menus", 8)}}), FixtureBytes());
}

void TestArrange::tileMenuArrangesSlots_data()
{
    QTest::addColumn<TRoute>("route");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("items"); // the item, then the item of its submenu if any
    QTest::addColumn<int>("selected");
    QTest::addColumn<TPatches>("patches");

    QTest::newRow("clear by right click")
        << TRoute::RightClick << 7 << QStringList{"Clear"} << 7
        << TPatches{{9, Byte(0)}, {204, QByteArray(32, '\0')}, {348, QByteArray(8, '\0')}};
    QTest::newRow("clear Pacrom and its old texts by Shift+F10")
        << TRoute::ShiftF10 << 5 << QStringList{"Clear"} << 5
        << TPatches{{7, Byte(0)}, {140, QByteArray(32, '\0')}, {332, QByteArray(8, '\0')}};
    QTest::newRow("swap with by right click")
        << TRoute::RightClick << 2 << QStringList{"Swap with", "7 lower right"} << 7
        << SwapTwoAndSeven();
    QTest::newRow("swap with by the Menu key")
        << TRoute::MenuKey << 7 << QStringList{"Swap with", "2 top"} << 2 << SwapTwoAndSeven();
}

void TestArrange::tileMenuArrangesSlots()
{
    QFETCH(TRoute, route);
    QFETCH(int, slot);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(TPatches, patches);
    OpenFixture();

    QMenu *menu = OpenTileMenu(route, slot);
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"&Pick up", "&Copy", "P&aste", "C&lear", "&Swap with"}));
    // The clipboard holds no slot yet; the tile cannot be swapped with itself.
    QVERIFY(!menu->actions().at(2)->isEnabled());
    QMenu *places = menu->actions().at(4)->menu();
    QVERIFY(places);
    QCOMPARE(places->actions().size(), 9);
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(places->actions().at(n - 1)->isEnabled(), n != slot);

    Choose(menu, items.first());
    if (items.size() > 1) {
        QTRY_VERIFY(places->isVisible());
        Choose(places, items.at(1));
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(SelectedTile(*Form), selected);
    SavedThenUndone(Patched(FixtureBytes(), patches), FixtureBytes());
}

void TestArrange::copyAndPasteCarryTheSlotAsJson()
{
    OpenFixture();
    Choose(OpenTileMenu(TRoute::RightClick, 7), QStringLiteral("Copy"));
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QByteArray json = "{\n"
                            "    \"kind\": \"menu\",\n"
                            "    \"name\": \"M\",\n"
                            "    \"path\": \"gp:\\\\m.rbm\",\n"
                            "    \"place\": \"lower right\",\n"
                            "    \"slot\": 7\n"
                            "}\n";
    QCOMPARE(data->data(QStringLiteral("application/json")), json);
    QCOMPARE(data->text(), "Slot 7, lower right: RBM from gp:\\m.rbm, named M\n" + json);
    Untouched();

    QMenu *menu = OpenTileMenu(TRoute::RightClick, 1);
    Choose(menu, QStringLiteral("Paste"));
    QCOMPARE(SelectedTile(*Form), 1);
    const TPatches pasted = {{3, Byte(3)}, {12, Field("gp:\\m.rbm", 32)}, {300, Field("M", 8)}};
    QCOMPARE(Save(), Patched(FixtureBytes(), pasted));

    // Pasted once more, elsewhere, from the same copy.
    Choose(OpenTileMenu(TRoute::MenuKey, 5), QStringLiteral("Paste"));
    TPatches twice = pasted;
    twice << TPatch{7, Byte(3)} << TPatch{140, Field("gp:\\m.rbm", 32)}
          << TPatch{332, Field("M", 8)};
    SavedThenUndone(Patched(FixtureBytes(), twice), Patched(FixtureBytes(), pasted));
    Undo();
    QCOMPARE(Save(), FixtureBytes());
}

void TestArrange::pasteTakesJsonFromATextEditor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TPatches>("patches"); // empty: Paste is not offered

    QTest::newRow("bare JSON, slot and place left out")
        << QString::fromUtf8("{\"kind\": \"bin\", \"path\": \"gp:\\\\caf\xC3\xA9.bin\", "
                             "\"name\": \"\xE2\x82\xAC\"}")
        << TPatches{{10, Byte(2)}, {236, Field("gp:\\caf\xE9.bin", 32)}, {356, Field("\x80", 8)}};
    QTest::newRow("as copied, the description first")
        << QStringLiteral("Slot 2, top: Yafl / Wind-ups\n"
                          "  {\n \"slot\": 2, \"place\": \"top\", \"kind\": \"yafl\"\n}\n")
        << TPatches{{10, Byte(6)}};
    QTest::newRow("a whole menu") << QStringLiteral("{\"initSmcOnBoot\": true, \"slots\": []}")
                                  << TPatches{};
    QTest::newRow("a name too long")
        << QStringLiteral("{\"kind\": \"fxe\", \"name\": \"ninechars\"}") << TPatches{};
    QTest::newRow("words only") << QStringLiteral("Slot 2, top: Nothing") << TPatches{};
}

void TestArrange::pasteTakesJsonFromATextEditor()
{
    QFETCH(QString, text);
    QFETCH(TPatches, patches);
    OpenFixture();

    QGuiApplication::clipboard()->setText(text);
    QMenu *menu = OpenTileMenu(TRoute::RightClick, 8);
    QVERIFY(menu);
    QAction *paste = menu->actions().at(2);
    QCOMPARE(paste->text(), QStringLiteral("P&aste"));
    QCOMPARE(paste->isEnabled(), !patches.isEmpty());
    if (patches.isEmpty()) {
        menu->close();
        Untouched();
    } else {
        Choose(menu, QStringLiteral("Paste"));
        SavedThenUndone(Patched(FixtureBytes(), patches), FixtureBytes());
    }
}

void TestArrange::altNumberSelectsAndAltEChoosesExplorer_data()
{
    QTest::addColumn<int>("slot");
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("Alt+%d", n) << n;
}

// Every slot is reached and changed from the keyboard alone.
void TestArrange::altNumberSelectsAndAltEChoosesExplorer()
{
    QFETCH(int, slot);
    QTest::keyClick(Form->Edit1, Qt::Key(Qt::Key_0 + slot), Qt::AltModifier);
    QCOMPARE(SelectedTile(*Form), slot);
    QTest::keyClick(Form->Edit1, Qt::Key_E, Qt::AltModifier);
    QVERIFY(Form->RadioButton7->isChecked());
    Form->Button1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Form->Button1, Qt::Key_Space);
    QByteArray expected(372, '\0');
    expected[2 + slot] = 7;
    SavedThenUndone(expected, QByteArray(372, '\0'));
}

void TestArrange::onlyChangedTilesAreRedrawn()
{
    OpenFixture();
    Click(Tile(*Form, 2));
    QList<QWidget *> tiles;
    for (TImage *tile : Tiles(*Form))
        tiles << tile;
    TPaintCounter paints(tiles);
    QVERIFY(WaitForPaints(Form->Label1));
    paints.Reset();
    QMenu *menu = OpenTileMenu(TRoute::RightClick, 2);
    QVERIFY(menu);
    QMenu *places = menu->actions().at(4)->menu();
    Choose(menu, QStringLiteral("Swap with"));
    QTRY_VERIFY(places->isVisible());
    Choose(places, QStringLiteral("7 lower right"));
    QTRY_VERIFY(paints.Count(Tile(*Form, 7)) > 0);
    QVERIFY(WaitForPaints(Form->Label1));
    QVERIFY(paints.Count(Tile(*Form, 2)) > 0);
    for (int n : {1, 3, 4, 5, 6, 8, 9})
        QCOMPARE(paints.Count(Tile(*Form, n)), 0);
    QCOMPARE(Tile(*Form, 7)->toolTip().section(u'\n', 0, 0),
             QStringLiteral("Slot 7, lower right: FXE from gp:\\a.fxe, named A"));
    QCOMPARE(Tile(*Form, 2)->accessibleName(), QStringLiteral("Slot 2, top: RBM, M"));

    // Undone, the same two tiles are drawn again, and no other.
    paints.Reset();
    Undo();
    QTRY_VERIFY(paints.Count(Tile(*Form, 7)) > 0);
    QVERIFY(WaitForPaints(Form->Label1));
    QVERIFY(paints.Count(Tile(*Form, 2)) > 0);
    for (int n : {1, 3, 4, 5, 6, 8, 9})
        QCOMPARE(paints.Count(Tile(*Form, n)), 0);
    QCOMPARE(Tile(*Form, 7)->accessibleName(), QStringLiteral("Slot 7, lower right: RBM, M"));
}

void TestArrange::tooltipsListTheKeys()
{
    // The keys come from the command table; tst_commandmenu checks them against it.
    QCOMPARE(Tile(*Form, 4)->toolTip(), TileTip(4, QStringLiteral("Slot 4, left: Nothing")));
    QVERIFY(Tile(*Form, 4)->toolTip().contains(
        QStringLiteral("Double click: pick up. Drag: swap, with Ctrl: copy. Right click,")));
    QCOMPARE(Tile(*Form, 4)->accessibleName(), QStringLiteral("Slot 4, left: Nothing"));
}

QTEST_MAIN(TestArrange)
#include "tst_arrange.moc"
