// The window with a memory card: choosing a target on the card from a path box, the warning
// signs over tiles whose target is not on it, the tooltips that name the card's folder, and the
// card that a menu on a FAT file system brings along.

#include "Ansi.h"
#include "CardCheck.h"
#include "CardPicker.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "SlotText.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QHelpEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QUndoStack>

using namespace WindowTest;

namespace {

// Looks the action up by object name among those the box itself carries and gives null when none
// has it. A renamed action shows up as the failed QVERIFY in choosingOnTheCardSetsTheBox.
QAction *ChooseAction(QLineEdit *box)
{
    for (QAction *action : box->actions()) {
        if (action->objectName() == QLatin1String("ChooseOnCard"))
            return action;
    }
    return nullptr;
}

// Any kind other than skFxe and skBin falls through to Edit3. ChangeSlot3 picks its option image
// with the same fallback, so the two have to stay in step.
QLineEdit *PathBox(const TForm1 &form, int kind)
{
    return kind == skFxe ? form.Edit1 : kind == skBin ? form.Edit2 : form.Edit3;
}

// What the dialogs of one choice were asked to show.
struct TShownDialog
{
    QString Name;
    QFileDialog::FileMode Mode;
    // Holds whichever list the recording hook wants to compare. Mostly that is the dialog's name
    // filters, but the second half of choosingOnTheCardSetsTheBox stores the selected files here.
    QStringList Filters;
    QString Folder;
};

// The tooltip as hovering shows it, and the lines it is drawn in: its label's text laid out at
// the label's width in the label's font, as the label draws it. A line wider than the label
// would be cut off: it is given as "(cut off)".
QStringList ShownTipLines(QWidget *widget)
{
    // Without a label there is nothing to lay out. The empty list makes the caller's "no tooltip
    // shown" check fail.
    QLabel *tip = ShowToolTip(widget);
    if (!tip)
        return {};
    QTextDocument document;
    document.setDefaultFont(tip->font());
    // A text document has a margin of its own by default, which would take width from the text and
    // wrap it earlier than the label does.
    document.setDocumentMargin(0);
    // Makes the same choice as a label whose format is left automatic: text that doesn't look like
    // rich text is taken literally, so backslashes and angle brackets stay as they are.
    if (tip->textFormat() == Qt::PlainText || !Qt::mightBeRichText(tip->text()))
        document.setPlainText(tip->text());
    else
        document.setHtml(tip->text());
    // The width left for text once the label's margin on both sides and its indent are taken off.
    // Lines are wrapped to it and measured against it.
    const int room = tip->contentsRect().width() - 2 * tip->margin() - tip->indent();
    document.setTextWidth(room);
    document.size(); // lays the text out, which is otherwise left until it is drawn
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << (line.naturalTextWidth() > room + 1
                          ? QStringLiteral("(cut off)")
                          : block.text().mid(line.textStart(), line.textLength()));
        }
    }
    // Hidden again so that this tooltip doesn't stay on the screen into the next row.
    QToolTip::hideText();
    return lines;
}

} // namespace

// The card, made by the test:
//   GPMM/Game.FXE, Café/Ünï.bin, Menus/Sub.rbm, games/ (a folder), gpetc/ (no boot.gif)
// and beside it outside.fxe, which is not on the card.
class TestCardWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choosingOnTheCardSetsTheBox_data();
    void choosingOnTheCardSetsTheBox();
    void choosingOnTheCardChecksTheKindAndNamesTheSlot_data();
    void choosingOnTheCardChecksTheKindAndNamesTheSlot();
    void refusedChoicesLeaveTheBox_data();
    void refusedChoicesLeaveTheBox();
    void keysInThePathBoxChooseOnTheCard_data();
    void keysInThePathBoxChooseOnTheCard();
    void asksForTheCardWhenNoneIsKnown_data();
    void asksForTheCardWhenNoneIsKnown();
    void tilesShowWhatIsNotOnTheCard_data();
    void tilesShowWhatIsNotOnTheCard();
    void signsFollowTheCardAndOpenedMenus();
    void backgroundTickTellsAMissingPicture_data();
    void backgroundTickTellsAMissingPicture();
    void aMenuOnAFatFileSystemBringsItsCard();
    void anRbmTileLeadsToItsSubMenu_data();
    void anRbmTileLeadsToItsSubMenu();
    void signsFollowUndoAndRedo();
    void goingDownAsksAboutUnsavedChanges_data();
    void goingDownAsksAboutUnsavedChanges();
    void anRbmTilesMenuOffersTheSubMenu_data();
    void anRbmTilesMenuOffersTheSubMenu();
    void tileTooltipsAreShortAndKeepPathsWhole_data();
    void tileTooltipsAreShortAndKeepPathsWhole();

private:
    // An empty relative path would leave a slash at the end, so a test that means the card's root
    // uses Card itself.
    QString OnCard(const QString &relative) const { return Card + QLatin1Char('/') + relative; }
    // Changes slot 3 to the kind with the path, as the user does.
    void ChangeSlot3(int kind, const QString &path);
    void SetUpSubMenuCase(int kind, const QString &path, bool card);

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
    QString Card; // canonical
    QList<TShownDialog> Shown;
};

