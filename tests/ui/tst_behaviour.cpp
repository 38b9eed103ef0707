// The main window's handlers, driven with the mouse and the keyboard as a user would; every
// flow ends in the bytes of a saved menu file.
//
// Where slot n sits in the menu file: kind byte at 2 + n, path at 12 + 32 (n - 1) (32 bytes),
// name at 300 + 8 (n - 1) (8 bytes); the three option bytes are 0, 1 and 2.

#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QTemporaryDir>

using namespace WindowTest;

namespace {

// Slots count from 1, so slot 1 has its kind at byte 3, right after the three option bytes, and
// slot 9 at byte 11, right before the first path at byte 12.
int KindOffset(int slot)
{
    return 2 + slot;
}
// Slot 7 gives 12 + 32 * 6 = 204. Slot 9 starts at 268 and ends at 300, where the names begin, so
// the fields lie back to back.
int PathOffset(int slot)
{
    return 12 + 32 * (slot - 1);
}
// Slot 7 gives 300 + 8 * 6 = 348. Slot 9 starts at 364 and ends at 372, the file size the tests
// expect.
int NameOffset(int slot)
{
    return 300 + 8 * (slot - 1);
}

// A text field as the file holds it: the bytes, then zeros to the field's width.
QByteArray Field(const QByteArray &text, int width)
{
    // The text must not be longer than the width. The 15 bytes of "gp:\menus\a.rbm" get 17 zeros
    // in a 32-byte field; a text that fills its field gets no zero at all.
    return text + QByteArray(width - text.size(), '\0');
}

// Plain char may be signed, so the cast makes a byte such as 0x80 compare as 128 and not as a
// negative number. The offset must lie inside the file, which is why callers check the size of 372
// first: a failed QCOMPARE leaves the test before any byte is read.
quint8 Byte(const QByteArray &file, int offset)
{
    return quint8(file.at(offset));
}

} // namespace

// Each test works on a fresh window: it clicks and types through the real controls, presses
// Button1 ("Change") where the document should change, then compares the document in memory, the
// tile pictures or the saved bytes. Control and Choose turn the object names in the data tables
// into widgets and clicks, so a renamed control has to be renamed in those tables too.
class TestBehaviour : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds init and cleanup by name and runs them around each test function, and around
    // each row of a data table. No row can therefore lean on the selection, texts or ticks left by
    // another.
    void init();
    void cleanup();

    void changeStoresCheckedKindIntoSelectedSlot_data();
    void changeStoresCheckedKindIntoSelectedSlot();
    void kindWithoutPathKeepsEarlierPathAndName_data();
    void kindWithoutPathKeepsEarlierPathAndName();
    void selectingTileLeavesControlsAsTheyWere();
    void explorerIsChosenThroughItsIconOnly();
    void anotherChoiceUnchecksExplorer_data();
    void anotherChoiceUnchecksExplorer();
    void iconClickChecksItsOption_data();
    void iconClickChecksItsOption();
    void subOptionsFollowSmcOption();
    void typingAloneChangesNothing();
    void tileClickSetsTheNineLooks_data();
    void tileClickSetsTheNineLooks();
    void clickOnSelectedTileRepaintsNothing_data();
    void clickOnSelectedTileRepaintsNothing();
    void changeRedrawsOnlyTheSelectedTile();
    void nonAsciiTextIsSavedInWindows1252_data();
    void nonAsciiTextIsSavedInWindows1252();

private:
    QWidget *Control(const QString &name) const;
    void Choose(const QString &chooser);
    QByteArray Save();

    std::unique_ptr<TForm1> Form;
    // Holds the saved menu file; the directory and its contents go when the object is destroyed.
    std::unique_ptr<QTemporaryDir> Dir;
    // The picture of Image17 before any click, used as the look of a tile without an icon and as
    // the base that ExpectedTile gets.
    QImage Blank;
};

void TestBehaviour::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Form = ShowForm();
    // Typed text needs keyboard focus, and a widget has that only in an active window, so a window
    // that stays inactive fails here and not later as a missing text.
    QVERIFY(Form->isActiveWindow());
    Blank = Form->Image17->Picture().convertToFormat(QImage::Format_RGB32);
}

