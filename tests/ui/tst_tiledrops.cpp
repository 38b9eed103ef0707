// Files dropped from a file manager onto the slot tiles, and on the window beside them.
//
// Every row starts from the same menu, drops files and ends in the bytes that the window's
// "Save as" writes; then one undo must give back the bytes from before the drop. The menu file is
// written out field by field: slot n's kind byte at 2 + n, its path (32 bytes) at 12 + 32 (n - 1),
// its name (8 bytes) at 300 + 8 (n - 1).

#include "Card.h"
#include "FixtureFiles.h"
#include "FolderOpenings.h"
#include "MenuEditor.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>
#include <sys/inotify.h>
#include <unistd.h>

using namespace WindowTest;

namespace {

// A stretch of the menu file: the bytes at an offset.
struct TBytesAt
{
    int Offset;
    QByteArray Bytes;
};
using TPatches = QList<TBytesAt>;

// A text field as the file holds it: the text, then zeros up to the field's size.
QByteArray Field(const char *text, int size)
{
    QByteArray field(text);
    field.resize(size, '\0');
    return field;
}

QByteArray Patched(QByteArray bytes, const TPatches &patches)
{
    for (const TBytesAt &patch : patches)
        bytes.replace(patch.Offset, patch.Bytes.size(), patch.Bytes);
    return bytes;
}

// The menu every row starts from: slot 3 an FXE, slot 5 Pacrom, slot 6 Explorer, slot 7 Euro Fw;
// slots 1, 2, 4, 8 and 9 are empty.
QByteArray StartBytes()
{
    return Patched(QByteArray(372, '\0'), {{5, "\x01"},
                                           {7, "\x05"},
                                           {8, "\x07"},
                                           {9, "\x04"},
                                           {76, Field("gp:\\keep.fxe", 32)},
                                           {316, Field("KEEP", 8)}});
}

// The menu file on the card that a drop off the tiles opens: SMC on, Explorer in the centre.
QByteArray OtherMenuBytes()
{
    return Patched(QByteArray(372, '\0'), {{0, "\x01"}, {3, "\x07"}});
}

// Where the card comes from for a drop.
enum class TCardSource
{
    None,      // none known, and none found or asked for
    Known,     // set before the drop
    Fat,       // the FAT file system that holds the files
    Asked,     // none known: the user chooses its folder
    Cancelled, // none known, and the user cancels the question
};

// What a drop shows.
enum class TBox
{
    None,
    Error,       // the standard error report: refused, nothing changed
    Information, // the note on files that did not fit
    Question,    // the unsaved-changes question before opening
};

// What the drop does to the undo history.
enum class THistory
{
    Same,     // no step taken
    OneStep,  // one step, which one undo takes back
    Restarted // a menu file was opened: a new history
};

} // namespace

Q_DECLARE_METATYPE(THistory)
Q_DECLARE_METATYPE(TPatches)
Q_DECLARE_METATYPE(TCardSource)
Q_DECLARE_METATYPE(TBox)

class TestTileDrops : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dropEndsInTheSavedBytesAndIsOneStep_data();
    void dropEndsInTheSavedBytesAndIsOneStep();
    void tileTakesOnlyDragsOfFilesItCanTake_data();
    void tileTakesOnlyDragsOfFilesItCanTake();
    void sourceIsToldWhetherTheDropWasTaken_data();
    void sourceIsToldWhetherTheDropWasTaken();
    void dropOfTenThousandFilesReadsTheirFolderOnce();

private:
    // "card:REL" is a file on the card, "out:REL" one outside it, "card:" the card's folder.
    QString Local(const QString &name) const;
    bool MakeFile(const QString &name, const QByteArray &content = QByteArray(64, 'x'));
    void Design();
    QByteArray Saved(const QString &name);
    Qt::DropAction DropThroughWindow(QWidget *target, const QList<QUrl> &urls, bool *moveTaken);

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
};

QString TestTileDrops::Local(const QString &name) const
{
    const QString where = name.section(u':', 0, 0);
    const QString rest = name.section(u':', 1);
    const QString root = Dir->filePath(where == QLatin1String("card") ? QStringLiteral("card")
                                                                      : QStringLiteral("outside"));
    return rest.isEmpty() ? root : root + u'/' + rest;
}

bool TestTileDrops::MakeFile(const QString &name, const QByteArray &content)
{
    return WriteFileAndFolders(Local(name), content);
}