// Qt Test runs this before each data row and cleanup after it, so every row gets a new window and
// a new card and no row sees what another did to them.
void TestCardWindow::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    // The scratch folder is resolved rather than the card folder, because canonicalPath gives an
    // empty string for a folder that doesn't exist yet. The resolved form matters because tests
    // compare it with the card's RootFolder and with tooltip text. A temporary folder reached
    // through a symbolic link would otherwise differ.
    Card = QDir(Dir->path()).canonicalPath() + QStringLiteral("/card");
    for (const char *file : {"GPMM/Game.FXE", "Café/Ünï.bin", "Menus/Sub.rbm"})
        QVERIFY(MakeFile(OnCard(QString::fromUtf8(file))));
    QVERIFY(MakeFile(Dir->filePath(QStringLiteral("outside.fxe"))));
    QVERIFY(QDir().mkpath(OnCard(QStringLiteral("games"))));
    // Stays empty, so that gp:\gpetc\boot.gif is missing unless a row of the background tick's
    // test makes it.
    QVERIFY(QDir().mkpath(OnCard(QStringLiteral("gpetc"))));
    Shown.clear();
    Form = ShowForm();
    // Answers "no FAT root" for every file, so that opening or saving a menu in a test can't bring
    // in a card from the machine's real file systems. aMenuOnAFatFileSystemBringsItsCard puts its
    // own answer here.
    Form->Cards->FatRootOf = [](const QString &) { return QString(); };
}

// The window goes first and the scratch folder second, so the folder isn't deleted under a window
// that still has it as its card.
void TestCardWindow::cleanup()
{
    CloseForm(Form);
    Dir.reset();
}

// Goes through the window the way a user would: the tile, the kind's option, the path box, then
// Button1. It returns only once the card marks are up to date, so callers can look at signs and
// tooltips straight away. A QVERIFY that fails in here leaves only this helper. The test is marked
// as failed but runs on.
void TestCardWindow::ChangeSlot3(int kind, const QString &path)
{
    Click(Tile(*Form, 3));
    Click(kind == skFxe ? Form->Image15 : kind == skBin ? Form->Image16 : Form->Image12);
    TypeInto(PathBox(*Form, kind), path);
    Click(Form->Button1);
    QVERIFY(WaitForCardMarks(*Form));
}

// A sub-menu on the card at Menus/Sub.rbm, the card known or not, and slot 3 changed to kind and
// path.
void TestCardWindow::SetUpSubMenuCase(int kind, const QString &path, bool card)
{
    TBootMenu sub;
    // The sub-menu fills slot 5 and leaves slot 3 empty, while the menu in the window has slot 3
    // filled and slot 5 empty. The tests tell from these two slots which menu is open.
    sub.Slots[5] = {skBin, "gp:\\sub.bin", "SubBin"};
    // Writes a real menu over the file of the same name that init made.
    WriteBootMenu(sub, OnCard(QStringLiteral("Menus/Sub.rbm")));
    if (card)
        Form->Cards->SetCard(TCard(Card));
    ChangeSlot3(kind, path);
}

void TestCardWindow::choosingOnTheCardSetsTheBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file"); // on the card
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("folder"); // where the dialog starts: the box's folder on the card

    // An untouched FXE box is expected to open the dialog in GPMM. The rows with an empty folder
    // expect the card's root.
    QTest::newRow("FXE") << int(skFxe) << "GPMM/Game.FXE"
                         << "gp:\\GPMM\\Game.FXE"
                         << "FXE files (*.fxe *.FXE)"
                         << "GPMM";
    QTest::newRow("BIN, Latin-1 letters")
        << int(skBin) << QString::fromUtf8("Café/Ünï.bin")
        << QString::fromUtf8("gp:\\Café\\Ünï.bin") << "BIN files (*.bin *.BIN)"
        << "";
    QTest::newRow("RBM") << int(skMenu) << "Menus/Sub.rbm"
                         << "gp:\\Menus\\Sub.rbm"
                         << "Menu files (*.rbm *.RBM)"
                         << "";
}

void TestCardWindow::choosingOnTheCardSetsTheBox()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QString, filter);
    QFETCH(QString, folder);
    Form->Cards->SetCard(TCard(Card));
    QLineEdit *box = PathBox(*Form, kind);
    QAction *choose = ChooseAction(box);
    QVERIFY(choose);
    QVERIFY2(choose->toolTip().contains(Card), qPrintable(choose->toolTip()));
    // The hook takes the place of running the dialog. It is handed the dialog fully set up,
    // records what the user would see, makes the selection and returns true for accepted or false
    // for cancelled. It captures the test's locals by reference, so it may be called only while
    // this function runs.
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        Shown.append({dialog->objectName(), dialog->fileMode(), dialog->nameFilters(),
                      dialog->directory().absolutePath()});
        dialog->selectFile(OnCard(file));
        return true;
    };

    // The choice is finished when trigger returns, so the box can be compared without waiting.
    choose->trigger();

    QCOMPARE(box->text(), text);
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Name, QStringLiteral("CardFileDialog"));
    QCOMPARE(Shown[0].Mode, QFileDialog::ExistingFile);
    // The filter of the box's own kind comes first, and the one for all files follows it.
    QCOMPARE(Shown[0].Filters, (QStringList{filter, "All files (*)"}));
    QCOMPARE(Shown[0].Folder, folder.isEmpty() ? Card : OnCard(folder));

    // Next time the dialog shows the chosen file.
    Shown.clear();
    // This time the hook selects nothing and only records what the dialog has preselected.
    // Returning false also shows that a cancelled dialog leaves the box as it was.
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        Shown.append({dialog->objectName(), dialog->fileMode(), dialog->selectedFiles(),
                      dialog->directory().absolutePath()});
        return false;
    };
    choose->trigger();
    QCOMPARE(box->text(), text);
    QCOMPARE(Shown.size(), 1);
    // Filters holds the selected files here. The path in the box, such as gp:\GPMM\Game.FXE, has
    // to lead back to the very file it came from.
    QCOMPARE(Shown[0].Filters, QStringList{OnCard(file)});
}

