// Games from elsewhere dropped on a tile, or chosen with a path box's picker, are copied onto a
// real FAT card (an mkfs.vfat image mounted through fusefat) before the slot takes them. Every row
// ends in the card's files, the bytes copied and the bytes of the menu that "Save as" writes.

#include "CardCopies.h"
#include "CardCopy.h"
#include "FatCard.h"
#include "FixtureFiles.h"
#include "MenuEditor.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace WindowTest;

namespace {

// Equal seeds give equal bytes, so a failing run can be repeated. The generator fills size / 4
// words of four bytes; compare a copy with the array returned here, not with the result of a
// second call.
QByteArray RandomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// A file that cannot be opened gives a marker text, not an empty array, so a missing copy can't
// pass for an empty one in a comparison.
QByteArray ReadFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList AllEntriesOf(const QString &folder)
{
    // Hidden and system entries are listed too, so a leftover of a broken-off copy shows up
    // whatever its name.
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    // Sorted by character code, capitals first: GAME~1.FXE comes before game.fxe, and the expected
    // lists are written in that order.
    entries.sort();
    return entries;
}

// Slot n's kind, path and name in a menu file's bytes.
QByteArray SlotBytes(const QByteArray &menu, int n)
{
    // The menu holds nine kinds from byte 3, nine paths of 32 bytes from byte 12 and nine names of
    // 8 bytes from byte 300. Slot 2 is byte 4, bytes 44 to 75 and bytes 308 to 315. The three
    // parts joined are 41 bytes long.
    return menu.mid(2 + n, 1) + menu.mid(12 + 32 * (n - 1), 32) + menu.mid(300 + 8 * (n - 1), 8);
}

// Builds what SlotBytes returns for a program's slot: kind 1, the path filled up with zeros to 32
// bytes, and the name cut or filled up to 8. "A very long game na" becomes "A very l".
QByteArray FxeSlotBytes(const QByteArray &path, const QByteArray &name)
{
    QByteArray fields = "\x01" + path;
    fields.resize(33, '\0');
    QByteArray shown = name;
    shown.resize(8, '\0');
    return fields + shown;
}

// What is on the card before a row runs.
enum class TBefore
{
    // GPMM is there all the same, made by the test, but empty.
    Nothing,
    SameFile,  // GPMM/game.fxe with the source's bytes
    OtherFile, // GPMM/game.fxe with other bytes
};

} // namespace

// Lets the enum be a column of test data. The macro specialises a template of Qt, so it stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(TBefore)

class TestCardCopies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dropCopiesOntoTheCard_data();
    void dropCopiesOntoTheCard();
    void cancelMidCopyLeavesNothing();
    void severalFilesFillSeveralSlots();
    void onlyFilesThatFitAreCopied();
    void pickerCopiesOntoTheCard();
    void nothingCopiedWhileTheCardIsOut();
    void chosenFolderTakesTheCopy();

private:
    // Only puts the path together; the folder need not exist, and one test checks that it was
    // never made.
    QString Gpmm() const { return Fat->MountPoint() + QStringLiteral("/GPMM"); }
    QList<TSeenBox> Drop(int slot, const QStringList &files, const TBoxAnswer &answer);

    // Declared before Fat and so destroyed after it: the card is made inside this folder. The
    // menus saved for comparison go here too, off the card, where they can't disturb its listings.
    QTemporaryDir Scratch;
    // One card serves all the tests, as making and mounting it is done once; init() empties it.
    // Stays null when the tests are skipped.
    std::unique_ptr<TFatCard> Fat;
    // A new folder for each test, standing for the places games come from; nothing in it is on the
    // card.
    std::unique_ptr<QTemporaryDir> Outside;
    std::unique_ptr<TForm1> Form;
};

