// Opening a menu file in the window (drop, Ctrl+O, or directly as the start-up does with an
// argument) and the words each tile and control offers a screen reader.
//
// The fixture file is written byte by byte: slot n's kind byte at 2 + n, its path at
// 12 + 32 (n - 1), its name at 300 + 8 (n - 1); the option bytes are 0, 1 and 2.

#include "FixtureFiles.h"
#include "MenuEditor.h"
#include "SaveDialog.h"
#include "TApplication.h"
#include "TilePictures.h"
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>

using namespace WindowTest;

namespace {

// SMC and background ticked, FXE icons not; FXE in the centre, a menu upper left, Euro Fw
// right, Explorer upper right (with an old path it keeps), the rest nothing.
QByteArray FixtureBytes()
{
    // 12 + 9 * 32 + 9 * 8 = 372 bytes: the header with options and kinds, nine paths, nine names.
    // Bytes not set below stay zero, which is kind "nothing" for a slot and "off" for an option.
    QByteArray file(372, '\0');
    file[0] = 1;
    file[2] = 1;
    file[3] = 1;  // slot 1
    file[5] = 3;  // slot 3
    file[10] = 4; // slot 8
    file[11] = 7; // slot 9
    // The length given to each replace equals the length of the new text, here 17. A different
    // length would move every byte after it and change the file size.
    file.replace(12, 17, "gp:\\gpmm\\game.fxe");
    file.replace(300, 4, "GAME");
    // Slot 3's path starts at 12 + 32 * 2 = 76 and its name at 300 + 8 * 2 = 316. Both fill their
    // fields to the last byte, with no zero to end them, so a reader that waits for a zero would
    // run into the next field.
    file.replace(12 + 64, 32, QByteArray(32, 'm'));
    file.replace(300 + 16, 8, "SUBMENU1");
    // Slot 9's path, at 12 + 32 * 8 = 268. The kind of this slot is Explorer, which uses no path,
    // yet opening and saving must keep it.
    file.replace(12 + 256, 9, "gp:\\old\\x");
    return file;
}

// What a screen reader is told about a control.
QString AccessibleName(QWidget *widget)
{
    // Null when the widget has no accessible interface. The name is then empty and fails the
    // comparison in the test instead of crashing it.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The ways a file can reach the window. The tables below run the same checks over several of them,
// so that all must end in the same state.
enum class TRoute
{
    DropOnWindow,
    DropOnPathBox,
    CtrlO,
    Direct,
};

} // namespace

// Lets a column of a test table hold a TRoute. The macro has to stand outside every namespace,
// hence its place after the closing brace.
Q_DECLARE_METATYPE(TRoute)

class TestOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensSlotsTilesAndTicks_data();
    void opensSlotsTilesAndTicks();
    void openedFileIsProposedBySaveAs();
    void openedMenuSavesTheSameBytes();
    void subOptionsFollowTheOpenedSmcTick_data();
    void subOptionsFollowTheOpenedSmcTick();
    void badFileShowsErrorAndChangesNothing_data();
    void badFileShowsErrorAndChangesNothing();
    void cancelledOpenDialogChangesNothing();
    void openDialogIsMadeOnceAndProposesTheOpenedFile();
    void dragsOfOtherThingsAreNotTaken_data();
    void dragsOfOtherThingsAreNotTaken();
    void openDialogOffersTheMenuFileTypes();
    void tilesSayWhatTheyHold();
    void controlsHaveAccessibleNames();

private:
    void Open(TRoute route, const QString &fileName);
    void Drop(QWidget *target, const QString &fileName);
    // A menu being designed, so that opening has something to replace.
    void DesignSomething();

    // Window and folder are made anew by init() for each row of each test, so no row sees what
    // another one opened, saved or ticked.
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
    QString Fixture;
};

void TestOpen::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Fixture = Dir->filePath(QStringLiteral("fixture.rbm"));
    QVERIFY(WriteFile(Fixture, FixtureBytes()));
    Form = ShowForm();
}

// The window goes first, while the folder with the files it has opened is still there.
void TestOpen::cleanup()
{
    CloseForm(Form);
    Dir.reset();
}