void TestBehaviour::cleanup()
{
    CloseForm(Form);
    Dir.reset();
}

// Never returns null: an unknown name ends the whole run through qFatal. Callers that cast the
// result statically must still name a control of the right type.
QWidget *TestBehaviour::Control(const QString &name) const
{
    auto *control = Form->findChild<QWidget *>(name);
    if (!control)
        qFatal("no control named %s", qPrintable(name));
    return control;
}

// A kind is chosen by a click on its icon picture or on its option button.
void TestBehaviour::Choose(const QString &chooser)
{
    QWidget *control = Control(chooser);
    // The widget's own type picks the kind of click: RadioButton8 is a button and gets the click
    // on its indicator, while Image12 is a picture, for which the cast gives null.
    if (auto *option = qobject_cast<QAbstractButton *>(control))
        ClickIndicator(option);
    else
        Click(control);
}

QByteArray TestBehaviour::Save()
{
    const QString path = Dir->filePath(QStringLiteral("saved.rbm"));
    // Removing the earlier file keeps a second save in the same test, as in
    // subOptionsFollowSmcOption, from being judged by the first one's bytes. On the first save
    // there is nothing to remove, and the false result is ignored.
    QFile::remove(path);
    return SaveAs(*Form, path);
}

// The eight rows cover each kind from 0 to 7 once and mix icons with option buttons. The chooser
// and the expected icon differ where an option button is used: RadioButton8 must still draw
// Image12.
void TestBehaviour::changeStoresCheckedKindIntoSelectedSlot_data()
{
    QTest::addColumn<int>("tileClick"); // 0: no tile clicked since start
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("icon"); // empty: no icon, the bare blank tile

    QTest::newRow("FXE right after start") << 0 << "Image15" << 1 << 1 << "Image15";
    QTest::newRow("BIN into slot 3") << 3 << "Image16" << 3 << 2 << "Image16";
    QTest::newRow("RBM into slot 9") << 9 << "RadioButton8" << 9 << 3 << "Image12";
    QTest::newRow("Euro Fw into slot 2") << 2 << "Image13" << 2 << 4 << "Image13";
    QTest::newRow("Pacrom into slot 4") << 4 << "RadioButton4" << 4 << 5 << "Image11";
    QTest::newRow("Yafl into slot 6") << 6 << "Image10" << 6 << 6 << "Image10";
    QTest::newRow("Explorer into slot 8") << 8 << "Image14" << 8 << 7 << "Image14";
    QTest::newRow("Nothing into slot 7") << 7 << "RadioButton6" << 7 << 0 << "";
}

// "Change" stores the checked kind into the selected slot, redraws that tile only, and keeps
// its opaque look.
void TestBehaviour::changeStoresCheckedKindIntoSelectedSlot()
{
    QFETCH(int, tileClick);
    QFETCH(QString, chooser);
    QFETCH(int, slot);
    QFETCH(int, kind);
    QFETCH(QString, icon);

    // The row with 0 skips this click and so checks that slot 1 is selected from the start.
    if (tileClick != 0)
        Click(Tile(*Form, tileClick));
    Choose(chooser);
    Click(Form->Button1);

    QCOMPARE(int(Form->Menu().Slots[slot].Kind), kind);
    // An empty name must not reach Control, which would end the run; a null image stands for "no
    // icon" instead.
    const QImage iconPicture =
        icon.isEmpty() ? QImage() : static_cast<TImage *>(Control(icon))->Picture();
    const QImage expected = ExpectedTile(Blank, iconPicture);
    QVERIFY(SamePixels(Tile(*Form, slot)->Picture(), expected));
    QVERIFY(!Tile(*Form, slot)->Transparent());
    // The other eight tiles must still be blank and transparent, since only the selected tile is
    // opaque.
    for (int n = 1; n <= 9; ++n) {
        if (n != slot) {
            QVERIFY2(SamePixels(Tile(*Form, n)->Picture(), Blank), qPrintable(QString::number(n)));
            QVERIFY(Tile(*Form, n)->Transparent());
        }
    }

    const QByteArray file = Save();
    QCOMPARE(file.size(), 372);
    // Each kind byte is read, not just the changed one. For BIN into slot 3, byte 5 must be 2 and
    // the rest of bytes 3 to 11 must be 0.
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(int(Byte(file, KindOffset(n))), n == slot ? kind : 0);
    if (kind >= 1 && kind <= 3) {
        // The three kinds with a path take their boxes' starting texts.
        const QByteArray startPath = kind == 1 ? QByteArray("gp:\\gpmm\\") : QByteArray("gp:\\");
        QCOMPARE(file.mid(PathOffset(slot), 32), Field(startPath, 32));
    }
}