void TestCardCopies::initTestCase()
{
    QVERIFY(Scratch.isValid());
    // Skipping here skips the whole class, so a machine that can't mount the image reports no
    // failures.
    if (!TFatCard::Unavailable().isEmpty())
        QSKIP(qPrintable(TFatCard::Unavailable()));
    Fat = std::make_unique<TFatCard>(Scratch.path());
    // Mounting is tried only once the image has been made, and Error() speaks for whichever step
    // failed.
    QVERIFY2(Fat->Make(8 * 1024) && Fat->Mount(), qPrintable(Fat->Error()));
}

void TestCardCopies::cleanupTestCase()
{
    // The card is let go while the folder it was made in still exists. After a skip the pointer is
    // null and this does nothing.
    Fat.reset();
}

void TestCardCopies::init()
{
    Outside = std::make_unique<QTemporaryDir>();
    QVERIFY(Outside->isValid());
    // The card keeps what the test before left on it, so it is emptied before the form looks at
    // it. Entries are removed as folders, so a test must put its files into a folder such as GPMM
    // or roms, not straight into the top of the card.
    for (const QString &entry : AllEntriesOf(Fat->MountPoint()))
        QVERIFY(QDir(Fat->MountPoint() + u'/' + entry).removeRecursively());
    Form = ShowForm();
    Form->Cards->SetCard(TCard(Fat->MountPoint()));
}

void TestCardCopies::cleanup()
{
    // The form goes first, while the files it was given still exist.
    CloseForm(Form);
    Outside.reset();
}

// Plays a drag of the files onto the slot's tile and returns the message boxes seen on the way,
// answered by the given function. A drag that the tile refuses gives an empty list, which fails
// the callers' check of the number of boxes.
QList<TSeenBox> TestCardCopies::Drop(int slot, const QStringList &files, const TBoxAnswer &answer)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    TImage *tile = Tile(*Form, slot);
    const QPoint at = tile->rect().center();
    // The drop is sent only after an accepted enter event, as in a real drag, where a widget that
    // refused the enter gets no drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tile, &enter);
    if (!enter.isAccepted())
        return {};
    return AnswerMessageBoxes(
        [&] {
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tile, &drop);
            // The copying may go on after the drop event has returned. Without this wait the
            // callers would look at the card and the menu too early. A failure here leaves only
            // the lambda; the test is marked as failed but runs on.
            QVERIFY(WaitForQueuedWork(20000));
        },
        answer);
}

// Answers the boxes in turn by caption, and may do something first, as the user may meanwhile.
TBoxAnswer InTurn(const QStringList &captions, const std::function<void(int)> &meanwhile = {})
{
    // Captures by value, because the answering function is called after the temporary list of
    // captions and the callback may have gone.
    return [=](const QMessageBox *box, int index) -> QAbstractButton * {
        // Runs while the box is still open and before a button is chosen, also for boxes beyond
        // the last caption.
        if (meanwhile)
            meanwhile(index);
        for (QAbstractButton *button : box->buttons()) {
            if (index < captions.size() && Caption(button) == captions[index])
                return button;
        }
        // Reached when the captions are used up or none fits, so an unexpected question is
        // declined and does not start a copy. The result is null if the box has no Cancel button.
        return box->button(QMessageBox::Cancel);
    };
}