void TestCardWindow::keysInThePathBoxChooseOnTheCard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Three kinds with two keys each make six rows, named after the kind's caption and the key.
    for (int kind : {int(skFxe), int(skBin), int(skMenu)}) {
        const QString caption = KindCaption(TSlotKind(kind));
        QTest::newRow(qPrintable(caption + " Alt+Down"))
            << kind << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow(qPrintable(caption + " F4"))
            << kind << int(Qt::Key_F4) << int(Qt::NoModifier);
    }
}

// The card button inside a path box takes no focus; the box itself has keys for it, which work
// while the box has the focus and nowhere else.
void TestCardWindow::keysInThePathBoxChooseOnTheCard()
{
    QFETCH(int, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Form->Cards->SetCard(TCard(Card));
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        Shown.append({dialog->objectName(), dialog->fileMode(), dialog->nameFilters(), {}});
        // The same RBM file is picked for every box. The box takes it even when its own kind is
        // FXE or BIN, so the kind shows in the filters and not in which file is accepted.
        dialog->selectFile(OnCard(QStringLiteral("Menus/Sub.rbm")));
        return true;
    };
    QLineEdit *box = PathBox(*Form, kind);

    // In a name box the key does nothing.
    Form->Edit4->setFocus();
    // Focus arrives through the event loop, so it is waited for. A key sent too early would prove
    // nothing about the box it was meant for.
    QTRY_VERIFY(Form->Edit4->hasFocus());
    QTest::keyClick(Form->Edit4, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // An empty list means that no dialog ran, since the hook records each one.
    QVERIFY(Shown.isEmpty());

    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(Shown.size(), 1);
    QCOMPARE(Shown[0].Name, QStringLiteral("CardFileDialog"));
    // Only the first filter is compared, as that is the one that depends on the kind.
    QCOMPARE(Shown[0].Filters.value(0), CardFileTypes(TSlotKind(kind)).value(0));
    QCOMPARE(box->text(), QStringLiteral("gp:\\Menus\\Sub.rbm"));
    // The focus has to be back in the box after the dialog, so that keyboard users can carry on
    // from there.
    QVERIFY(box->hasFocus());
}

void TestCardWindow::choosingOnTheCardChecksTheKindAndNamesTheSlot_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");  // on the card
    QTest::addColumn<QString>("typed"); // in the name box before the choice
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("name"); // as Change stores it

    // An empty name box is filled from the file name without its folder and extension, so
    // GPMM/Game.FXE gives Game.
    QTest::newRow("FXE, empty name")
        << int(skFxe) << "GPMM/Game.FXE"
        << "" << QByteArray("gp:\\GPMM\\Game.FXE") << QByteArray("Game");
    // A slot stores one byte per character: é is E9, Ü is DC and ï is EF. A hex escape in C++ runs
    // on for as long as hex digits follow. These end where they should because the next character
    // is a backslash, an n, a dot or the closing quote.
    QTest::newRow("BIN, Latin-1 letters")
        << int(skBin) << QString::fromUtf8("Café/Ünï.bin") << ""
        << QByteArray("gp:\\Caf\xE9\\\xDCn\xEF.bin") << QByteArray("\xDCn\xEF");
    QTest::newRow("RBM, a typed name stays")
        << int(skMenu) << "Menus/Sub.rbm"
        << "Mine" << QByteArray("gp:\\Menus\\Sub.rbm") << QByteArray("Mine");
    // "Tetris Deluxe" is cut to its first eight characters, and the space counts as one of them:
    // "Tetris D". The path has 26 characters and is stored whole.
    QTest::newRow("long name fitted")
        << int(skFxe) << "GPMM/Tetris Deluxe.fxe"
        << "" << QByteArray("gp:\\GPMM\\Tetris Deluxe.fxe") << QByteArray("Tetris D");
}

// The option of the box's kind is checked, so that Change stores the choice even when another
// kind was checked before.
void TestCardWindow::choosingOnTheCardChecksTheKindAndNamesTheSlot()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);
    // Needed for the Tetris row, whose file init doesn't make.
    QVERIFY(MakeFile(OnCard(file)));
    Form->Cards->SetCard(TCard(Card));
    Click(Tile(*Form, 3));
    Click(Form->Image14); // Explorer, which takes no path
    // Makes sure that another option really is checked beforehand. Otherwise the later check of
    // the kind's option could pass without the choice having done anything.
    QVERIFY(Form->RadioButton7->isChecked());
    QLineEdit *nameBox = kind == skFxe ? Form->Edit4 : kind == skBin ? Form->Edit5 : Form->Edit6;
    // Set before the choice, because the choice looks at what is there: an empty box gets a name
    // and a filled one keeps its own.
    nameBox->setText(typed);
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        dialog->selectFile(OnCard(file));
        return true;
    };

    ChooseAction(PathBox(*Form, kind))->trigger();

    QRadioButton *option = kind == skFxe   ? Form->RadioButton1
                           : kind == skBin ? Form->RadioButton2
                                           : Form->RadioButton8;
    QVERIFY(option->isChecked());
    QVERIFY(!Form->RadioButton7->isChecked());
    // Button1 stores the boxes in slot 3. The comparisons below therefore see the bytes of the
    // slot, after conversion and fitting, and not the text of the boxes.
    Click(Form->Button1);
    const TMenuSlot &slot = Form->Menu().Slots[3];
    QCOMPARE(int(slot.Kind), kind);
    QCOMPARE(slot.Path, path);
    QCOMPARE(slot.Name, name);
}