// The kinds here are 0 and 4 to 7, those outside the range 1 to 3 that takes a path.
void TestBehaviour::kindWithoutPathKeepsEarlierPathAndName_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("icon");

    QTest::newRow("Nothing in slot 5") << 5 << "RadioButton6" << 0 << "";
    QTest::newRow("Euro Fw in slot 5") << 5 << "Image13" << 4 << "Image13";
    QTest::newRow("Pacrom in slot 2") << 2 << "Image11" << 5 << "Image11";
    QTest::newRow("Yafl in slot 9") << 9 << "RadioButton5" << 6 << "Image10";
    QTest::newRow("Explorer in slot 3") << 3 << "Image14" << 7 << "Image14";
}

// A kind without a path reads none of the six boxes: the slot keeps the path and name of its
// last change with a path, and the file carries them.
void TestBehaviour::kindWithoutPathKeepsEarlierPathAndName()
{
    QFETCH(int, slot);
    QFETCH(QString, chooser);
    QFETCH(int, kind);
    QFETCH(QString, icon);

    Click(Tile(*Form, slot));
    // Image12 checks the RBM option, whose path box is Edit3 and name box Edit6. This first
    // "Change" gives the slot the path and name that the second one must leave alone.
    Click(Form->Image12);
    TypeInto(Form->Edit3, QStringLiteral("gp:\\menus\\a.rbm"));
    TypeInto(Form->Edit6, QStringLiteral("Menu A"));
    Click(Form->Button1);
    QCOMPARE(int(Form->Menu().Slots[slot].Kind), 3);

    // Other texts in every box: a handler that read any of them would store it.
    TypeInto(Form->Edit1, QStringLiteral("gp:\\x1"));
    TypeInto(Form->Edit2, QStringLiteral("gp:\\x2"));
    TypeInto(Form->Edit3, QStringLiteral("gp:\\x3"));
    TypeInto(Form->Edit4, QStringLiteral("X4"));
    TypeInto(Form->Edit5, QStringLiteral("X5"));
    TypeInto(Form->Edit6, QStringLiteral("X6"));
    Choose(chooser);
    Click(Form->Button1);

    const TMenuSlot &stored = Form->Menu().Slots[slot];
    QCOMPARE(int(stored.Kind), kind);
    QCOMPARE(stored.Path, QByteArray("gp:\\menus\\a.rbm"));
    QCOMPARE(stored.Name, QByteArray("Menu A"));
    const QImage iconPicture =
        icon.isEmpty() ? QImage() : static_cast<TImage *>(Control(icon))->Picture();
    QVERIFY(SamePixels(Tile(*Form, slot)->Picture(), ExpectedTile(Blank, iconPicture)));
    // Nothing draws no icon, so the tile must match the master picture again although the slot
    // still holds a path and a name.
    if (kind == 0)
        QVERIFY(SamePixels(Tile(*Form, slot)->Picture(), Form->Image17->Picture()));

    const QByteArray file = Save();
    QCOMPARE(file.size(), 372);
    QCOMPARE(int(Byte(file, KindOffset(slot))), kind);
    QCOMPARE(file.mid(PathOffset(slot), 32), Field("gp:\\menus\\a.rbm", 32));
    QCOMPARE(file.mid(NameOffset(slot), 8), Field("Menu A", 8));
}