void TestTileDrops::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    for (const char *name :
         {"card:GPMM/Tetris.FXE", "card:GPMM/race.fxe", "card:GPMM/LongGameName.fxe",
          "card:GPMM/notes.txt", "card:GPMM/README.TXT", "card:roms/Snes.Bin", "card:menus/Sub.RBM",
          "card:averyveryverylongfoldername/game.fxe", "out:stray.fxe"})
        QVERIFY(MakeFile(QLatin1String(name)));
    QVERIFY(MakeFile(QString::fromUtf8("card:GPMM/Łódź.fxe")));
    QVERIFY(MakeFile(QStringLiteral("card:menus/more.rbm"), OtherMenuBytes()));
    for (int i = 1; i <= 7; ++i)
        QVERIFY(MakeFile(QStringLiteral("card:many/g%1.bin").arg(i)));

    Form = ShowForm();
}

void TestTileDrops::cleanup()
{
    CloseForm(Form);
    Dir.reset();
}

// The menu every row starts from, set up through the editor's own steps.
void TestTileDrops::Design()
{
    TMenuEditor *editor = Form->Editor;
    editor->PasteSlot(3, {skFxe, "gp:\\keep.fxe", "KEEP"});
    editor->PasteSlot(5, {skPacrom, {}, {}});
    editor->PasteSlot(6, {skExplorer, {}, {}});
    editor->PasteSlot(7, {skEuroFw, {}, {}});
}

QByteArray TestTileDrops::Saved(const QString &name)
{
    return SaveAs(*Form, Dir->filePath(name));
}