void TestCardWindow::refusedChoicesLeaveTheBox_data()
{
    QTest::addColumn<QString>("file"); // relative to the scratch folder
    QTest::addColumn<QString>("reason");

    // A game from outside is copied onto the card first; anything else outside is refused.
    QTest::newRow("outside the card, not a game") << "outside.txt"
                                                  << "is not on the card";
    QTest::newRow("longer than 32") << "card/GPMM/abcdefghijklmnopqrst.fxe"
                                    << "has 33 characters; a slot holds at most 32";
    // Windows-1252 has no capital omega, so the path can't be written in the slot's bytes. The
    // message has to name the character by its code point.
    QTest::newRow("beyond Windows-1252") << QString::fromUtf8("card/Ωmega.fxe") << "U+03A9";
}

void TestCardWindow::refusedChoicesLeaveTheBox()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    // The file really exists in each row, so a refusal can't come from the file being absent.
    QVERIFY(MakeFile(Dir->filePath(file)));
    Form->Cards->SetCard(TCard(Card));
    // A text that no row's file would produce, so that any change to the box is noticed.
    TypeInto(Form->Edit1, QStringLiteral("gp:\\gpmm\\old.fxe"));
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        dialog->selectFile(Dir->filePath(file));
        return true;
    };

    // The message box is modal and would hold up trigger. WatchMessageBoxes runs the call, deals
    // with the boxes that come up and hands back what they showed.
    const QList<TSeenBox> boxes = WatchMessageBoxes([&] { ChooseAction(Form->Edit1)->trigger(); });

    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\gpmm\\old.fxe"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Title, QStringLiteral("ZIR eruvu"));
    QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
    QVERIFY2(boxes[0].Text.contains(reason), qPrintable(boxes[0].Text));
}

void TestCardWindow::asksForTheCardWhenNoneIsKnown_data()
{
    QTest::addColumn<bool>("chooseFolder");
    QTest::newRow("folder chosen") << true;
    QTest::newRow("folder dialog cancelled") << false;
}

void TestCardWindow::asksForTheCardWhenNoneIsKnown()
{
    QFETCH(bool, chooseFolder);
    // Nothing has set a card in this test, and the FatRootOf from init supplies none. The window
    // therefore has to ask for the folder before it can offer files.
    QVERIFY(!Form->Cards->Card().IsKnown());
    QVERIFY(ChooseAction(Form->Edit2)->toolTip().contains(QStringLiteral("asks first")));
    // One hook serves both dialogs and tells them apart by file mode: the one that asks for the
    // card's folder is in Directory mode, the other picks the file.
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        Shown.append({dialog->objectName(), dialog->fileMode(), {}, {}});
        if (dialog->fileMode() == QFileDialog::Directory) {
            // The folder is selected even in the row that then cancels. This shows that a
            // selection counts only when the dialog is accepted.
            dialog->selectFile(Card);
            return chooseFolder;
        }
        dialog->selectFile(OnCard(QString::fromUtf8("Café/Ünï.bin")));
        return true;
    };

    ChooseAction(Form->Edit2)->trigger();

    if (chooseFolder) {
        // The order matters: the folder dialog first, then the file dialog, both from a single
        // trigger.
        QCOMPARE(Shown.size(), 2);
        QCOMPARE(Shown[0].Name, QStringLiteral("CardFolderDialog"));
        QCOMPARE(Shown[1].Name, QStringLiteral("CardFileDialog"));
        QCOMPARE(Form->Cards->Card().RootFolder(), Card);
        QCOMPARE(Form->Edit2->text(), QString::fromUtf8("gp:\\Café\\Ünï.bin"));
        // The choice was made in Edit2, yet the action of Edit1 names the card too: a card belongs
        // to the window and not to one box.
        QVERIFY(ChooseAction(Form->Edit1)->toolTip().contains(Card));
    } else {
        // After a cancelled folder dialog the file dialog doesn't appear, no card is known and the
        // box keeps its starting text.
        QCOMPARE(Shown.size(), 1);
        QVERIFY(!Form->Cards->Card().IsKnown());
        QCOMPARE(Form->Edit2->text(), QStringLiteral("gp:\\"));
    }
}

void TestCardWindow::tileTooltipsAreShortAndKeepPathsWhole_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("card");

    QTest::newRow("nothing") << int(skNothing) << ""
                             << "" << false;
    QTest::newRow("no card, no name") << int(skFxe) << "gp:\\gpmm\\game.fxe"
                                      << "" << false;
    // The spaces in this path are places where the layout may wrap. The test allows that and
    // objects only to a break right after "gp:", to lost words and to a fourth line.
    QTest::newRow("longest path and name")
        << int(skFxe) << "gp:\\gpmm\\a very long name of a game.fxe"
        << "LONGNAME" << false;
    QTest::newRow("not gp:\\, no card") << int(skBin) << "c:\\games\\x.bin"
                                        << "X" << false;
    QTest::newRow("present on the card") << int(skFxe) << "gp:\\gpmm\\GAME.fxe"
                                         << "GAME" << true;
    // The folders on the way are missing as well as the file.
    QTest::newRow("missing on the card") << int(skBin) << "gp:\\gpmm\\gone\\deeper\\gone.bin"
                                         << "GONE" << true;
    QTest::newRow("a folder on the card") << int(skMenu) << "gp:\\games"
                                          << "SUB" << true;
}