void TestCardCopies::dropCopiesOntoTheCard_data()
{
    QTest::addColumn<QString>("source"); // its name in the folder outside the card
    QTest::addColumn<qint64>("size");    // of the source; over 8 MiB it is sparse
    QTest::addColumn<TBefore>("before");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("vanishes");    // the source is removed while the question is open
    QTest::addColumn<QStringList>("told"); // pieces of the boxes' texts, in turn
    QTest::addColumn<QStringList>("gpmm"); // the card's GPMM folder after the drop
    QTest::addColumn<QString>("copy");     // the file in it that holds the source's bytes
    QTest::addColumn<QByteArray>("path");  // slot 1's path after it; empty: the menu unchanged
    QTest::addColumn<QByteArray>("name");

    // One and a half pieces, so that the copy doesn't end on a piece boundary. The "1.5 MiB" in
    // the first row's text depends on this size.
    const qint64 size = 3 * CopyPieceSize / 2;
    QTest::newRow("copied and filled")
        << "Tetris.fxe" << size << TBefore::Nothing << QStringList{"Copy"} << false
        << QStringList{"Copy Tetris.fxe (1.5 MiB) onto the card in"} << QStringList{"Tetris.fxe"}
        << "Tetris.fxe" << QByteArray("gp:\\GPMM\\Tetris.fxe") << QByteArray("Tetris");
    // The second question, about a file already on the card, must not come: a single text is
    // expected, and the slot takes the file that was there.
    QTest::newRow("already there with the same bytes: no copy")
        << "game.fxe" << size << TBefore::SameFile << QStringList{"Copy"} << false
        << QStringList{"Copy game.fxe"} << QStringList{"game.fxe"} << "game.fxe"
        << QByteArray("gp:\\GPMM\\game.fxe") << QByteArray("game");
    QTest::newRow("other bytes: replaced")
        << "game.fxe" << size << TBefore::OtherFile << QStringList{"Copy", "Replace"} << false
        << QStringList{"Copy game.fxe", "gp:\\GPMM\\game.fxe is on the card already"}
        << QStringList{"game.fxe"} << "game.fxe" << QByteArray("gp:\\GPMM\\game.fxe")
        << QByteArray("game");
    // The slot is named after the copy's name on the card, not after the source, hence GAME~1 and
    // not game.
    QTest::newRow("other bytes: both kept")
        << "game.fxe" << size << TBefore::OtherFile << QStringList{"Copy", "Keep both"} << false
        << QStringList{"Copy game.fxe", "Keeping both names the copy GAME~1.FXE."}
        << QStringList{"GAME~1.FXE", "game.fxe"} << "GAME~1.FXE"
        << QByteArray("gp:\\GPMM\\GAME~1.FXE") << QByteArray("GAME~1");
    // The empty copy and path make the test check that the old file still holds its own bytes and
    // that the menu did not change.
    QTest::newRow("other bytes: cancelled")
        << "game.fxe" << size << TBefore::OtherFile << QStringList{"Copy", "Cancel"} << false
        << QStringList{"Copy game.fxe", "is on the card already"} << QStringList{"game.fxe"}
        << QString() << QByteArray() << QByteArray();
    QTest::newRow("question cancelled")
        << "Tetris.fxe" << size << TBefore::Nothing << QStringList{"Cancel"} << false
        << QStringList{"Copy Tetris.fxe"} << QStringList() << QString() << QByteArray()
        << QByteArray();
    // No answers are given, since the one box expected is the refusal itself. At 64 MiB the source
    // is above the 8 MiB limit of the test and is made sparse.
    QTest::newRow("not enough room: refused before the question")
        << "huge.bin" << qint64(64) * 1024 * 1024 << TBefore::Nothing << QStringList() << false
        << QStringList{"huge.bin is not copied onto the card. Needs 64.0 MiB, the card has"}
        << QStringList() << QString() << QByteArray() << QByteArray();
    QTest::newRow("a name FAT refuses")
        << "a:b?.fxe" << size << TBefore::Nothing << QStringList{"Copy"} << false
        << QStringList{"It is named a_b_.fxe on the card."} << QStringList{"a_b_.fxe"} << "a_b_.fxe"
        << QByteArray("gp:\\GPMM\\a_b_.fxe") << QByteArray("a_b_");
    QTest::newRow("a path over 32 bytes")
        << "A very long game name indeed.fxe" << size << TBefore::Nothing << QStringList{"Copy"}
        << false << QStringList{"It is named A very long game na.fxe on the card."}
        << QStringList{"A very long game na.fxe"} << "A very long game na.fxe"
        << QByteArray("gp:\\GPMM\\A very long game na.fxe") << QByteArray("A very l");
    // The source goes while the first box is open, so the copy starts from a file that is no
    // longer there. The error box has no caption in the list and falls to Cancel.
    QTest::newRow("a source that cannot be read")
        << "Tetris.fxe" << size << TBefore::Nothing << QStringList{"Copy"} << true
        << QStringList{"Copy Tetris.fxe", "Cannot read"} << QStringList() << QString()
        << QByteArray() << QByteArray();
}