// Selecting a slot shows nothing of it in the controls; the next "Change" stores whatever they
// show into the newly selected slot.
void TestBehaviour::selectingTileLeavesControlsAsTheyWere()
{
    Click(Form->Image16);
    TypeInto(Form->Edit2, QStringLiteral("gp:\\g.bin"));
    TypeInto(Form->Edit5, QStringLiteral("Game"));
    // Edit1 belongs to FXE, not to the chosen BIN, so this text must not turn up in either slot.
    TypeInto(Form->Edit1, QStringLiteral("gp:\\other.fxe"));
    // CheckBox2 has to come first: CheckBox1 is disabled until it is ticked, and a click on it
    // would be lost.
    ClickIndicator(Form->CheckBox2);
    ClickIndicator(Form->CheckBox1);
    Click(Form->Button1); // slot 1

    const TControlState before = ControlState(*Form);
    // A copy by value, so that the comparison after the click on Image7 is against the old slots
    // and not against the live document.
    const TMenuSlots slotsBefore = Form->Menu().Slots;
    Click(Form->Image7);
    QCOMPARE(Form->Menu().SelectedSlot(), 7);
    QVERIFY(ControlState(*Form) == before);
    QVERIFY(Form->Menu().Slots == slotsBefore);
    QVERIFY(Form->RadioButton2->isChecked());
    QCOMPARE(Form->Edit2->text(), QStringLiteral("gp:\\g.bin"));

    // Nothing is chosen or typed again, so slot 7 can get BIN, the path and the name only from
    // what the controls still show.
    Click(Form->Button1); // slot 7, the same choice
    const QByteArray file = Save();
    QCOMPARE(file.size(), 372);
    QCOMPARE(Byte(file, 0), quint8(1));
    QCOMPARE(Byte(file, 1), quint8(1));
    QCOMPARE(Byte(file, 2), quint8(0));
    QCOMPARE(Byte(file, 3), quint8(2)); // slot 1
    QCOMPARE(Byte(file, 9), quint8(2)); // slot 7
    // The offsets are written out here: paths of slots 1 and 7 at 12 and 204, names at 300 and
    // 348.
    QCOMPARE(file.mid(12, 32), Field("gp:\\g.bin", 32));
    QCOMPARE(file.mid(204, 32), Field("gp:\\g.bin", 32));
    QCOMPARE(file.mid(300, 8), Field("Game", 8));
    QCOMPARE(file.mid(348, 8), Field("Game", 8));
}

// RadioButton7 stays disabled throughout, so Qt ignores a click on it and RadioButton6, checked at
// the start, stays checked. The click on Image14 must check it all the same, and the kind then
// stores as 7.
void TestBehaviour::explorerIsChosenThroughItsIconOnly()
{
    QVERIFY(!Form->RadioButton7->isEnabled());
    ClickIndicator(Form->RadioButton7);
    QVERIFY(!Form->RadioButton7->isChecked());
    QVERIFY(Form->RadioButton6->isChecked());

    Click(Form->Image14);
    QVERIFY(Form->RadioButton7->isChecked());
    QVERIFY(!Form->RadioButton6->isChecked());
    QVERIFY(!Form->RadioButton7->isEnabled());

    Click(Form->Button1);
    QCOMPARE(int(Form->Menu().Slots[1].Kind), 7);
    QVERIFY(SamePixels(Form->Image1->Picture(), ExpectedTile(Blank, Form->Image14->Picture())));
    const QByteArray file = Save();
    QCOMPARE(file.size(), 372);
    QCOMPARE(Byte(file, 3), quint8(7));
}

void TestBehaviour::anotherChoiceUnchecksExplorer_data()
{
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QString>("option");

    QTest::newRow("FXE icon") << "Image15"
                              << "RadioButton1";
    QTest::newRow("Yafl icon") << "Image10"
                               << "RadioButton5";
    QTest::newRow("Euro Fw option") << "RadioButton3"
                                    << "RadioButton3";
    QTest::newRow("Nothing option") << "RadioButton6"
                                    << "RadioButton6";
}