// Plays a drag by sending the enter and drop events straight to the widget. The enter event must
// be accepted first, since Qt offers a drop only where the drag was accepted. A failed check
// leaves only this helper, not the test that called it, but the test still counts as failed.
void TestOpen::Drop(QWidget *target, const QString &fileName)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(fileName)});
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY(WaitForQueuedWork()); // the file opens once the drop is over
}

// By the time this returns the file has been opened or refused on each route: the drops wait for
// queued work, the others open it within the call.
void TestOpen::Open(TRoute route, const QString &fileName)
{
    switch (route) {
    case TRoute::DropOnWindow:
        Drop(Form->Label5, fileName); // a label takes no drops, so the window gets it
        break;
    case TRoute::DropOnPathBox:
        Drop(Form->Edit2, fileName);
        // The box must still hold its starting text: the dropped file is opened as a menu, not
        // inserted as a path. Callers must therefore not type into Edit2 beforehand.
        QCOMPARE(Form->Edit2->text(), QStringLiteral("gp:\\"));
        break;
    case TRoute::CtrlO:
        // Stands in for running the dialog, which would otherwise wait for a user. It returns
        // whether the dialog was accepted.
        Form->Files->ExecuteOpenDialog = [&](QFileDialog *d) {
            return AcceptDialogWith(d, fileName);
        };
        // The key goes to an edit box, so the shortcut has to work while the user is typing a
        // path.
        QTest::keyClick(Form->Edit1, Qt::Key_O, Qt::ControlModifier);
        break;
    case TRoute::Direct:
        Form->Files->Open(fileName);
        break;
    }
}

void TestOpen::DesignSomething()
{
    // Slot 6 becomes a BIN: choose the tile, choose the kind, press Change. The fixture has
    // nothing in slot 6, so an open that only adds slots would be noticed.
    Click(Tile(*Form, 6));
    Click(Form->Image16);
    Click(Form->Button1);
    // The SMC box comes first because it enables the other two; a click on the icons box while it
    // is greyed would do nothing. The fixture has the icons option off, so opening must also
    // remove a tick.
    ClickIndicator(Form->CheckBox2);
    ClickIndicator(Form->CheckBox1);
    // Saved, so that opening asks nothing here: the question has tests of its own.
    SaveAs(*Form, Dir->filePath(QStringLiteral("designed.rbm")));
    QVERIFY(!Form->Editor->IsModified());
    // Slot 5 is empty in both menus and stays selected across the opening, which the tests check
    // afterwards.
    Click(Tile(*Form, 5));
}

void TestOpen::opensSlotsTilesAndTicks_data()
{
    QTest::addColumn<TRoute>("route");
    QTest::newRow("drop on the window") << TRoute::DropOnWindow;
    QTest::newRow("drop on a path box") << TRoute::DropOnPathBox;
    QTest::newRow("Ctrl+O") << TRoute::CtrlO;
    QTest::newRow("as the start-up opens an argument") << TRoute::Direct;
}

