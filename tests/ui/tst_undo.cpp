// Undo and redo in the window: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y over "Change", the ticks and
// opening a file; what each step redraws; the edit boxes' own undo; the saved file's bytes.
//
// Where slot n sits in the menu file: kind byte at 2 + n, path at 12 + 32 (n - 1), name at
// 300 + 8 (n - 1); the three option bytes are 0, 1 and 2.

#include "FixtureFiles.h"
#include "MenuEditor.h"
#include "WindowTestSupport.h"

#include <QTemporaryDir>
#include <QUndoStack>

using namespace WindowTest;

namespace {

// Slot 2 BIN "gp:\b.bin" named "B", slot 5 Yafl, the SMC and icons options set.
QByteArray OpenedBytes()
{
    QByteArray file(372, '\0');
    file[0] = 1;
    file[1] = 1;
    file[4] = 2; // slot 2
    file[7] = 6; // slot 5
    file.replace(12 + 32, 9, "gp:\\b.bin");
    file[300 + 8] = 'B';
    return file;
}

// What the window shows of the document: tiles, their tooltips and names, and the ticks.
struct TShown
{
    QList<QImage> Pictures;
    QStringList Tips;
    QStringList Names;
    TTicks Ticks;
};

TShown Shown(const TForm1 &form)
{
    TShown shown{TilePictures(form), {}, {}, Ticks(form)};
    for (const TImage *tile : Tiles(form)) {
        shown.Tips << tile->toolTip();
        shown.Names << tile->accessibleName();
    }
    return shown;
}

// The same document is shown; returns the first difference found, or nothing.
QString Difference(const TShown &a, const TShown &b)
{
    for (int n = 0; n < 9; ++n) {
        if (!SamePixels(a.Pictures[n], b.Pictures[n]))
            return QStringLiteral("tile %1 looks different").arg(n + 1);
        if (a.Tips[n] != b.Tips[n])
            return QStringLiteral("tooltip %1: %2 / %3").arg(n + 1).arg(a.Tips[n], b.Tips[n]);
        if (a.Names[n] != b.Names[n])
            return QStringLiteral("accessible name %1 differs").arg(n + 1);
    }
    if (!(a.Ticks == b.Ticks))
        return QStringLiteral("the ticks differ");
    return {};
}

enum class TKey
{
    Undo,
    RedoShiftZ,
    RedoY,
};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoAndRedoAfterOpen();
    void undoRedrawsOnlyTheChangedTile();
    void bothRedoKeysRedo();
    void editBoxKeepsItsOwnUndo();
    void undoneTickWritesNoStepOfItsOwn();

private:
    void Press(TKey key);
    void ChangeSlot(int slot, QWidget *chooser, const QString &path = {}, const QString &name = {});

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
};

void TestUndo::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Form = ShowForm();
}

void TestUndo::cleanup()
{
    CloseForm(Form);
    Dir.reset();
}

// The keys go where the user's keyboard sends them: to the control with the focus.
void TestUndo::Press(TKey key)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
    switch (key) {
    case TKey::Undo:
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        break;
    case TKey::RedoShiftZ:
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        break;
    case TKey::RedoY:
        QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
        break;
    }
}

// A tile, a kind, the texts typed when the kind has boxes, then "Change"; the focus ends on the
// button, as it does for a user who clicks it.
void TestUndo::ChangeSlot(int slot, QWidget *chooser, const QString &path, const QString &name)
{
    Click(Tile(*Form, slot));
    Click(chooser);
    if (chooser == Form->Image15) {
        TypeInto(Form->Edit1, path);
        TypeInto(Form->Edit4, name);
    }
    Click(Form->Button1);
    QCOMPARE(QApplication::focusWidget(), Form->Button1);
}

// Open, change, tick, tick: each undo shows the document as it was before that step, each redo
// as it was after it, and the file saved at the end holds the redone state. The open began the
// history: undo stops at the opened menu.
void TestUndo::undoAndRedoAfterOpen()
{
    const QString opened = Dir->filePath(QStringLiteral("opened.rbm"));
    QVERIFY(WriteFile(opened, OpenedBytes()));

    Form->Files->Open(opened);
    QList<TShown> states{Shown(*Form)};
    ChangeSlot(3, Form->Image15, QStringLiteral("gp:\\gpmm\\c.fxe"), QStringLiteral("CEE"));
    states << Shown(*Form);
    ClickIndicator(Form->CheckBox3);
    states << Shown(*Form);
    ClickIndicator(Form->CheckBox2);
    states << Shown(*Form);
    QCOMPARE(Form->Editor->UndoStack()->count(), 3);

    for (int step = 3; step > 0; --step) {
        Press(TKey::Undo);
        const QString diff = Difference(Shown(*Form), states[step - 1]);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("undo to %1: ").arg(step - 1) + diff));
    }
    Press(TKey::Undo); // nothing more to undo
    QVERIFY2(Difference(Shown(*Form), states[0]).isEmpty(), "undo past the open");
    QVERIFY(!Form->Editor->IsModified());
    QCOMPARE(Form->Editor->CurrentFile(), opened);

    for (int step = 1; step <= 3; ++step) {
        Press(step % 2 ? TKey::RedoShiftZ : TKey::RedoY);
        const QString diff = Difference(Shown(*Form), states[step]);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("redo to %1: ").arg(step) + diff));
    }

    // Undo the last tick and save: the opened menu with slot 3 and the background added.
    Press(TKey::Undo);
    QByteArray expected = OpenedBytes();
    expected[2] = 1;
    expected[5] = 1;
    expected.replace(12 + 64, 14, "gp:\\gpmm\\c.fxe");
    expected.replace(300 + 16, 3, "CEE");
    QCOMPARE(SaveAs(*Form, Dir->filePath(QStringLiteral("saved.rbm"))), expected);
}