// However much a tile has to tell, its tooltip is drawn in three lines at most, and a path in
// it is never broken after "gp:".
void TestCardWindow::tileTooltipsAreShortAndKeepPathsWhole()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(bool, card);
    if (card)
        Form->Cards->SetCard(TCard(Card));
    // Puts the slot straight into the menu. ChangeSlot3 couldn't do this for the "nothing" row, as
    // it treats every kind other than FXE and BIN as a menu.
    Form->Editor->PasteSlot(3, {TSlotKind(kind), ToAnsi(path), ToAnsi(name)});
    QVERIFY(WaitForCardMarks(*Form));
    TImage *tile = Tile(*Form, 3);
    // Checks the tooltip's text first. What follows is about how that text is drawn.
    QVERIFY(tile->toolTip().contains(DescribeSlot(3, Form->Menu().Slots[3])));
    const QStringList lines = ShownTipLines(tile);
    QVERIFY2(!lines.isEmpty(), "no tooltip shown, or it shows nothing");
    const QString shown = lines.join(QStringLiteral(" | "));
    QVERIFY2(lines.size() <= 3, qPrintable(shown));
    for (const QString &line : lines) {
        // The two checks cover both sides of a break inside "gp:\": the upper line would end in
        // "gp:" and the lower one would begin with the backslash.
        QVERIFY2(!line.trimmed().endsWith(QStringLiteral("gp:")), qPrintable(shown));
        QVERIFY2(!line.trimmed().startsWith(u'\\'), qPrintable(shown));
    }
    // Nothing of the text is lost to the short lines.
    QString joined = lines.join(u' ');
    // A line break inside a text block is held as a line separator character. As a space it parts
    // words like any other gap.
    joined.replace(QChar::LineSeparator, u' ');
    // Each word of the tooltip has to turn up unbroken in the drawn lines. A word split over two
    // lines has a space in it after joining and isn't found, and neither is one from a line given
    // as "(cut off)". A path without spaces therefore has to lie whole on one line.
    for (const QString &word : tile->toolTip().split(QRegularExpression(QStringLiteral("\\s+"))))
        QVERIFY2(joined.contains(word), qPrintable(word + QStringLiteral(" in ") + shown));
}

void TestCardWindow::tilesShowWhatIsNotOnTheCard_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<QString>("words");

    // Letter case doesn't matter when the file is looked up, but the text names the file as it is
    // spelled on the card: gp:\gpmm\GAME.fxe is reported as GPMM/Game.FXE.
    QTest::newRow("present, other case") << int(skFxe) << "gp:\\gpmm\\GAME.fxe" << false
                                         << "Present on the card as <card>/GPMM/Game.FXE.";
    QTest::newRow("missing") << int(skBin) << "gp:\\gpmm\\gone.bin" << true
                             << "Missing on the card.";
    QTest::newRow("a folder") << int(skMenu) << "gp:\\games" << true
                              << "A folder on the card, not a file.";
    QTest::newRow("not gp:\\") << int(skFxe) << "c:\\game.fxe" << true
                               << "Not on the card: it does not begin with gp:\\.";
}

void TestCardWindow::tilesShowWhatIsNotOnTheCard()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(bool, sign);
    QFETCH(QString, words);
    Form->Cards->SetCard(TCard(Card));

    ChangeSlot3(kind, path);

    TImage *tile = Tile(*Form, 3);
    QCOMPARE(tile->Warning(), sign);
    const QString expected = words.replace(QStringLiteral("<card>"), Card) +
                             QStringLiteral(" gp:\\ stands for ") + Card + u'.';
    const QString slot = DescribeSlot(3, Form->Menu().Slots[3]);
    // The tooltip may go on with what else the tile offers.
    QVERIFY2(tile->toolTip().startsWith(slot + u'\n' + expected), qPrintable(tile->toolTip()));
    const QString name = ShortSlotName(3, Form->Menu().Slots[3]);
    QCOMPARE(tile->accessibleName(), name);
    // The same two parts as in the tooltip, but joined by a space where the tooltip has a line
    // break.
    QCOMPARE(tile->accessibleDescription(), slot + u' ' + expected);
    // These slots are empty, so a sign on one of them would mean that the mark for slot 3 had
    // spread.
    for (int n : {1, 2, 4, 9})
        QVERIFY(!Tile(*Form, n)->Warning());
    // The sign lies over the tile; the tile's own picture is the kind's, as without a card.
    const QImage withCard = tile->Picture();
    // A default TCard stands for no card. Setting it takes the card away again, and the marks have
    // to be worked out anew before the tile is compared.
    Form->Cards->SetCard(TCard());
    QVERIFY(WaitForCardMarks(*Form));
    QCOMPARE(tile->Picture(), withCard);
    // A path outside gp:\ is wrong on any card: its sign and reason stay without one.
    if (path.startsWith(QStringLiteral("gp:\\"))) {
        QVERIFY(!tile->Warning());
        QCOMPARE(tile->accessibleName(), name);
        QCOMPARE(tile->accessibleDescription(), slot);
        // Only the first line is compared, since the lines after it may tell what else the tile
        // offers.
        QCOMPARE(tile->toolTip().section(u'\n', 0, 0), slot);
        QVERIFY(!tile->toolTip().contains(QStringLiteral("card")));
    } else {
        QVERIFY(tile->Warning());
        QCOMPARE(tile->accessibleName(), name);
        QCOMPARE(tile->accessibleDescription(), slot + u' ' + words);
        // The line break at the end of the expected text means that more has to follow the reason,
        // even without a card.
        QVERIFY2(tile->toolTip().startsWith(slot + u'\n' + words + u'\n'),
                 qPrintable(tile->toolTip()));
        QVERIFY(!tile->toolTip().contains(QStringLiteral("stands for")));
    }
}