void TestOpen::opensSlotsTilesAndTicks()
{
    QFETCH(TRoute, route);
    DesignSomething();
    // Taken after the design and before the opening, to tell later which controls the opening has
    // touched.
    const TControlState controls = ControlState(*Form);

    Open(route, Fixture);

    const TBootMenu &menu = Form->Menu();
    QCOMPARE(menu.Slots[1], (TMenuSlot{skFxe, "gp:\\gpmm\\game.fxe", "GAME"}));
    // All 32 bytes of the path arrive, and none of the bytes that follow them in the file.
    QCOMPARE(menu.Slots[3], (TMenuSlot{skMenu, QByteArray(32, 'm'), "SUBMENU1"}));
    QCOMPARE(menu.Slots[6], TMenuSlot{}); // the BIN designed before is gone
    QCOMPARE(menu.Slots[8], (TMenuSlot{skEuroFw, "", ""}));
    QCOMPARE(menu.Slots[9], (TMenuSlot{skExplorer, "gp:\\old\\x", ""}));
    QCOMPARE(menu.SelectedSlot(), 5);

    const QImage blank = LoadBlankTile();
    // In slot order, so slot n is at index n - 1: slot 3 is the third entry, skMenu.
    const QList<TSlotKind> kinds = {skFxe,     skNothing, skMenu,   skNothing, skNothing,
                                    skNothing, skNothing, skEuroFw, skExplorer};
    for (int n = 1; n <= 9; ++n) {
        QVERIFY2(
            SamePixels(Tile(*Form, n)->Picture(), ExpectedTile(blank, LoadKindIcon(kinds[n - 1]))),
            qPrintable(QStringLiteral("tile %1").arg(n)));
        // Only the tile of the selected slot, 5, is not transparent.
        QCOMPARE(Tile(*Form, n)->Transparent(), n != 5);
    }
    QVERIFY((Ticks(*Form) == TTicks{true, false, true, true}));

    // The pending choices are the user's and stay; the ticks are the file's.
    TControlState expected = controls;
    // Entries 8 to 10 are the check boxes, already compared through Ticks above. Copying their
    // present values takes them out of the comparison, so any other control that changed makes it
    // fail.
    const TControlState now = ControlState(*Form);
    expected.Checked[8] = now.Checked[8];
    expected.Checked[9] = now.Checked[9];
    expected.Checked[10] = now.Checked[10];
    QVERIFY(now == expected);
}

void TestOpen::openedFileIsProposedBySaveAs()
{
    Form->Files->Open(Fixture);
    QString proposed;
    // Returning false cancels the dialog, so the test reads the proposal and writes nothing.
    // value(0) gives an empty string if no file is proposed.
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        proposed = d->selectedFiles().value(0);
        return false;
    };
    Click(Form->Button2);
    QCOMPARE(proposed, Fixture);
}

// Nothing is lost on the way through the window: open, then save elsewhere, gives the file.
void TestOpen::openedMenuSavesTheSameBytes()
{
    Form->Files->Open(Fixture);
    // Covers the parts easiest to lose: fields filled without a closing zero, and the path slot 9
    // keeps although its kind does not use it.
    QCOMPARE(SaveAs(*Form, Dir->filePath(QStringLiteral("copy.rbm"))), FixtureBytes());
}

void TestOpen::subOptionsFollowTheOpenedSmcTick_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<TTicks>("ticks");
    // The length is passed because these strings contain zero bytes; without it the array would
    // end at the first one. The four ticks are SMC, icons, background, and whether the last two
    // are enabled.
    QTest::newRow("SMC off") << QByteArray("\0\0\0", 3) << TTicks{false, false, false, false};
    QTest::newRow("SMC with both") << QByteArray("\1\1\1", 3) << TTicks{true, true, true, true};
    // Greyed does not mean cleared: both sub-options keep the ticks the file gives them although
    // SMC is off.
    QTest::newRow("sub-options without SMC stay greyed")
        << QByteArray("\0\1\1", 3) << TTicks{false, true, true, false};
}

void TestOpen::subOptionsFollowTheOpenedSmcTick()
{
    QFETCH(QByteArray, options);
    QFETCH(TTicks, ticks);
    ClickIndicator(Form->CheckBox2); // ticked before, so that the file must untick it
    QByteArray bytes = FixtureBytes();
    bytes.replace(0, 3, options);
    QVERIFY(WriteFile(Fixture, bytes));
    // The click above is an unsaved change, so opening asks about it first; the answer here is
    // Discard.
    WatchMessageBoxes([&] { Form->Files->Open(Fixture); }, QMessageBox::Discard);
    QVERIFY((Ticks(*Form) == ticks));
}