// RadioButton7 is disabled but must still give way like the other options, whether the next choice
// comes through an icon or through an option button.
void TestBehaviour::anotherChoiceUnchecksExplorer()
{
    QFETCH(QString, chooser);
    QFETCH(QString, option);

    Click(Form->Image14);
    QVERIFY(Form->RadioButton7->isChecked());
    Choose(chooser);
    QVERIFY(!Form->RadioButton7->isChecked());
    QVERIFY(static_cast<QRadioButton *>(Control(option))->isChecked());
}

// Seven rows for eight options: Nothing has no icon.
void TestBehaviour::iconClickChecksItsOption_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("option");

    QTest::newRow("FXE") << "Image15"
                         << "RadioButton1";
    QTest::newRow("BIN") << "Image16"
                         << "RadioButton2";
    QTest::newRow("RBM") << "Image12"
                         << "RadioButton8";
    QTest::newRow("Euro Fw") << "Image13"
                             << "RadioButton3";
    QTest::newRow("Pacrom") << "Image11"
                            << "RadioButton4";
    QTest::newRow("Yafl") << "Image10"
                          << "RadioButton5";
    QTest::newRow("Explorer") << "Image14"
                              << "RadioButton7";
}

// An icon only checks its option: exactly that one is checked, and the document is untouched
// until "Change". A second click on it changes nothing.
void TestBehaviour::iconClickChecksItsOption()
{
    QFETCH(QString, icon);
    QFETCH(QString, option);

    const TBootMenu before = Form->Menu();
    const QList<QRadioButton *> options = Form->findChildren<QRadioButton *>();
    // Guards the loop below, which could otherwise pass while leaving an option out.
    QCOMPARE(options.size(), 8);
    // The second pass clicks an icon whose option is already checked; a handler that toggled the
    // option would uncheck it and fail here.
    for (int click = 0; click < 2; ++click) {
        Click(Control(icon));
        for (const QRadioButton *button : options)
            QCOMPARE(button->isChecked(), button->objectName() == option);
        QVERIFY(Form->Menu() == before);
    }
}

// The sub-options keep their ticks while greyed; only the SMC option makes them count.
void TestBehaviour::subOptionsFollowSmcOption()
{
    QVERIFY(!Form->CheckBox1->isEnabled());
    QVERIFY(!Form->CheckBox3->isEnabled());

    ClickIndicator(Form->CheckBox2);
    QVERIFY(Form->CheckBox2->isChecked());
    QVERIFY(Form->CheckBox1->isEnabled());
    QVERIFY(Form->CheckBox3->isEnabled());

    ClickIndicator(Form->CheckBox1);
    QVERIFY(Form->CheckBox1->isChecked());

    // Unticking CheckBox2 disables both sub-options but leaves the tick in CheckBox1. The file
    // must then hold 0, 0, 0, so byte 1 does not simply follow that tick.
    ClickIndicator(Form->CheckBox2);
    QVERIFY(!Form->CheckBox2->isChecked());
    QVERIFY(Form->CheckBox1->isChecked());
    QVERIFY(!Form->CheckBox1->isEnabled());
    QVERIFY(!Form->CheckBox3->isEnabled());
    QByteArray file = Save();
    QCOMPARE(file.size(), 372);
    QCOMPARE(Byte(file, 0), quint8(0));
    QCOMPARE(Byte(file, 1), quint8(0));
    QCOMPARE(Byte(file, 2), quint8(0));

    // Ticking CheckBox2 again is enough to bring the sub-option back: the bytes become 1, 1, 0
    // without another click on CheckBox1. Button1 is never pressed in this test, so the option
    // bytes do not wait for "Change" as the slots do.
    ClickIndicator(Form->CheckBox2);
    QVERIFY(Form->CheckBox1->isEnabled());
    QVERIFY(Form->CheckBox1->isChecked());
    QVERIFY(!Form->CheckBox3->isChecked());
    file = Save();
    QCOMPARE(file.size(), 372);
    QCOMPARE(Byte(file, 0), quint8(1));
    QCOMPARE(Byte(file, 1), quint8(1));
    QCOMPARE(Byte(file, 2), quint8(0));
}