void TestCardWindow::signsFollowTheCardAndOpenedMenus()
{
    // No card is known yet, so the missing file brings neither a sign nor any word about a card.
    ChangeSlot3(skFxe, QStringLiteral("gp:\\gpmm\\gone.fxe"));
    const QString plain = Tile(*Form, 3)->toolTip();
    QVERIFY(!Tile(*Form, 3)->Warning());
    QCOMPARE(plain.section(u'\n', 0, 0),
             QStringLiteral("Slot 3, upper left: FXE from gp:\\gpmm\\gone.fxe"));
    QVERIFY(!plain.contains(QStringLiteral("card")));

    Form->Cards->SetCard(TCard(Card));

    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(Tile(*Form, 3)->Warning());

    ChangeSlot3(skFxe, QStringLiteral("gp:\\GPMM\\Game.FXE"));
    QVERIFY(!Tile(*Form, 3)->Warning());
    ChangeSlot3(skFxe, QStringLiteral("gp:\\gpmm\\gone.fxe"));
    QVERIFY(Tile(*Form, 3)->Warning());
    Click(Form->Image11); // Pacrom keeps the old path, which nothing boots
    Click(Form->Button1);
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(!Tile(*Form, 3)->Warning());
    QCOMPARE(Tile(*Form, 3)->accessibleName(), QStringLiteral("Slot 3, upper left: Pacrom"));

    // An opened menu's tiles are checked against the card at once.
    TBootMenu menu;
    // init made Menus/Sub.rbm on the card, so slot 2 is found there despite its lower case.
    // Nothing on the card matches slot 7.
    menu.Slots[2] = {skMenu, "gp:\\menus\\sub.rbm", "Sub"};
    menu.Slots[7] = {skBin, "gp:\\nowhere.bin", "None"};
    const QString file = Dir->filePath(QStringLiteral("opened.rbm"));
    WriteBootMenu(menu, file);
    // The changes above are discarded when the window asks.
    WatchMessageBoxes([&] { Form->Files->Open(file); }, QMessageBox::Discard);
    QVERIFY(WaitForCardMarks(*Form));
    for (int n = 1; n <= SlotCount; ++n)
        QCOMPARE(Tile(*Form, n)->Warning(), n == 7);

    // The card that comes later checks what is there already, and another card checks anew.
    QTemporaryDir other;
    // The second card holds just the file that the first one lacked, so the signs have to change
    // places: slot 2 gains one and slot 7 loses it.
    QVERIFY(MakeFile(other.filePath(QStringLiteral("NOWHERE.BIN"))));
    Form->Cards->SetCard(TCard(other.path()));
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(Tile(*Form, 2)->Warning());
    QVERIFY(!Tile(*Form, 7)->Warning());
    // SetCard was given the plain path, but the tooltip names the resolved one.
    QVERIFY(Tile(*Form, 7)->toolTip().contains(QDir(other.path()).canonicalPath()));
}

void TestCardWindow::backgroundTickTellsAMissingPicture_data()
{
    QTest::addColumn<QString>("picture"); // made on the card, "" for none
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("tooltip");

    const QString missing = "gp:\\gpetc\\boot.gif is missing on the card. gp:\\ stands for <card>.";
    QTest::newRow("ticked, missing") << "" << true << true << missing;
    // The slash at the end tells the test to make a folder of this name instead of a file.
    QTest::newRow("ticked, a folder")
        << "gpetc/boot.gif/" << true << true
        << "gp:\\gpetc\\boot.gif is a folder on the card, not a file. gp:\\ stands for <card>.";
    QTest::newRow("ticked, present in other case") << "gpetc/Boot.GIF" << true << true << "";
    QTest::newRow("not ticked, missing") << "" << false << true << "";
    QTest::newRow("ticked, no card") << "" << true << false << "";
}

void TestCardWindow::backgroundTickTellsAMissingPicture()
{
    QFETCH(QString, picture);
    QFETCH(bool, ticked);
    QFETCH(bool, card);
    QFETCH(QString, tooltip);
    // The picture is made before the card is set, so it is already there when the card is first
    // looked at.
    if (picture.endsWith(u'/'))
        QVERIFY(QDir().mkpath(OnCard(picture)));
    else if (!picture.isEmpty())
        QVERIFY(MakeFile(OnCard(picture)));
    if (card)
        Form->Cards->SetCard(TCard(Card));

    // Clicked in every row, the unticked one included. That row shows that CheckBox2 alone brings
    // no tooltip about the picture.
    ClickIndicator(Form->CheckBox2);
    if (ticked)
        ClickIndicator(Form->CheckBox3);
    QVERIFY(WaitForCardMarks(*Form));

    QCOMPARE(Form->CheckBox3->isChecked(), ticked);
    // This replace changes tooltip in place. An empty text stays empty, so the branch below still
    // runs only for rows that expect a message.
    QCOMPARE(Form->CheckBox3->toolTip(), tooltip.replace(QStringLiteral("<card>"), Card));
    if (!tooltip.isEmpty()) {
        ClickIndicator(Form->CheckBox3); // unticked: nothing to tell
        QVERIFY(WaitForCardMarks(*Form));
        QCOMPARE(Form->CheckBox3->toolTip(), QString());
    }
}