void TestCardCopies::dropCopiesOntoTheCard()
{
    QFETCH(QString, source);
    QFETCH(qint64, size);
    QFETCH(TBefore, before);
    QFETCH(QStringList, answers);
    QFETCH(bool, vanishes);
    QFETCH(QStringList, told);
    QFETCH(QStringList, gpmm);
    QFETCH(QString, copy);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, name);

    const QString from = Outside->filePath(source);
    // An empty array marks a large source: the file is written empty and then stretched, which
    // spares memory and disk, and later comparisons of its contents are left out.
    const QByteArray bytes = size > 8 * 1024 * 1024 ? QByteArray() : RandomBytes(size, 11);
    QVERIFY(WriteFile(from, bytes));
    if (bytes.isEmpty())
        QVERIFY(QFile::resize(from, size));
    QVERIFY(QDir().mkpath(Gpmm()));
    if (before != TBefore::Nothing)
        QVERIFY(WriteFile(Gpmm() + QStringLiteral("/game.fxe"),
                          before == TBefore::SameFile ? bytes : QByteArray("other")));
    // Taken after the card is prepared and before the drop, as the measure for "unchanged" and for
    // the undo at the end.
    const QByteArray menuBefore = SaveAs(*Form, Scratch.filePath(QStringLiteral("before.rbm")));
    const int steps = Form->Editor->UndoStack()->count();

    const QList<TSeenBox> seen = Drop(1, {from}, InTurn(answers, [&](int) {
                                          if (vanishes)
                                              QFile::remove(from);
                                      }));

    // Must come before the loop: a different number of boxes ends the test here, so the index
    // below stays within the list.
    QCOMPARE(seen.size(), told.size());
    for (int n = 0; n < told.size(); ++n) {
        QVERIFY2(seen[n].Text.contains(told[n]), qPrintable(seen[n].Text));
        QCOMPARE(seen[n].Shown, seen[n].Text);
        QCOMPARE(seen[n].Title, QStringLiteral("ZIR eruvu"));
    }
    if (gpmm.isEmpty() && before == TBefore::Nothing)
        QVERIFY(AllEntriesOf(Gpmm()).isEmpty()); // nothing, not even a temporary file
    else
        QCOMPARE(AllEntriesOf(Gpmm()), gpmm);
    if (!copy.isEmpty())
        QCOMPARE(ReadFile(Gpmm() + u'/' + copy), bytes);
    // Holds for the rows that keep both or cancel: the file that was on the card first must be
    // untouched.
    if (before == TBefore::OtherFile && copy != QLatin1String("game.fxe"))
        QCOMPARE(ReadFile(Gpmm() + QStringLiteral("/game.fxe")), QByteArray("other"));
    if (!vanishes && !bytes.isEmpty())
        QCOMPARE(ReadFile(from), bytes); // the source is only read

    const QByteArray menuAfter = SaveAs(*Form, Scratch.filePath(QStringLiteral("after.rbm")));
    // An empty path stands for a drop that must not reach the menu: neither its bytes nor the
    // number of undo steps may differ.
    if (path.isEmpty()) {
        QCOMPARE(menuAfter, menuBefore);
        QCOMPARE(Form->Editor->UndoStack()->count(), steps);
        return;
    }
    QCOMPARE(SlotBytes(menuAfter, 1), FxeSlotBytes(path, name));
    // The copy and the filling of the slot together make one undo step.
    QCOMPARE(Form->Editor->UndoStack()->count(), steps + 1);
    QCOMPARE(Form->Editor->UndoStack()->undoText(),
             QStringLiteral("Drop 1 file(s) on slot 1 (the file stays on the card)"));
    // Undo takes back the menu's change; the copy stays on the card.
    Form->Editor->UndoStack()->undo();
    QCOMPARE(SaveAs(*Form, Scratch.filePath(QStringLiteral("undone.rbm"))), menuBefore);
    QCOMPARE(AllEntriesOf(Gpmm()), gpmm);
}