void TestTileDrops::dropEndsInTheSavedBytesAndIsOneStep_data()
{
    QTest::addColumn<int>("slot"); // 0: on the window, beside the tiles
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<TCardSource>("source");
    QTest::addColumn<TBox>("box");
    QTest::addColumn<QStringList>("told"); // what the box says, each piece somewhere in it
    QTest::addColumn<THistory>("history");
    QTest::addColumn<QString>("undoText");
    QTest::addColumn<TPatches>("patches"); // on top of the start's bytes
    QTest::addColumn<bool>("cardAfter");   // whether the card folder is then known

    const QString refused = QStringLiteral("Nothing was dropped");

    QTest::newRow(".FXE on an empty tile, known card")
        << 2 << QStringList{"card:GPMM/Tetris.FXE"} << TCardSource::Known << TBox::None
        << QStringList() << THistory::OneStep << "Drop 1 file(s) on slot 2"
        << TPatches{{4, "\x01"},
                    {44, Field("gp:\\GPMM\\Tetris.FXE", 32)},
                    {308, Field("Tetris", 8)}}
        << true;
    QTest::newRow(".fxe from the FAT file system that holds it")
        << 1 << QStringList{"card:GPMM/race.fxe"} << TCardSource::Fat << TBox::None << QStringList()
        << THistory::OneStep << "Drop 1 file(s) on slot 1"
        << TPatches{{3, "\x01"}, {12, Field("gp:\\GPMM\\race.fxe", 32)}, {300, Field("race", 8)}}
        << true;
    QTest::newRow(".Bin with the card's folder asked for")
        << 9 << QStringList{"card:roms/Snes.Bin"} << TCardSource::Asked << TBox::None
        << QStringList() << THistory::OneStep << "Drop 1 file(s) on slot 9"
        << TPatches{{11, "\x02"}, {268, Field("gp:\\roms\\Snes.Bin", 32)}, {364, Field("Snes", 8)}}
        << true;
    QTest::newRow(".RBM on a tile is a sub-menu entry")
        << 4 << QStringList{"card:menus/Sub.RBM"} << TCardSource::Known << TBox::None
        << QStringList() << THistory::OneStep << "Drop 1 file(s) on slot 4"
        << TPatches{{6, "\x03"}, {108, Field("gp:\\menus\\Sub.RBM", 32)}, {324, Field("Sub", 8)}}
        << true;
    QTest::newRow("several files: the set slot aimed at, then the empty ones after it")
        << 3
        << QStringList{"card:GPMM/LongGameName.fxe", "card:roms/Snes.Bin", "card:menus/Sub.RBM"}
        << TCardSource::Known << TBox::None << QStringList() << THistory::OneStep
        << "Drop 3 file(s) on slot 3" << TPatches{{5, "\x01"},
                                                  {76, Field("gp:\\GPMM\\LongGameName.fxe", 32)},
                                                  {316, Field("LongGame", 8)},
                                                  {6, "\x02"},
                                                  {108, Field("gp:\\roms\\Snes.Bin", 32)},
                                                  {324, Field("Snes", 8)},
                                                  {10, "\x03"},
                                                  {236, Field("gp:\\menus\\Sub.RBM", 32)},
                                                  {356, Field("Sub", 8)}}
        << true;
    QTest::newRow("too many files: round from slot 9 to 1, two left over")
        << 4 << QStringList{"card:many/g1.bin", "card:many/g2.bin", "card:many/g3.bin",
                            "card:many/g4.bin", "card:many/g5.bin", "card:many/g6.bin",
                            "card:many/g7.bin"}
        << TCardSource::Known << TBox::Information
        << QStringList{"2 file(s) did not fit", "g6.bin", "g7.bin"} << THistory::OneStep
        << "Drop 5 file(s) on slot 4"
        << TPatches{{6, "\x02"},  {108, Field("gp:\\many\\g1.bin", 32)}, {324, Field("g1", 8)},
                    {10, "\x02"}, {236, Field("gp:\\many\\g2.bin", 32)}, {356, Field("g2", 8)},
                    {11, "\x02"}, {268, Field("gp:\\many\\g3.bin", 32)}, {364, Field("g3", 8)},
                    {3, "\x02"},  {12, Field("gp:\\many\\g4.bin", 32)},  {300, Field("g4", 8)},
                    {4, "\x02"},  {44, Field("gp:\\many\\g5.bin", 32)},  {308, Field("g5", 8)}}
        << true;
    // The question's first answer is Copy: into gp:\GPMM\, as no FXE of the menu is on the card.
    QTest::newRow("off the card, with one on it: copied onto the card first")
        << 2 << QStringList{"card:GPMM/Tetris.FXE", "out:stray.fxe"} << TCardSource::Known
        << TBox::Question << QStringList{"Copy stray.fxe (64 bytes)", "into gp:\\GPMM\\?"}
        << THistory::OneStep << "Drop 2 file(s) on slot 2 (the file stays on the card)"
        << TPatches{{4, "\x01"},
                    {44, Field("gp:\\GPMM\\Tetris.FXE", 32)},
                    {308, Field("Tetris", 8)},
                    {6, "\x01"},
                    {108, Field("gp:\\GPMM\\stray.fxe", 32)},
                    {324, Field("stray", 8)}}
        << true;
    QTest::newRow("off the card, with one refused: refused before any copy")
        << 2 << QStringList{"out:stray.fxe", "card:averyveryverylongfoldername/game.fxe"}
        << TCardSource::Known << TBox::Error << QStringList{refused, "has 40 characters"}
        << THistory::Same << QString() << TPatches() << true;
    QTest::newRow("path over 32 bytes")
        << 2 << QStringList{"card:averyveryverylongfoldername/game.fxe"} << TCardSource::Known
        << TBox::Error << QStringList{refused, "has 40 characters"} << THistory::Same << QString()
        << TPatches() << true;
    QTest::newRow("name not in Windows-1252")
        << 2 << QStringList{QString::fromUtf8("card:GPMM/Łódź.fxe")} << TCardSource::Known
        << TBox::Error << QStringList{refused, "U+0141"} << THistory::Same << QString()
        << TPatches() << true;
    QTest::newRow("refused with a card from the file system: the card is not taken")
        << 2 << QStringList{"card:averyveryverylongfoldername/game.fxe"} << TCardSource::Fat
        << TBox::Error << QStringList{refused} << THistory::Same << QString() << TPatches()
        << false;
    QTest::newRow("question for the card's folder cancelled")
        << 2 << QStringList{"card:GPMM/Tetris.FXE"} << TCardSource::Cancelled << TBox::None
        << QStringList() << THistory::Same << QString() << TPatches() << false;
    QTest::newRow("folder on the window becomes the card")
        << 0 << QStringList{"card:"} << TCardSource::None << TBox::None << QStringList()
        << THistory::Same << QString() << TPatches() << true;
    // Opening replaces the menu with unsaved changes, so the question comes first (answered
    // with Discard); then the bytes are those of the opened file, and its history is new.
    QTest::newRow("menu file on the window opens it")
        << 0 << QStringList{"card:menus/more.rbm"} << TCardSource::None << TBox::Question
        << QStringList{"before opening"} << THistory::Restarted << QString()
        << TPatches{{0, "\x01"},
                    {3, "\x07"},
                    {5, QByteArray(1, '\0')},
                    {7, QByteArray(3, '\0')},
                    {76, QByteArray(32, '\0')},
                    {316, QByteArray(8, '\0')}}
        << false;
}