void TestOpen::badFileShowsErrorAndChangesNothing_data()
{
    QTest::addColumn<TRoute>("route");
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<QString>("message");

    // Offset 6 is the kind byte of slot 4 (2 + 4). Every other byte stays valid, so the message
    // can only be about this one.
    QByteArray kind8 = FixtureBytes();
    kind8[6] = 8;
    QByteArray option2 = FixtureBytes();
    option2[1] = 2;
    // One byte short of the 372 a menu file has.
    QTest::newRow("short file, dropped")
        << TRoute::DropOnWindow << QByteArray(371, '\0') << "it has 371 bytes, a menu file has 372";
    QTest::newRow("kind 8, Ctrl+O")
        << TRoute::CtrlO << kind8 << "slot 4: unknown kind 8 at offset 6";
    QTest::newRow("option byte 2, argument")
        << TRoute::Direct << option2 << "FXE icons option: value 2 at offset 1, not 0 or 1";
    // Empty content means the file is never written, so opening it fails in the system with error
    // 2, "no such file or directory".
    QTest::newRow("no such file, dropped") << TRoute::DropOnWindow << QByteArray() << "(error 2)";
}

void TestOpen::badFileShowsErrorAndChangesNothing()
{
    QFETCH(TRoute, route);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    DesignSomething();
    const QString bad = Dir->filePath(QStringLiteral("bad.rbm"));
    if (!content.isEmpty())
        QVERIFY(WriteFile(bad, content));
    // A copy, not a reference: a reference would follow the form's menu and the comparison below
    // would always hold.
    const TBootMenu before = Form->Menu();
    const TControlState controls = ControlState(*Form);
    const QList<QImage> pictures = TilePictures(*Form);
    const QStringList tips = {Form->Image6->toolTip(), Form->Image1->toolTip()};

    const QList<TSeenBox> boxes = WatchMessageBoxes([&] {
        // A direct call has no event handler of the program around it, so Guarded turns the
        // failure into a message box here. On the other routes the program has to do that by
        // itself.
        if (route == TRoute::Direct) {
            // The start-up opens its argument through the standard error report.
            Guarded([&] { Form->Files->Open(bad); })();
        } else {
            Open(route, bad);
        }
    });

    // Exactly one box: the failure is neither swallowed nor reported twice.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().Title, QStringLiteral("ZIR eruvu"));
    QCOMPARE(boxes.first().Icon, QMessageBox::Critical);
    QCOMPARE(boxes.first().Parent, static_cast<QWidget *>(Form.get()));
    // A file that opened fine but holds no menu is named as such; a missing one cannot be opened.
    const QString start = content.isEmpty() ? QStringLiteral("Cannot open \"%1\": ")
                                            : QStringLiteral("\"%1\" is not a menu file: ");
    QVERIFY2(boxes.first().Text.startsWith(start.arg(bad)), qPrintable(boxes.first().Text));
    QVERIFY2(boxes.first().Text.contains(message), qPrintable(boxes.first().Text));

    QVERIFY(Form->Menu() == before);
    QVERIFY(ControlState(*Form) == controls);
    // Pictures are compared as well as data, since a tile could be redrawn although the menu
    // itself was left alone.
    const QList<QImage> after = TilePictures(*Form);
    for (int n = 0; n < 9; ++n)
        QVERIFY2(SamePixels(after[n], pictures[n]),
                 qPrintable(QStringLiteral("tile %1").arg(n + 1)));
    QCOMPARE((QStringList{Form->Image6->toolTip(), Form->Image1->toolTip()}), tips);

    // The next save is still a new file, not the one that failed to open.
    QString proposed = QStringLiteral("unset");
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        proposed = d->selectedFiles().value(0);
        return false;
    };
    Click(Form->Button2);
    QVERIFY2(!proposed.endsWith(QStringLiteral("bad.rbm")), qPrintable(proposed));
}