// An undone "Change" redraws that one tile back to blank and leaves the other eight alone.
void TestUndo::undoRedrawsOnlyTheChangedTile()
{
    ChangeSlot(7, Form->Image11);
    ChangeSlot(2, Form->Image13);
    const QList<QImage> before = TilePictures(*Form);
    const std::array<TImage *, 9> tiles = Tiles(*Form);
    TPaintCounter paints(QList<QWidget *>(tiles.begin(), tiles.end()));
    QVERIFY(WaitForPaints(Form->Label1));
    paints.Reset();

    Press(TKey::Undo);
    QTRY_VERIFY(paints.Count(Form->Image2) > 0);
    QVERIFY(WaitForPaints(Form->Label1));
    for (int n = 1; n <= 9; ++n) {
        if (n != 2) {
            QCOMPARE(paints.Count(Tile(*Form, n)), 0);
            QVERIFY(SamePixels(Tile(*Form, n)->Picture(), before[n - 1]));
        }
    }
    QVERIFY(SamePixels(Form->Image2->Picture(), ExpectedTile(Form->Image17->Picture(), {})));
    QCOMPARE(Form->Image2->toolTip(), TileTip(2, QStringLiteral("Slot 2, top: Nothing")));
    QCOMPARE(Form->Image7->toolTip(), TileTip(7, QStringLiteral("Slot 7, lower right: Pacrom")));
    QCOMPARE(Form->Image2->accessibleName(), QStringLiteral("Slot 2, top: Nothing"));
    // The selection is the user's: slot 2 stays selected and keeps its look.
    QCOMPARE(Form->Menu().SelectedSlot(), 2);
    QVERIFY(!Form->Image2->Transparent());
}

void TestUndo::bothRedoKeysRedo()
{
    for (TKey redo : {TKey::RedoShiftZ, TKey::RedoY}) {
        ChangeSlot(4, Form->Image10);
        Press(TKey::Undo);
        QCOMPARE(Form->Menu().Slots[4].Kind, skNothing);
        Press(redo);
        QCOMPARE(Form->Menu().Slots[4].Kind, skYafl);
        ChangeSlot(4, Form->Image14);
        QCOMPARE(Form->Menu().Slots[4].Kind, skExplorer);
        Press(TKey::Undo);
        Press(TKey::Undo);
    }
    QCOMPARE(Form->Menu().Slots[4].Kind, skNothing);
}

// While an edit box has the focus, Ctrl+Z takes back its typing and leaves the menu alone.
void TestUndo::editBoxKeepsItsOwnUndo()
{
    ChangeSlot(6, Form->Image16);
    TypeInto(Form->Edit2, QStringLiteral("gp:\\typed"));
    QCOMPARE(QApplication::focusWidget(), Form->Edit2);
    Press(TKey::Undo);
    QVERIFY(Form->Edit2->text() != QStringLiteral("gp:\\typed"));
    QCOMPARE(Form->Menu().Slots[6].Kind, skBin);
    QCOMPARE(Form->Editor->UndoStack()->index(), 1);

    // Away from the box, the same key takes back the "Change".
    TypeInto(Form->Edit2, QStringLiteral("gp:\\other"));
    Click(Form->Button1);
    QCOMPARE(Form->Editor->UndoStack()->index(), 2);
    Press(TKey::Undo);
    Press(TKey::Undo);
    QCOMPARE(Form->Menu().Slots[6].Kind, skNothing);
}

// The ticks that an undo puts back are not taken for a user's click: no new step appears, so
// redo still has its step.
void TestUndo::undoneTickWritesNoStepOfItsOwn()
{
    ClickIndicator(Form->CheckBox2);
    ClickIndicator(Form->CheckBox1);
    ClickIndicator(Form->CheckBox2); // icons keep their greyed tick
    QCOMPARE(Ticks(*Form), (TTicks{false, true, false, false}));
    Click(Form->Button1);
    const int steps = Form->Editor->UndoStack()->count();
    QCOMPARE(steps, 3);

    Press(TKey::Undo);
    QCOMPARE(Ticks(*Form), (TTicks{true, true, false, true}));
    Press(TKey::Undo);
    QCOMPARE(Ticks(*Form), (TTicks{true, false, false, true}));
    QCOMPARE(Form->Editor->UndoStack()->count(), steps);
    QVERIFY(Form->Editor->UndoStack()->canRedo());
    Press(TKey::RedoY);
    Press(TKey::RedoY);
    QCOMPARE(Ticks(*Form), (TTicks{false, true, false, false}));
}

QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