void TestCardWindow::aMenuOnAFatFileSystemBringsItsCard()
{
    TBootMenu menu;
    menu.Slots[1] = {skFxe, "gp:\\gpmm\\game.fxe", "Game"};
    menu.Slots[4] = {skFxe, "gp:\\gpmm\\gone.fxe", "Gone"};
    const QString onCard = OnCard(QStringLiteral("Menus/menu.rbm"));
    // The same menu lies beside the card folder as well, so the two openings differ only in where
    // the file is.
    const QString elsewhere = Dir->filePath(QStringLiteral("menu.rbm"));
    WriteBootMenu(menu, onCard);
    WriteBootMenu(menu, elsewhere);
    QStringList asked;
    // Stands in for the file system query and notes each file it is asked about. The slash in the
    // comparison keeps a neighbouring folder whose name merely begins like the card's from
    // counting as the card.
    Form->Cards->FatRootOf = [&](const QString &file) {
        asked << file;
        return file.startsWith(Card + u'/') ? Card : QString();
    };

    Form->Files->Open(elsewhere);

    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(!Form->Cards->Card().IsKnown());
    // Slot 4 names a missing file, but without a card there is nothing to miss it on.
    QVERIFY(!Tile(*Form, 4)->Warning());

    Form->Files->Open(onCard);

    QVERIFY(WaitForCardMarks(*Form));
    // One question for each opened file, in the order of opening.
    QCOMPARE(asked, (QStringList{elsewhere, onCard}));
    QCOMPARE(Form->Cards->Card().RootFolder(), Card);
    QVERIFY(!Tile(*Form, 1)->Warning());
    QVERIFY(Tile(*Form, 4)->Warning());
    QVERIFY(Tile(*Form, 4)->toolTip().contains(QStringLiteral("gp:\\ stands for ") + Card));

    // A menu saved elsewhere keeps the card; saved on another card, it brings that one.
    SaveAs(*Form, Dir->filePath(QStringLiteral("copy.rbm")));
    QVERIFY(WaitForCardMarks(*Form));
    QCOMPARE(Form->Cards->Card().RootFolder(), Card);
    QTemporaryDir other;
    Form->Cards->FatRootOf = [&](const QString &) { return other.path(); };
    SaveAs(*Form, other.filePath(QStringLiteral("copy.rbm")));
    QVERIFY(WaitForCardMarks(*Form));
    QCOMPARE(Form->Cards->Card().RootFolder(), QDir(other.path()).canonicalPath());
    // The other card holds only the saved copy, so the game in slot 1, present on the first card,
    // is now missing.
    QVERIFY(Tile(*Form, 1)->Warning());
}

void TestCardWindow::anRbmTileLeadsToItsSubMenu_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("card");
    QTest::addColumn<QString>("file"); // on the card; "" for none

    // The path differs from the file in letter case, and the result has to be the file's own
    // spelling.
    QTest::newRow("RBM on the card")
        << int(skMenu) << "gp:\\MENUS\\sub.RBM" << true << "Menus/Sub.rbm";
    QTest::newRow("RBM missing") << int(skMenu) << "gp:\\menus\\none.rbm" << true << "";
    QTest::newRow("RBM naming a folder") << int(skMenu) << "gp:\\menus" << true << "";
    // The file is there but isn't a menu: being present on the card is not enough for a tile to
    // lead anywhere.
    QTest::newRow("FXE on the card") << int(skFxe) << "gp:\\gpmm\\game.fxe" << true << "";
    QTest::newRow("no card") << int(skMenu) << "gp:\\menus\\sub.rbm" << false << "";
}

void TestCardWindow::anRbmTileLeadsToItsSubMenu()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(bool, card);
    QFETCH(QString, file);
    SetUpSubMenuCase(kind, path, card);

    QCOMPARE(Form->Cards->SubMenuFile(3), file.isEmpty() ? QString() : OnCard(file));
    // The change above is unsaved: the question is answered with Discard.
    WatchMessageBoxes([&] { Form->Cards->OpenSubMenu(3); }, QMessageBox::Discard);
    QVERIFY(WaitForCardMarks(*Form));

    if (file.isEmpty()) {
        QCOMPARE(Form->Menu().Slots[3].Path, ToAnsi(path));
        QCOMPARE(Form->Menu().Slots[5], TMenuSlot{});
    } else {
        // An empty slot 3 and a filled slot 5 mean that the sub-menu has replaced the menu in the
        // window.
        QCOMPARE(Form->Menu().Slots[3], TMenuSlot{});
        QCOMPARE(Form->Menu().Slots[5], (TMenuSlot{skBin, "gp:\\sub.bin", "SubBin"}));
        QVERIFY(Tile(*Form, 5)->Warning()); // gp:\sub.bin is not on the card
    }
}