void TestCardCopies::cancelMidCopyLeavesNothing()
{
    const QString from = Outside->filePath(QStringLiteral("big.bin"));
    // Three pieces, so two are still to come when the copy is held after the first.
    QVERIFY(WriteFile(from, RandomBytes(3 * CopyPieceSize, 5)));
    // The copy is held after its first piece until the progress dialog has been cancelled.
    QSemaphore firstPiece;
    QSemaphore go;
    // Wraps the real copier and blocks inside its progress call. That works only because the
    // copying runs outside the window's thread, which must stay free for the timer below. The
    // locals are captured by reference, so no copy may outlast this test; Drop waits for the
    // queued work.
    Form->Cards->Copies->Copier = [&](const TCopyJob &job, const TCopyProgress &progress) {
        return CopyOntoCard(job, [&](qint64 copied) {
            if (copied == CopyPieceSize) {
                firstPiece.release();
                go.acquire();
            }
            // Asked only after the hold, so the answer that goes back to CopyOntoCard is given
            // after the click on the dialog's button.
            return progress(copied);
        });
    };
    QString shown;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *dialog = Form->findChild<QProgressDialog *>(QStringLiteral("CopyProgress"));
        // tryAcquire stands last because it uses up the signal. If it came first, a tick before
        // the dialog is visible would swallow it, go would never be released and the copy would
        // hang. Once taken, later ticks do nothing.
        if (!dialog || !dialog->isVisible() || !firstPiece.tryAcquire())
            return;
        // Read before the click, as the dialog may be gone after it.
        shown = dialog->labelText();
        QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
        // The click is delivered before mouseClick returns, so the copy goes on only when the
        // cancelling has already happened.
        go.release();
    });
    watch.start();
    const QList<TSeenBox> seen = Drop(1, {from}, InTurn({"Copy"}));
    watch.stop();

    // Only the question was shown: a copy the user cancelled brings no error box.
    QCOMPARE(seen.size(), 1);
    QVERIFY2(shown.contains(QStringLiteral("Copying big.bin onto the card")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral(" of 3.0 MiB")), qPrintable(shown));
    QVERIFY(AllEntriesOf(Gpmm()).isEmpty()); // the folder was made; nothing is left in it
    QCOMPARE(Form->Editor->UndoStack()->count(), 0);
}