// The boxes count only when "Change" is pressed.
void TestBehaviour::typingAloneChangesNothing()
{
    Click(Form->Image15);
    // Taken after the option is checked, so that only the typing lies between the two states.
    const TBootMenu before = Form->Menu();
    TypeInto(Form->Edit1, QStringLiteral("gp:\\typed.fxe"));
    TypeInto(Form->Edit4, QStringLiteral("Typed"));
    TypeInto(Form->Edit2, QStringLiteral("gp:\\b"));
    TypeInto(Form->Edit5, QStringLiteral("B"));
    TypeInto(Form->Edit3, QStringLiteral("gp:\\m"));
    TypeInto(Form->Edit6, QStringLiteral("M"));
    // Shows that the typing did arrive; without it, an unchanged document would prove nothing.
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxe"));
    QVERIFY(Form->Menu() == before);
    for (int n = 1; n <= 9; ++n)
        QVERIFY(SamePixels(Tile(*Form, n)->Picture(), Blank));

    const QByteArray file = Save();
    // Even the checked FXE option and the starting path texts leave no trace in the file before
    // "Change".
    QCOMPARE(file, QByteArray(372, '\0'));
}

void TestBehaviour::tileClickSetsTheNineLooks_data()
{
    QTest::addColumn<int>("slot");
    for (int n = 1; n <= 9; ++n)
        QTest::addRow("slot %d", n) << n;
}

void TestBehaviour::tileClickSetsTheNineLooks()
{
    QFETCH(int, slot);

    // Start from another selection, so that every row moves it.
    Click(Tile(*Form, slot == 5 ? 6 : 5));
    Click(Tile(*Form, slot));
    QCOMPARE(Form->Menu().SelectedSlot(), slot);
    // Covers the tile that was selected a moment ago as well: it must turn transparent again when
    // the new one turns opaque.
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(Tile(*Form, n)->Transparent(), n != slot);
}

// The second column must differ from the first, because the closing click has to move the
// selection.
void TestBehaviour::clickOnSelectedTileRepaintsNothing_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("other");

    QTest::newRow("centre, selected since start") << 1 << 2;
    QTest::newRow("slot 4") << 4 << 8;
    QTest::newRow("slot 9") << 9 << 1;
}

void TestBehaviour::clickOnSelectedTileRepaintsNothing()
{
    QFETCH(int, slot);
    QFETCH(int, other);

    const std::array<TImage *, 9> tiles = Tiles(*Form);
    TPaintCounter paints(QList<QWidget *>(tiles.begin(), tiles.end()));
    // Slot 1 is selected already, so clicking it here would cause no repaint and the wait below
    // would run out.
    if (slot != 1) {
        Click(Tile(*Form, slot));
        QTRY_VERIFY(paints.Count(Tile(*Form, slot)) > 0);
    }
    // Paints arrive later, through the event loop. Waiting on Label1, which is not a counted tile,
    // lets those from the selection arrive before the counter is reset; a late one would be blamed
    // on the next click.
    QVERIFY(WaitForPaints(Form->Label1));
    paints.Reset();

    Click(Tile(*Form, slot));
    // A repaint that should not happen cannot be polled for, so the test waits for paints on
    // Label1 and then expects a total of 0.
    QVERIFY(WaitForPaints(Form->Label1));
    QCOMPARE(paints.Total(), 0);

    // The counter does see a change of looks: both tiles repaint.
    Click(Tile(*Form, other));
    QTRY_VERIFY(paints.Count(Tile(*Form, slot)) > 0);
    QTRY_VERIFY(paints.Count(Tile(*Form, other)) > 0);
}