void TestOpen::cancelledOpenDialogChangesNothing()
{
    DesignSomething();
    const TBootMenu before = Form->Menu();
    // Shows that the dialog was really reached. Without it an unchanged menu would also pass if
    // Ctrl+O did nothing at all.
    bool ran = false;
    Form->Files->ExecuteOpenDialog = [&](QFileDialog *) {
        ran = true;
        return false;
    };
    QTest::keyClick(Form->Edit1, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(ran);
    QVERIFY(Form->Menu() == before);
}

// No dialog exists before the first Ctrl+O; that one is kept and proposes the file opened last.
void TestOpen::openDialogIsMadeOnceAndProposesTheOpenedFile()
{
    // Looked up among the children of the form, so a dialog made too early would be found here.
    QVERIFY(Form->findChildren<QFileDialog *>().isEmpty());
    QList<QFileDialog *> dialogs;
    QList<QStringList> proposed;
    const auto run = [&](bool accept) {
        // accept is copied because the function stays installed after run() has returned and its
        // parameter is gone. When it is false, AcceptDialogWith is not called and the dialog
        // counts as cancelled.
        Form->Files->ExecuteOpenDialog = [&, accept](QFileDialog *d) {
            dialogs.append(d);
            proposed.append(d->selectedFiles());
            return accept && AcceptDialogWith(d, Fixture);
        };
        QTest::keyClick(Form->Edit1, Qt::Key_O, Qt::ControlModifier);
    };
    // The first run opens the fixture, the next two cancel. The third shows that a cancelled
    // dialog does not lose the proposed file.
    run(true);
    QCOMPARE(Form->Menu().Slots[1].Kind, skFxe); // the fixture's centre slot
    run(false);
    run(false);
    QCOMPARE(dialogs.size(), 3);
    QVERIFY(dialogs.at(0));
    QCOMPARE(dialogs.at(1), dialogs.at(0));
    QCOMPARE(dialogs.at(2), dialogs.at(0));
    QCOMPARE(proposed.at(1), QStringList{Fixture});
    QCOMPARE(proposed.at(2), QStringList{Fixture});
    // Three runs must leave one dialog behind, not three.
    QCOMPARE(Form->findChildren<QFileDialog *>(), QList<QFileDialog *>{dialogs.at(0)});
}

void TestOpen::dragsOfOtherThingsAreNotTaken_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::newRow("two files") << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.rbm")),
                                              QUrl::fromLocalFile(QStringLiteral("/tmp/b.rbm"))};
    QTest::newRow("a web address")
        << QList<QUrl>{QUrl(QStringLiteral("https://example.org/menu.rbm"))};
    // An empty list makes the test send plain text instead of addresses.
    QTest::newRow("no files, only text") << QList<QUrl>{};
}

void TestOpen::dragsOfOtherThingsAreNotTaken()
{
    QFETCH(QList<QUrl>, urls);
    QMimeData data;
    if (urls.isEmpty())
        data.setText(QStringLiteral("plain text"));
    else
        data.setUrls(urls);
    // Only the enter event is sent, because a refused drag is never followed by a drop. Label5
    // takes no drops itself, so it is the window that refuses.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Form->Label5, &enter);
    QVERIFY(!enter.isAccepted());
}

void TestOpen::openDialogOffersTheMenuFileTypes()
{
    QStringList filters;
    // Both start with values other than the expected ones, so the checks fail if the dialog is
    // never run.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    Form->Files->ExecuteOpenDialog = [&](QFileDialog *d) {
        filters = d->nameFilters();
        mode = d->acceptMode();
        fileMode = d->fileMode();
        return false;
    };
    QTest::keyClick(Form->Edit1, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(filters, Form->SaveDialog1->Filter);
    QCOMPARE(filters, (QStringList{"RBM file (*.rbm)", "All files (*.*)"}));
    QCOMPARE(mode, QFileDialog::AcceptOpen);
    QCOMPARE(fileMode, QFileDialog::ExistingFile);
}