void TestCardCopies::severalFilesFillSeveralSlots()
{
    QVERIFY(QDir().mkpath(Fat->MountPoint() + QStringLiteral("/roms")));
    QVERIFY(WriteFile(Fat->MountPoint() + QStringLiteral("/roms/old.bin"), "x"));
    // Gives the menu an image in gp:\roms\, which is what later sends two.bin there.
    Form->Editor->PasteSlot(9, {skBin, "gp:\\roms\\old.bin", "Old"});
    const QByteArray one = RandomBytes(CopyPieceSize, 1);
    // Three bytes more than a whole piece, so a copier that drops a short last piece would be
    // caught.
    const QByteArray two = RandomBytes(CopyPieceSize + 3, 2);
    QVERIFY(WriteFile(Outside->filePath(QStringLiteral("one.fxe")), one));
    QVERIFY(WriteFile(Outside->filePath(QStringLiteral("two.bin")), two));

    const QList<TSeenBox> seen = Drop(2,
                                      {Outside->filePath(QStringLiteral("one.fxe")),
                                       Outside->filePath(QStringLiteral("two.bin"))},
                                      InTurn({"Copy", "Copy"}));

    // Programs go to gp:\GPMM\, images where the menu's other images are.
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen[1].Text.contains(QStringLiteral("into gp:\\roms\\?")), qPrintable(seen[1].Text));
    QCOMPARE(ReadFile(Gpmm() + QStringLiteral("/one.fxe")), one);
    QCOMPARE(ReadFile(Fat->MountPoint() + QStringLiteral("/roms/two.bin")), two);
    const QByteArray menu = SaveAs(*Form, Scratch.filePath(QStringLiteral("two.rbm")));
    QCOMPARE(SlotBytes(menu, 2), FxeSlotBytes("gp:\\GPMM\\one.fxe", "one"));
    QByteArray bin = FxeSlotBytes("gp:\\roms\\two.bin", "two");
    // The helper always writes the kind of a program, so the first byte is changed for the image.
    bin[0] = char(skBin);
    QCOMPARE(SlotBytes(menu, 3), bin);
    QCOMPARE(Form->Editor->UndoStack()->undoText(),
             QStringLiteral("Drop 2 file(s) on slot 2 (the file stays on the card)"));
}

// A drop of more games than the menu has empty slots asks about and copies only those that get
// a slot; the others are named as left out, and nothing of theirs reaches the card.
void TestCardCopies::onlyFilesThatFitAreCopied()
{
    // Fills slots 3 to 9 without a path or name, which leaves slots 1 and 2 for 30 files.
    for (int slot = 3; slot <= 9; ++slot)
        Form->Editor->PasteSlot(slot, {skPacrom, "", ""});
    QStringList files;
    for (int i = 0; i < 30; ++i) {
        files << Outside->filePath(QStringLiteral("g%1.fxe").arg(i));
        // Each file holds its own number, so no two have the same bytes.
        QVERIFY(WriteFile(files.last(), QByteArray::number(i)));
    }

    const QList<TSeenBox> seen = Drop(2, files, InTurn({"Copy", "Copy", "OK"}));

    // Slot 2 and slot 1 (the only empty one) take g0 and g1; 28 are told as left out.
    QCOMPARE(seen.size(), 3);
    QVERIFY2(seen[0].Text.contains(QStringLiteral("g0.fxe")), qPrintable(seen[0].Text));
    QVERIFY2(seen[1].Text.contains(QStringLiteral("g1.fxe")), qPrintable(seen[1].Text));
    QVERIFY2(seen[2].Text.contains(QStringLiteral("28")), qPrintable(seen[2].Text));
    QCOMPARE(AllEntriesOf(Gpmm()),
             QStringList({QStringLiteral("g0.fxe"), QStringLiteral("g1.fxe")}));
    const QByteArray menu = SaveAs(*Form, Scratch.filePath(QStringLiteral("fit.rbm")));
    QCOMPARE(SlotBytes(menu, 2), FxeSlotBytes("gp:\\GPMM\\g0.fxe", "g0"));
    QCOMPARE(SlotBytes(menu, 1), FxeSlotBytes("gp:\\GPMM\\g1.fxe", "g1"));
}

void TestCardCopies::pickerCopiesOntoTheCard()
{
    const QString from = Outside->filePath(QStringLiteral("Picked.fxe"));
    QVERIFY(WriteFile(from, "program"));
    // Stands in for the user in the file dialog: picks the source and reports the dialog as
    // accepted, without showing it.
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        dialog->selectFile(from);
        return true;
    };
    QAction *choose = Form->Edit1->findChild<QAction *>(QStringLiteral("ChooseOnCard"));
    QVERIFY(choose);
    const QList<TSeenBox> seen = AnswerMessageBoxes([&] { choose->trigger(); }, InTurn({"Copy"}));

    QCOMPARE(seen.size(), 1);
    QCOMPARE(ReadFile(Gpmm() + QStringLiteral("/Picked.fxe")), QByteArray("program"));
    // The box must hold the path of the copy on the card, not that of the source.
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\GPMM\\Picked.fxe"));
}