void TestCardWindow::signsFollowUndoAndRedo()
{
    Form->Cards->SetCard(TCard(Card));
    QUndoStack *steps = Form->Editor->UndoStack();
    ChangeSlot3(skFxe, QStringLiteral("gp:\\gpmm\\gone.fxe"));
    QVERIFY(Tile(*Form, 3)->Warning());

    // Undo changes the slot without any click on the tile, and the sign has to follow all the
    // same.
    steps->undo();

    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(!Tile(*Form, 3)->Warning());
    QCOMPARE(Tile(*Form, 3)->accessibleName(), QStringLiteral("Slot 3, upper left: Nothing"));
    steps->redo();
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(Tile(*Form, 3)->Warning());
    QVERIFY(Tile(*Form, 3)->toolTip().contains(QStringLiteral("Missing on the card.")));

    // The background tick's tooltip follows an undone tick, too.
    ClickIndicator(Form->CheckBox2);
    ClickIndicator(Form->CheckBox3);
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(Form->CheckBox3->toolTip().contains(QStringLiteral("missing on the card")));
    // A single undo takes back the tick of CheckBox3, and its tooltip goes with it. The redo
    // brings both back.
    steps->undo();
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(!Form->CheckBox3->isChecked());
    QCOMPARE(Form->CheckBox3->toolTip(), QString());
    steps->redo();
    QVERIFY(WaitForCardMarks(*Form));
    QVERIFY(Form->CheckBox3->toolTip().contains(QStringLiteral("missing on the card")));
}

void TestCardWindow::goingDownAsksAboutUnsavedChanges_data()
{
    // The standard button is carried as an int in the table and turned back into one when the
    // question is answered.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestCardWindow::goingDownAsksAboutUnsavedChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    TBootMenu sub;
    sub.Slots[5] = {skBin, "gp:\\sub.bin", "SubBin"};
    WriteBootMenu(sub, OnCard(QStringLiteral("Menus/Sub.rbm")));
    Form->Cards->SetCard(TCard(Card));
    ChangeSlot3(skMenu, QStringLiteral("gp:\\menus\\sub.rbm"));
    QVERIFY(Form->Editor->IsModified());

    const QList<TSeenBox> boxes = WatchMessageBoxes([&] { Form->Cards->OpenSubMenu(3); },
                                                    QMessageBox::StandardButton(answer));

    QCOMPARE(boxes.size(), 1);
    // The menu in the window has never been saved, hence "Untitled". The sub-menu is named as on
    // the card, Sub.rbm, although the path was typed as sub.rbm.
    QCOMPARE(boxes[0].Text, QStringLiteral("Save changes to Untitled before opening Sub.rbm?"));
    QCOMPARE(Form->Menu().Slots[5].Kind, opened ? skBin : skNothing);
    // After Cancel the menu in the window is untouched: slot 3 still holds the RBM, slot 5 is
    // empty and there is still no current file.
    QCOMPARE(Form->Menu().Slots[3].Kind, opened ? skNothing : skMenu);
    QCOMPARE(Form->Editor->CurrentFile(),
             opened ? OnCard(QStringLiteral("Menus/Sub.rbm")) : QString());

    // Nothing unsaved: no question.
    if (opened) {
        QVERIFY(!Form->Editor->IsModified());
        // Slot 5 of the menu now open holds a BIN and the menu has no changes, so the call has to
        // pass without a box.
        QCOMPARE(WatchMessageBoxes([&] { Form->Cards->OpenSubMenu(5); }).size(), 0);
    }
}

void TestCardWindow::anRbmTilesMenuOffersTheSubMenu_data()
{
    // Shares the rows, so the columns fetched below have to keep the names given there.
    anRbmTileLeadsToItsSubMenu_data();
}

// A right click on the tile: "Open sub-menu" is there exactly when the sub-menu is, and opens
// it.
void TestCardWindow::anRbmTilesMenuOffersTheSubMenu()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(bool, card);
    QFETCH(QString, file);
    SetUpSubMenuCase(kind, path, card);

    TImage *tile = Tile(*Form, 3);
    QContextMenuEvent event(QContextMenuEvent::Mouse, tile->rect().center(),
                            tile->mapToGlobal(tile->rect().center()));
    // The event is sent straight to the tile, with its position in the tile and on the screen.
    // sendEvent has to return while the menu is still open, because the test then looks for it
    // among the tile's children.
    QApplication::sendEvent(tile, &event);
    auto *menu = tile->findChild<QMenu *>(QStringLiteral("TileMenu"));
    QVERIFY(menu);
    QAction *open = nullptr;
    for (QAction *action : menu->actions()) {
        // The ampersand that marks the shortcut letter is part of an action's text and has to be
        // matched too.
        if (action->text() == QLatin1String("&Open sub-menu"))
            open = action;
    }
    // Compared as two truth values, so the entry fails the test both when it is missing and when
    // it is there without a sub-menu to open.
    QCOMPARE(open != nullptr, !file.isEmpty());
    if (open) {
        // The change above is unsaved: the question is answered with Discard.
        WatchMessageBoxes([&] { open->trigger(); }, QMessageBox::Discard);
        QCOMPARE(Form->Menu().Slots[5].Kind, skBin);
    }
    // An open popup would stay in the way of the next row, and rows without the entry have nothing
    // else that closes it.
    menu->close();
}

// The application object of the program, which shows the error report.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestCardWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cardwindow.moc"