void TestOpen::tilesSayWhatTheyHold()
{
    // In slot order from slot 1: the centre first, then round the edge from the top,
    // anticlockwise.
    const QStringList places = {"centre", "top",         "upper left", "left",       "lower left",
                                "bottom", "lower right", "right",      "upper right"};
    for (int n = 1; n <= 9; ++n) {
        const QString text = QStringLiteral("Slot %1, %2: Nothing").arg(n).arg(places[n - 1]);
        QCOMPARE(Tile(*Form, n)->toolTip(), TileTip(n, text));
        QCOMPARE(AccessibleName(Tile(*Form, n)), text);
    }

    Click(Tile(*Form, 3));
    Click(Form->Image15);
    TypeInto(Form->Edit1, QStringLiteral("gp:\\gpmm\\game.fxe"));
    TypeInto(Form->Edit4, QStringLiteral("GAME"));
    Click(Form->Button1);
    const QString fxe =
        QStringLiteral("Slot 3, upper left: FXE from gp:\\gpmm\\game.fxe, named GAME");
    QCOMPARE(Tile(*Form, 3)->toolTip(), TileTip(3, fxe));
    // A screen reader reads the short name; the path is in the description.
    QCOMPARE(AccessibleName(Tile(*Form, 3)), QStringLiteral("Slot 3, upper left: FXE, GAME"));
    QCOMPARE(Tile(*Form, 3)->accessibleDescription(), fxe);
    // Changing slot 3 must leave the words of the other tiles alone.
    QCOMPARE(Tile(*Form, 1)->toolTip(), TileTip(1, QStringLiteral("Slot 1, centre: Nothing")));

    Click(Form->Image13);
    Click(Form->Button1);
    // A kind without a path is named alone: the path and name of the former FXE must be gone from
    // the tip.
    QCOMPARE(Tile(*Form, 3)->toolTip(), TileTip(3, QStringLiteral("Slot 3, upper left: Euro Fw")));

    // The changes to slot 3 are unsaved, so the question about them is answered with Discard.
    WatchMessageBoxes([&] { Form->Files->Open(Fixture); }, QMessageBox::Discard);
    QCOMPARE(
        Tile(*Form, 1)->toolTip(),
        TileTip(1, QStringLiteral("Slot 1, centre: FXE from gp:\\gpmm\\game.fxe, named GAME")));
    // A path that does not begin with gp:\ is told so, with or without a card.
    QCOMPARE(AccessibleName(Tile(*Form, 3)), QStringLiteral("Slot 3, upper left: RBM, SUBMENU1"));
    QCOMPARE(Tile(*Form, 3)->accessibleDescription(),
             QStringLiteral("Slot 3, upper left: RBM from %1, named SUBMENU1 Not on the card: it "
                            "does not begin with gp:\\.")
                 .arg(QString(32, u'm')));
    QCOMPARE(Tile(*Form, 8)->toolTip(), TileTip(8, QStringLiteral("Slot 8, right: Euro Fw")));
    // The slot still holds the path gp:\old\x, but Explorer does not use it, so the tip leaves it
    // out.
    QCOMPARE(Tile(*Form, 9)->toolTip(),
             TileTip(9, QStringLiteral("Slot 9, upper right: Explorer")));
}

void TestOpen::controlsHaveAccessibleNames()
{
    // A picture and the radio button of the same kind carry the same name, so a screen reader says
    // the same words whichever of them the user reaches.
    const QList<std::pair<QWidget *, QString>> expected = {
        {Form->Image15, "FXE from"},
        {Form->Image16, "BIN from"},
        {Form->Image12, "RBM from"},
        {Form->Image13, "Euro Fw"},
        {Form->Image11, "Pacrom"},
        {Form->Image10, "Yafl / Wind-ups"},
        {Form->Image14, "Explorer"},
        {Form->RadioButton6, "Nothing"},
        {Form->RadioButton1, "FXE from"},
        {Form->RadioButton7, "Explorer"},
        {Form->Edit1, "FXE path"},
        {Form->Edit4, "FXE name"},
        {Form->Edit2, "BIN path"},
        {Form->Edit5, "BIN name"},
        {Form->Edit3, "RBM path"},
        {Form->Edit6, "RBM name"},
        {Form->CheckBox2, "Initialize the SMC on boot (slow down the boot)"},
        {Form->CheckBox1, "Load icons from FXEs"},
        {Form->CheckBox3, "Load gp:\\gpetc\\boot.gif as background"},
        {Form->Button1, "Change"},
        {Form->Button2, "Save as"},
    };
    // Stops at the first wrong name and prints both texts, the found one and the expected one.
    for (const auto &[widget, name] : expected)
        QCOMPARE(AccessibleName(widget), name);
}

// Written out instead of QTEST_MAIN, which would create a plain QApplication: the tests need the
// program's own application class. Windows are made only later, in init(), when it exists.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestOpen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_open.moc"