// A card taken out leaves its bare folder behind: nothing may be copied there.
void TestCardCopies::nothingCopiedWhileTheCardIsOut()
{
    const QString from = Outside->filePath(QStringLiteral("Tetris.fxe"));
    QVERIFY(WriteFile(from, "program"));
    QVERIFY2(Fat->Unmount(), qPrintable(Fat->Error()));
    // Mounts the card again however the test ends, also after a failed check, because the tests
    // that follow share it. It runs after the last check, which needs the bare folder.
    const auto remount = qScopeGuard([this] { QVERIFY2(Fat->Mount(), qPrintable(Fat->Error())); });
    // Makes the form look at the mounts again now, so the test need not wait for the system's own
    // notice.
    Form->Cards->MountsChanged();
    QVERIFY(!Form->Cards->IsMounted());

    const QList<TSeenBox> seen = Drop(1, {from}, InTurn({"Copy"}));

    QCOMPARE(seen.size(), 1);
    // The error is the single box, so the question about copying was never asked, though "Copy"
    // stood ready as an answer.
    QCOMPARE(seen[0].Icon, QMessageBox::Critical);
    QVERIFY2(seen[0].Text.contains(QStringLiteral("nothing is copied")), qPrintable(seen[0].Text));
    // With the card out, this lists the folder beneath the mount. A file written there would land
    // on the computer's disk and be hidden once the card is mounted again.
    QCOMPARE(AllEntriesOf(Fat->MountPoint()), QStringList());
    QCOMPARE(Form->Editor->UndoStack()->count(), 0);
}

// "Choose folder…" takes any folder on the card; one elsewhere is refused and the question comes
// back.
void TestCardCopies::chosenFolderTakesTheCopy()
{
    const QString roms = Fat->MountPoint() + QStringLiteral("/roms");
    QVERIFY(QDir().mkpath(roms));
    const QString from = Outside->filePath(QStringLiteral("Tetris.fxe"));
    QVERIFY(WriteFile(from, "program"));
    // One folder for each "Choose folder…": first the refused one, then the good one. The dialog
    // takes them from the front, so it must not be opened a third time.
    QStringList folders{Outside->path(), roms};
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        dialog->setDirectory(folders.takeFirst());
        return true;
    };

    // Four boxes in turn: the question for GPMM, the warning, the question again, and the question
    // for roms.
    const QList<TSeenBox> seen =
        Drop(1, {from}, InTurn({"Choose folder…", "OK", "Choose folder…", "Copy"}));

    QCOMPARE(seen.size(), 4);
    QVERIFY2(seen[0].Text.contains(QStringLiteral("into gp:\\GPMM\\?")), qPrintable(seen[0].Text));
    QCOMPARE(seen[1].Icon, QMessageBox::Warning);
    QVERIFY2(seen[1].Text.contains(QStringLiteral("is not a folder on the card")),
             qPrintable(seen[1].Text));
    QVERIFY2(seen[3].Text.contains(QStringLiteral("into gp:\\roms\\?")), qPrintable(seen[3].Text));
    QCOMPARE(ReadFile(roms + QStringLiteral("/Tetris.fxe")), QByteArray("program"));
    // The folder offered first is not made just by being offered.
    QVERIFY(!QFileInfo::exists(Gpmm()));
    const QByteArray menu = SaveAs(*Form, Scratch.filePath(QStringLiteral("chosen.rbm")));
    QCOMPARE(SlotBytes(menu, 1), FxeSlotBytes("gp:\\roms\\Tetris.fxe", "Tetris"));
}

// The program's own application, which reports the errors of its commands in message boxes.
int main(int argc, char **argv)
{
    TApplication app(argc, argv);
    // Created after the application and so destroyed before it, as the form it may own needs the
    // application.
    TestCardCopies test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cardcopies.moc"