// Fills every slot, then one more "Change": only the selected tile changes or repaints, and it
// stays opaque. The master stays as it was.
void TestBehaviour::changeRedrawsOnlyTheSelectedTile()
{
    const QImage master = Form->Image17->Picture();
    // Entry n - 1 goes into slot n, so slot 4 gets Image13. With nine slots and seven icons, two
    // icons appear twice.
    const QStringList choosers = {"Image15", "Image16", "Image12", "Image13", "Image11",
                                  "Image10", "Image14", "Image15", "Image10"};
    for (int n = 1; n <= 9; ++n) {
        Click(Tile(*Form, n));
        Choose(choosers.at(n - 1));
        Click(Form->Button1);
    }
    // The loop leaves slot 9 selected. Slot 4 is selected before the pictures are kept and the
    // counter is reset, so that this move is not counted against the "Change" below.
    Click(Form->Image4);
    QList<QImage> before;
    // A deep copy, so the kept pixels cannot change along with the tile.
    for (const TImage *tile : Tiles(*Form))
        before.append(tile->Picture().copy());
    const std::array<TImage *, 9> tiles = Tiles(*Form);
    TPaintCounter paints(QList<QWidget *>(tiles.begin(), tiles.end()));
    QVERIFY(WaitForPaints(Form->Label1));
    paints.Reset();

    // Explorer differs from the Euro Fw icon already in slot 4, so the picture has to change.
    Click(Form->Image14);
    Click(Form->Button1);

    // First the repaint that must come, then a wait for any others, and only then the check that
    // the other tiles had none.
    QTRY_VERIFY(paints.Count(Form->Image4) > 0);
    QVERIFY(WaitForPaints(Form->Label1));
    for (int n = 1; n <= 9; ++n) {
        if (n == 4)
            continue;
        QVERIFY2(SamePixels(Tile(*Form, n)->Picture(), before.at(n - 1)),
                 qPrintable(QString::number(n)));
        QCOMPARE(paints.Count(Tile(*Form, n)), 0);
    }
    QVERIFY(!SamePixels(Form->Image4->Picture(), before.at(3)));
    // The expected tile is built from the blank picture and the new icon alone, so remains of the
    // earlier icon would fail here.
    QVERIFY(SamePixels(Form->Image4->Picture(), ExpectedTile(Blank, Form->Image14->Picture())));
    QVERIFY(!Form->Image4->Transparent());
    QVERIFY(SamePixels(Form->Image17->Picture(), master));
    QVERIFY(SamePixels(Form->Image17->Picture(), Blank));
}

// The euro sign tells the encodings apart: it is the single byte 0x80 in Windows-1252 but three
// bytes in UTF-8, and Latin-1 does not have it, while é is 0xE9 in both one-byte sets. The lengths
// count bytes without the closing zero: "gp:\" and the euro make 5.
void TestBehaviour::nonAsciiTextIsSavedInWindows1252_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("pathBytes");
    QTest::addColumn<QByteArray>("nameBytes");

    QTest::newRow("e acute and euro") << QStringLiteral("\u00E9") << QStringLiteral("\u20AC")
                                      << QByteArray("\xE9", 1) << QByteArray("\x80", 1);
    QTest::newRow("inside other text")
        << QStringLiteral("gp:\\\u20AC") << QStringLiteral("caf\u00E9")
        << QByteArray("gp:\\\x80", 5) << QByteArray("caf\xE9", 4);
}

// The boxes hold Unicode; the file holds Windows-1252: é is 0xE9, € is 0x80.
void TestBehaviour::nonAsciiTextIsSavedInWindows1252()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QByteArray, pathBytes);
    QFETCH(QByteArray, nameBytes);

    Click(Form->Image15);
    TypeInto(Form->Edit1, path);
    TypeInto(Form->Edit4, name);
    // Checks that the boxes took the characters unchanged, so that a wrong byte below points to
    // the saving and not to the typing.
    QCOMPARE(Form->Edit1->text(), path);
    QCOMPARE(Form->Edit4->text(), name);
    Click(Form->Button1);

    const QByteArray file = Save();
    QCOMPARE(file.size(), 372);
    QCOMPARE(Byte(file, 3), quint8(1));
    QCOMPARE(file.mid(12, 32), Field(pathBytes, 32));
    QCOMPARE(file.mid(300, 8), Field(nameBytes, 8));
}

int main(int argc, char *argv[])
{
    // Widgets need the application object, so it is created before the test and outlives it.
    TApplication app(argc, argv);
    TestBehaviour test;
    // The result is the number of failed tests, which makes the exit code zero only when none
    // failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_behaviour.moc"