void TestTileDrops::dropEndsInTheSavedBytesAndIsOneStep()
{
    QFETCH(int, slot);
    QFETCH(QStringList, files);
    QFETCH(TCardSource, source);
    QFETCH(TBox, box);
    QFETCH(QStringList, told);
    QFETCH(THistory, history);
    QFETCH(QString, undoText);
    QFETCH(TPatches, patches);
    QFETCH(bool, cardAfter);

    const QString card = Local(QStringLiteral("card:"));
    Form->Cards->FatRootOf = [&](const QString &) {
        return source == TCardSource::Fat ? card : QString();
    };
    int asked = 0;
    Form->Cards->ExecuteCardDialog = [&](QFileDialog *dialog) {
        ++asked;
        dialog->selectFile(card);
        return source == TCardSource::Asked;
    };
    if (source == TCardSource::Known)
        Form->Cards->SetCard(TCard(card));
    Design();
    QUndoStack *steps = Form->Editor->UndoStack();
    const int stepsBefore = steps->count();

    QMimeData data;
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(Local(file));
    data.setUrls(urls);
    QWidget *target = slot ? static_cast<QWidget *>(Tile(*Form, slot)) : Form->Label5;
    const QPoint at = target->rect().center();
    // Shift proposes a move, as a file manager does when asked to move the files.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::ShiftModifier);
    QCOMPARE(enter.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    // The files are copied from, never moved: a file manager would delete what it moved.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    if (slot)
        QVERIFY(Tile(*Form, slot)->Highlighted()); // where the drop will land

    const QList<TSeenBox> seen = WatchMessageBoxes(
        [&] {
            QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(target, &drop);
            QVERIFY(drop.isAccepted());
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
            QVERIFY(WaitForQueuedWork()); // the drop is handled once it is over
        },
        QMessageBox::Discard);
    if (slot)
        QVERIFY(!Tile(*Form, slot)->Highlighted());

    QCOMPARE(seen.size(), box == TBox::None ? 0 : 1);
    if (box != TBox::None) {
        const QMessageBox::Icon icon = box == TBox::Error         ? QMessageBox::Critical
                                       : box == TBox::Information ? QMessageBox::Information
                                                                  : QMessageBox::Question;
        QCOMPARE(seen[0].Icon, icon);
        QCOMPARE(seen[0].Title, QStringLiteral("ZIR eruvu"));
        QCOMPARE(seen[0].Parent, Form.get());
        QCOMPARE(seen[0].Shown, seen[0].Text); // shown as it is, never as markup
        for (const QString &piece : told)
            QVERIFY2(seen[0].Text.contains(piece), qPrintable(seen[0].Text));
    }
    QCOMPARE(asked, source == TCardSource::Asked || source == TCardSource::Cancelled ? 1 : 0);
    QCOMPARE(Form->Cards->Card().IsKnown(), cardAfter);
    if (cardAfter)
        QCOMPARE(Form->Cards->Card().RootFolder(), QFileInfo(card).canonicalFilePath());

    QCOMPARE(Saved(QStringLiteral("dropped.rbm")), Patched(StartBytes(), patches));
    if (history != THistory::OneStep) {
        QCOMPARE(steps->count(), history == THistory::Same ? stepsBefore : 0);
        return;
    }
    QCOMPARE(steps->count(), stepsBefore + 1);
    QCOMPARE(steps->undoText(), undoText);
    QCOMPARE(Form->Menu().SelectedSlot(), slot); // the tile aimed at is the selected one
    steps->undo();
    QCOMPARE(Saved(QStringLiteral("undone.rbm")), StartBytes());
}

void TestTileDrops::tileTakesOnlyDragsOfFilesItCanTake_data()
{
    QTest::addColumn<QStringList>("dragged"); // files as in Local(), or web addresses
    QTest::addColumn<bool>("taken");          // by the tile, or else by the window
    QTest::addColumn<bool>("framed");         // the tile, where the drop would land

    const QString web = QStringLiteral("https://example.org/game.fxe");
    QTest::newRow("a game") << QStringList{"card:GPMM/Tetris.FXE"} << true << true;
    // Taken, so that its drop can be refused with the reason; but nothing would land there.
    QTest::newRow("a text file alone") << QStringList{"card:GPMM/notes.txt"} << true << false;
    QTest::newRow("a game and a text file")
        << QStringList{"card:GPMM/Tetris.FXE", "card:GPMM/notes.txt"} << true << false;
    QTest::newRow("a folder: the window's, for the card")
        << QStringList{"card:GPMM"} << true << false;
    QTest::newRow("a game on the web") << QStringList{web} << false << false;
    QTest::newRow("a game and a web address")
        << QStringList{"card:GPMM/Tetris.FXE", web} << false << false;
}

// Only the drag decides here; nothing is dropped.
void TestTileDrops::tileTakesOnlyDragsOfFilesItCanTake()
{
    QFETCH(QStringList, dragged);
    QFETCH(bool, taken);
    QFETCH(bool, framed);

    QList<QUrl> urls;
    for (const QString &name : dragged)
        urls << (name.startsWith(QLatin1String("https:")) ? QUrl(name)
                                                          : QUrl::fromLocalFile(Local(name)));
    QMimeData data;
    data.setUrls(urls);
    TImage *tile = Tile(*Form, 5);
    QDragEnterEvent enter(tile->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(tile, &enter);
    QCOMPARE(tile->Highlighted(), framed);
    QCOMPARE(enter.isAccepted(), taken);
    QDragLeaveEvent leave;
    QApplication::sendEvent(tile, &leave);
    QVERIFY(!tile->Highlighted());
}

// Drags and drops the files on target as the platform delivers them to the window: enter, move,
// drop. Gives what the drag's source is told (what QDrag::exec returns there, and what a file
// manager hears): the drop's action when the drop was accepted, else IgnoreAction.
Qt::DropAction TestTileDrops::DropThroughWindow(QWidget *target, const QList<QUrl> &urls,
                                                bool *moveTaken)
{
    QMimeData data;
    data.setUrls(urls);
    QWindow *window = Form->windowHandle();
    const QPoint at = target->mapTo(Form.get(), target->rect().center());
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    *moveTaken = move.isAccepted() && move.dropAction() != Qt::IgnoreAction;
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

void TestTileDrops::sourceIsToldWhetherTheDropWasTaken_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("cardKnown");
    QTest::addColumn<Qt::DropAction>("answer"); // to the drag's source
    QTest::addColumn<QString>("refusal");       // in the error report; empty: none

    const QString notBooted = QStringLiteral("\" is not a file that a slot boots");
    QTest::newRow(".txt alone") << QStringList{"card:GPMM/notes.txt"} << true << Qt::IgnoreAction
                                << QString(QStringLiteral("notes.txt") + notBooted);
    QTest::newRow(".TXT alone") << QStringList{"card:GPMM/README.TXT"} << true << Qt::IgnoreAction
                                << QString(QStringLiteral("README.TXT") + notBooted);
    // Refused before a card is looked for: no question for the card's folder.
    QTest::newRow(".txt with no card known")
        << QStringList{"card:GPMM/notes.txt"} << false << Qt::IgnoreAction
        << QString(QStringLiteral("notes.txt") + notBooted);
    QTest::newRow(".fxe and .txt")
        << QStringList{"card:GPMM/Tetris.FXE", "card:GPMM/notes.txt"} << true << Qt::IgnoreAction
        << QString(QStringLiteral("notes.txt") + notBooted);
    QTest::newRow(".rbm") << QStringList{"card:menus/more.rbm"} << true << Qt::CopyAction
                          << QString();
    QTest::newRow(".RBM") << QStringList{"card:menus/Sub.RBM"} << true << Qt::CopyAction
                          << QString();
    QTest::newRow(".Bin") << QStringList{"card:roms/Snes.Bin"} << true << Qt::CopyAction
                          << QString();
}

// With unsaved changes in the window, so that a drop taken for opening a menu file would ask
// first: a drop on a tile never asks, it fills the slot or is refused with the reason.
void TestTileDrops::sourceIsToldWhetherTheDropWasTaken()
{
    QFETCH(QStringList, files);
    QFETCH(bool, cardKnown);
    QFETCH(Qt::DropAction, answer);
    QFETCH(QString, refusal);

    int asked = 0;
    Form->Cards->FatRootOf = [](const QString &) { return QString(); };
    Form->Cards->ExecuteCardDialog = [&asked](QFileDialog *) {
        ++asked;
        return false;
    };
    if (cardKnown)
        Form->Cards->SetCard(TCard(Local(QStringLiteral("card:"))));
    Design();
    QUndoStack *steps = Form->Editor->UndoStack();
    const int stepsBefore = steps->count();
    QList<QUrl> urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(Local(file));

    Qt::DropAction told = Qt::IgnoreAction;
    bool moveTaken = false;
    const QList<TSeenBox> seen = WatchMessageBoxes([&] {
        told = DropThroughWindow(Tile(*Form, 4), urls, &moveTaken);
        QVERIFY(WaitForQueuedWork());
    });

    QCOMPARE(told, answer);
    QVERIFY(moveTaken); // so that the drop comes at all, to be explained
    QVERIFY(!Tile(*Form, 4)->Highlighted());
    QCOMPARE(asked, 0);
    QCOMPARE(seen.size(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty()) {
        QCOMPARE(seen[0].Icon, QMessageBox::Critical);
        QVERIFY2(seen[0].Text.contains(refusal), qPrintable(seen[0].Text));
    }
    QCOMPARE(steps->count(), stepsBefore + (refusal.isEmpty() ? 1 : 0));
    QCOMPARE(Form->Menu().Slots[4].Kind != skNothing, refusal.isEmpty());
}

// A drop of 10,000 games from one folder of the card: the plan reads the folder once (it read it
// again for every file, which took minutes), and the note on the 9,991 that found no slot fits on
// the screen, with the whole list behind its details. inotify sees every reading of the folder.
void TestTileDrops::dropOfTenThousandFilesReadsTheirFolderOnce()
{
    constexpr int Files = 10000;
    QList<QUrl> urls;
    for (int i = 0; i < Files; ++i) {
        const QString file =
            Local(QStringLiteral("card:big/g%1.fxe").arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY(i > 0 || QDir().mkpath(QFileInfo(file).path()));
        QFile game(file);
        QVERIFY(game.open(QIODevice::WriteOnly));
        urls << QUrl::fromLocalFile(file);
    }
    Form->Cards->SetCard(TCard(Local(QStringLiteral("card:"))));
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(inotify_add_watch(watch,
                              QFile::encodeName(Local(QStringLiteral("card:big"))).constData(),
                              IN_OPEN | IN_ONLYDIR) >= 0);

    Qt::DropAction told = Qt::IgnoreAction;
    bool moveTaken = false;
    const QList<TSeenBox> seen = WatchMessageBoxes([&] {
        told = DropThroughWindow(Tile(*Form, 1), urls, &moveTaken);
        QVERIFY(WaitForQueuedWork(120000));
    });

    QCOMPARE(told, Qt::CopyAction);
    QVERIFY(FolderOpenings(watch) <= 1);
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(
            Form->Menu().Slots[n].Path,
            QStringLiteral("gp:\\big\\g%1.fxe").arg(n - 1, 5, 10, QLatin1Char('0')).toLatin1());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].Icon, QMessageBox::Information);
    QVERIFY2(
        seen[0].Size.width() <= seen[0].Screen.width() &&
            seen[0].Size.height() <= seen[0].Screen.height(),
        qPrintable(QStringLiteral("%1 x %2").arg(seen[0].Size.width()).arg(seen[0].Size.height())));
    QVERIFY2(seen[0].Text.contains(QStringLiteral("g00018.fxe")), qPrintable(seen[0].Text));
    QVERIFY(!seen[0].Text.contains(QStringLiteral("g09999.fxe")));
    // The whole note: its sentence, a blank line, then every file left over.
    const QStringList details = seen[0].DetailedText.split(u'\n');
    QCOMPARE(details.size(), 2 + Files - 9);
    QVERIFY2(details[0].startsWith(QStringLiteral("9991 file(s) did not fit")),
             qPrintable(details[0]));
    QVERIFY(details[2].endsWith(QStringLiteral("/g00009.fxe")));
    QVERIFY(details.last().endsWith(QStringLiteral("/g09999.fxe")));
}

// The application object of the program, which shows the error report.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestTileDrops test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_tiledrops.moc"
