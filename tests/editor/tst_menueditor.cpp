/*
 * Drives a TMenuEditor through edits, undo, saves and opens, and checks the resulting menu, its
 * undo stack, the signals it emits and the bytes on disk. An edit goes to the selected slot or to
 * slots given by number, returns whether it became a step, and is announced through SlotChanged or
 * OptionsChanged. Spies are created after the preparing calls where a test must count only what
 * follows. The save and open tests build files as raw 372-byte images, so the layout is checked
 * without relying on the encoder. Except for the mount test, the tests share one temporary folder
 * and keep apart by file name.
 */
#include "FixtureFiles.h"
#include "MenuEditor.h"
#include "MenuFile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// Gives an empty array when the file cannot be opened, so a comparison with a 372-byte image fails
// without a check of its own.
QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A menu file with slot 4 holding BIN "gp:\a.bin" named "A", slot 9 Pacrom, and the SMC and
// background options set; written out by offset.
QByteArray SampleFile()
{
    // The layout is three option bytes, nine kind bytes from 3, nine 32-byte paths from 12 and
    // nine 8-byte names from 300: 3 + 9 + 288 + 72 = 372. Slot n is entry n - 1 of each table. The
    // zero fill leaves the other slots empty and pads the texts.
    QByteArray image(372, '\0');
    image[0] = 1;
    image[2] = 1;
    // Slot 4 has its kind at 3 + 3 = 6, its path at 12 + 96 = 108 and its name at 300 + 24 = 324.
    image[3 + 3] = 2;
    image[3 + 8] = 5;
    image.replace(12 + 3 * 32, 9, "gp:\\a.bin");
    image[300 + 3 * 8] = 'A';
    return image;
}

// Takes the slot number out of each recorded signal, in the order of emission. Repeated slots stay
// in the list, and a spy keeps collecting, so a later check sees the earlier numbers too.
QList<int> Slots(const QSignalSpy &spy)
{
    QList<int> changed;
    for (const QList<QVariant> &call : spy)
        changed << call.at(0).toInt();
    return changed;
}

} // namespace

// Qt Test runs the private slots on one object. A slot ending in _data fills the rows for the test
// of the same name, which then runs once for each row. Q_OBJECT in a source file is why the
// generated .moc file is included at the end.
class TestMenuEditor : public QObject
{
    Q_OBJECT

private slots:
    void startsCleanAndEmpty();
    void editTellsExactlyTheChangedSlots();
    void undoAndRedoTellTheSameSlots();
    void undoKeepsTheSelection();
    void historyKeepsTheNewestSteps_data();
    void historyKeepsTheNewestSteps();
    void editThatWritesNothingNewIsNoStep_data();
    void editThatWritesNothingNewIsNoStep();
    void modifiedFollowsTheBytesNotTheHistory_data();
    void modifiedFollowsTheBytesNotTheHistory();
    void optionsAreOneStep();
    void saveAsWritesAndMakesCurrent();
    void failedSaveChangesNothing();
    void openStartsANewHistoryAndMakesCurrent();
    void newStartsEmptyWithoutFile();
    void operationsNameTheirSteps();
    void changedOnDiskComparesWithLastReadOrWritten();
    void failedOpenChangesNothing();
    void remembersTheFileSystemOfTheFilesFolder();

private:
    // Lives as long as the test object, so files stay from one test to the next. A new test needs
    // a file name of its own, and missing.rbm must not be created, because
    // failedOpenChangesNothing relies on its absence.
    QTemporaryDir Dir;
};

void TestMenuEditor::startsCleanAndEmpty()
{
    TMenuEditor editor;
    QVERIFY(editor.Menu() == TBootMenu());
    // With no file yet, the empty menu is what the editor compares with, so a fresh editor counts
    // as unmodified.
    QVERIFY(!editor.IsModified());
    QVERIFY(editor.CurrentFile().isEmpty());
    QCOMPARE(editor.UndoStack()->count(), 0);
}

void TestMenuEditor::editTellsExactlyTheChangedSlots()
{
    TMenuEditor editor;
    editor.SelectSlot(3);
    editor.ChangeSlot(skFxe, "gp:\\three.fxe", "Three");
    // Created after the first change, so the spies see only the swap.
    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);
    QSignalSpy optionSpy(&editor, &TMenuEditor::OptionsChanged);

    QVERIFY(editor.SwapSlots(3, 8));

    // Both ends of the swap are told, although slot 8 was empty and slot 3 becomes so.
    QCOMPARE(Slots(slotSpy), (QList<int>{3, 8}));
    QCOMPARE(optionSpy.count(), 0);
    QCOMPARE(editor.Menu().Slots[3].Kind, skNothing);
    QCOMPARE(editor.Menu().Slots[8].Name, QByteArray("Three"));
    // Two steps: the change of slot 3 and the swap, which is one step for its two slots.
    QCOMPARE(editor.UndoStack()->count(), 2);
    QCOMPARE(editor.UndoStack()->undoText(), QStringLiteral("Swap slots 3 and 8"));
}

void TestMenuEditor::undoAndRedoTellTheSameSlots()
{
    TMenuEditor editor;
    editor.SelectSlot(5);
    editor.ChangeSlot(skMenu, "gp:\\m.rbm", "M");
    // A copy taken between the two steps, to compare with after the options are undone and again
    // after the slot is redone.
    const TBootMenu changed = editor.Menu();
    editor.SetOptions(true, true, false);

    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);
    QSignalSpy optionSpy(&editor, &TMenuEditor::OptionsChanged);
    editor.UndoStack()->undo();
    // Undoing the options tells of the options alone; the slot edit below it in the history stays
    // in place.
    QCOMPARE(Slots(slotSpy), QList<int>());
    QCOMPARE(optionSpy.count(), 1);
    QVERIFY(editor.Menu() == changed);

    editor.UndoStack()->undo();
    QCOMPARE(Slots(slotSpy), QList<int>{5});
    QCOMPARE(optionSpy.count(), 1);
    QCOMPARE(editor.Menu().Slots[5], TMenuSlot());

    editor.UndoStack()->redo();
    // The spy still holds the 5 from the undo, so the redo makes it the second one.
    QCOMPARE(Slots(slotSpy), (QList<int>{5, 5}));
    QVERIFY(editor.Menu() == changed);
}

// Step n changes slot 1 to a file of its own, so that each step's menu differs from the others.
static QByteArray StepPath(int n)
{
    // The longest path used, for step 2501, has 18 characters and so fits the 32-byte path field.
    // A path cut short could make two steps look alike.
    return "gp:\\gpmm\\g" + QByteArray::number(n) + ".fxe";
}

void TestMenuEditor::historyKeepsTheNewestSteps_data()
{
    // The row values are numbers of edits and of steps that can still be undone, which is the
    // smaller of the edits and 1000.
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("kept");
    QTest::newRow("fewer than the depth") << 10 << 10;
    QTest::newRow("one below the depth") << 999 << 999;
    QTest::newRow("exactly the depth") << 1000 << 1000;
    QTest::newRow("one beyond") << 1001 << 1000;
    QTest::newRow("far beyond") << 2500 << 1000;
}

void TestMenuEditor::historyKeepsTheNewestSteps()
{
    QFETCH(int, steps);
    QFETCH(int, kept);
    // The rows are written for a depth of 1000. Another depth stops the test here with a clear
    // message instead of failing in the loops below.
    QCOMPARE(TMenuEditor::HistoryDepth, 1000);

    TMenuEditor editor;
    editor.SelectSlot(1);
    for (int n = 1; n <= steps; ++n)
        QVERIFY(editor.ChangeSlot(skFxe, StepPath(n), "S"));
    QCOMPARE(editor.UndoStack()->count(), kept);

    // The newest steps undo one by one, down to the oldest one kept; what came before is gone.
    for (int n = steps; n > steps - kept; --n) {
        QCOMPARE(editor.Menu().Slots[1].Path, StepPath(n));
        QVERIFY(editor.UndoStack()->canUndo());
        editor.UndoStack()->undo();
    }
    QVERIFY(!editor.UndoStack()->canUndo());
    const bool backToStart = kept == steps;
    // When no step was dropped, the undo ends at the empty slot. With 1001 steps it ends at the
    // path of step 1, whose own step has left the history.
    QCOMPARE(editor.Menu().Slots[1].Path, backToStart ? QByteArray() : StepPath(steps - kept));
    // The bytes tell whether the menu is modified: the empty start can no longer be reached.
    QCOMPARE(editor.IsModified(), !backToStart);

    // Redo brings every kept step back, and a new step still undoes.
    for (int n = 0; n < kept; ++n)
        editor.UndoStack()->redo();
    QCOMPARE(editor.Menu().Slots[1].Path, StepPath(steps));
    QVERIFY(editor.ChangeSlot(skFxe, StepPath(steps + 1), "S"));
    // Below the depth the count grows, from 999 to 1000. At the depth the new step pushes out the
    // oldest one, and the count stays at 1000.
    QCOMPARE(editor.UndoStack()->count(), qMin(steps + 1, TMenuEditor::HistoryDepth));
    editor.UndoStack()->undo();
    QCOMPARE(editor.Menu().Slots[1].Path, StepPath(steps));
}

void TestMenuEditor::undoKeepsTheSelection()
{
    TMenuEditor editor;
    editor.SelectSlot(2);
    editor.ChangeSlot(skYafl);
    editor.SelectSlot(7);
    // Selecting a slot is not a step, so this undo takes back the change of slot 2 and leaves slot
    // 7 selected.
    editor.UndoStack()->undo();
    QCOMPARE(editor.Menu().SelectedSlot(), 7);
    QCOMPARE(editor.Menu().Slots[2].Kind, skNothing);
    // The redo must write to slot 2, where the step was made, and not to the slot selected now.
    // The last check of this test would catch the mix-up.
    editor.UndoStack()->redo();
    QCOMPARE(editor.Menu().SelectedSlot(), 7);
    QCOMPARE(editor.Menu().Slots[2].Kind, skYafl);
    QCOMPARE(editor.Menu().Slots[7].Kind, skNothing);
}

void TestMenuEditor::editThatWritesNothingNewIsNoStep_data()
{
    using TCall = std::function<bool(TMenuEditor &)>;
    // Each row holds a call that runs on a fresh editor and must return false. A row can therefore
    // make several calls, as the one that only selects a slot does.
    QTest::addColumn<TCall>("call");
    QTest::newRow("the kind the slot has")
        << TCall([](TMenuEditor &e) { return e.ChangeSlot(skNothing); });
    // The icon and background options count only while the SMC option is on. Asking for one of
    // them alone leaves the encoded file as it was, so it is no step.
    QTest::newRow("icons without SMC")
        << TCall([](TMenuEditor &e) { return e.SetOptions(false, true, false); });
    QTest::newRow("background without SMC")
        << TCall([](TMenuEditor &e) { return e.SetOptions(false, false, true); });
    // Slots 4 and 6 hold the same content, so exchanging them changes no byte.
    QTest::newRow("swap two empty slots")
        << TCall([](TMenuEditor &e) { return e.SwapSlots(4, 6); });
    QTest::newRow("copy an empty slot") << TCall([](TMenuEditor &e) { return e.CopySlot(2, 9); });
    QTest::newRow("paste an empty slot")
        << TCall([](TMenuEditor &e) { return e.PasteSlot(5, TMenuSlot()); });
    QTest::newRow("clear an empty slot") << TCall([](TMenuEditor &e) { return e.ClearSlot(7); });
    QTest::newRow("only the selection") << TCall([](TMenuEditor &e) {
        e.SelectSlot(4);
        return false;
    });
}

void TestMenuEditor::editThatWritesNothingNewIsNoStep()
{
    using TCall = std::function<bool(TMenuEditor &)>;
    QFETCH(TCall, call);
    TMenuEditor editor;
    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);
    QSignalSpy optionSpy(&editor, &TMenuEditor::OptionsChanged);

    QVERIFY(!call(editor));

    QCOMPARE(editor.UndoStack()->count(), 0);
    // Compares the encoded bytes and not the menus, because one row moves the selection, which has
    // no place in the file.
    QVERIFY(EncodeBootMenu(editor.Menu()) == EncodeBootMenu(TBootMenu()));
    QCOMPARE(slotSpy.count(), 0);
    QCOMPARE(optionSpy.count(), 0);
    QVERIFY(!editor.IsModified());
}

// Each action is a letter: c = change the selected slot to FXE, x = change it back to Nothing,
// u = undo, r = redo, s = save. The expected string holds the modified state after each action.
void TestMenuEditor::modifiedFollowsTheBytesNotTheHistory_data()
{
    // In the strings, 1 stands for modified. The action x makes two steps, clearing the kind and
    // then the texts, so it takes two u to get back to the FXE slot.
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("expected");
    QTest::newRow("change, undo, redo") << "cur"
                                        << "101";
    QTest::newRow("changed back by hand") << "cx"
                                          << "10";
    QTest::newRow("save, then undo past it") << "csu"
                                             << "101";
    QTest::newRow("save, undo, redo to it") << "csur"
                                            << "1010";
    // The save after cx stores an empty menu. The first undo brings the texts back and the second
    // the FXE kind, and both differ from the saved bytes: 1, 0, 0, 1, 1.
    QTest::newRow("undo to the start after a save") << "cxsuu"
                                                    << "10011";
    // Goes on from there with two redos. After the first the texts are still present, so the menu
    // is modified; the second clears them and meets the saved bytes again.
    QTest::newRow("redo back past the saved bytes") << "cxsuurr"
                                                    << "1001110";
}

void TestMenuEditor::modifiedFollowsTheBytesNotTheHistory()
{
    QFETCH(QString, actions);
    QFETCH(QString, expected);

    TMenuEditor editor;
    QSignalSpy modifiedSpy(&editor, &TMenuEditor::ModifiedChanged);
    const QString fileName = Dir.filePath(QStringLiteral("modified.rbm"));
    QString seen;
    // Starts at false because a new editor is unmodified. The first action is then counted as a
    // flip when it modifies the menu.
    bool last = false;
    int flips = 0;
    for (const QChar action : actions) {
        switch (action.toLatin1()) {
        case 'c':
            editor.ChangeSlot(skFxe, "gp:\\gpmm\\x.fxe", "X");
            break;
        case 'x':
            editor.ChangeSlot(skNothing); // keeps the texts: a second step clears them
            // Slot 1 is the slot the change above went to, since a new editor has it selected.
            editor.ClearSlot(1);
            break;
        case 'u':
            editor.UndoStack()->undo();
            break;
        case 'r':
            editor.UndoStack()->redo();
            break;
        case 's':
            editor.SaveAs(fileName);
            break;
        }
        seen += editor.IsModified() ? u'1' : u'0';
        // Adds 1 when the state differs from the one after the previous action. For 1001110,
        // starting from 0, the flips come at the first, second, fourth and last action, which
        // makes 4 signals.
        flips += editor.IsModified() != last;
        last = editor.IsModified();
    }
    QCOMPARE(seen, expected);
    // One signal for each flip, carrying the new state.
    QCOMPARE(modifiedSpy.count(), flips);
    // Taking the last entry needs a signal list that is not empty.
    if (flips > 0)
        QCOMPARE(modifiedSpy.last().at(0).toBool(), editor.IsModified());
}

void TestMenuEditor::optionsAreOneStep()
{
    TMenuEditor editor;
    QVERIFY(editor.SetOptions(true, false, true));
    // The same options again write the same bytes, so the call returns false and the history stays
    // at one step.
    QVERIFY(!editor.SetOptions(true, false, true));
    QCOMPARE(editor.UndoStack()->count(), 1);
    const TBootMenu &menu = editor.Menu();
    QCOMPARE(menu.InitSmcOnBoot, true);
    QCOMPARE(menu.LoadFxeIcons, false);
    QCOMPARE(menu.LoadBootGif, true);
    // Turning the SMC off changes the file even though the sub-options keep their ticks.
    QVERIFY(editor.SetOptions(false, false, true));
    // The menu in memory keeps the background option while the SMC is off, so turning the SMC on
    // again finds it still ticked.
    QCOMPARE(editor.Menu().LoadBootGif, true);
    editor.UndoStack()->undo();
    QCOMPARE(editor.Menu().InitSmcOnBoot, true);
}

void TestMenuEditor::saveAsWritesAndMakesCurrent()
{
    TMenuEditor editor;
    QSignalSpy fileSpy(&editor, &TMenuEditor::CurrentFileChanged);
    editor.SelectSlot(2);
    editor.ChangeSlot(skBin, "gp:\\b.bin", "Bee");
    editor.SetOptions(true, true, false);
    QVERIFY(editor.IsModified());

    const QString fileName = Dir.filePath(QStringLiteral("saved.rbm"));
    editor.SaveAs(fileName);
    QVERIFY(!editor.IsModified());
    QCOMPARE(editor.CurrentFile(), fileName);
    // Making the file current is told once, with the name as it was passed in.
    QCOMPARE(fileSpy.count(), 1);
    QCOMPARE(fileSpy.first().at(0).toString(), fileName);

    // Slot 2 is entry 1 of each table: its kind is at 3 + 1 = 4, its path at 12 + 32 = 44 and its
    // name at 300 + 8 = 308. Bytes 0 and 1 are the SMC and icon options.
    QByteArray expected(372, '\0');
    expected[0] = 1;
    expected[1] = 1;
    expected[4] = 2;
    expected.replace(44, 9, "gp:\\b.bin");
    expected.replace(308, 3, "Bee");
    QCOMPARE(ReadAll(fileName), expected);

    // Save writes to the same file again and tells of no new file.
    editor.ChangeSlot(skNothing);
    editor.Save();
    // Only the kind byte changes. The path and the name stay in the file, because changing a slot
    // to Nothing keeps its texts.
    expected[4] = 0;
    QCOMPARE(ReadAll(fileName), expected);
    QCOMPARE(fileSpy.count(), 1);
    QVERIFY(!editor.IsModified());
}

void TestMenuEditor::failedSaveChangesNothing()
{
    TMenuEditor editor;
    const QString good = Dir.filePath(QStringLiteral("good.rbm"));
    // Saves the empty menu first, so that the editor has a current file and the good file has
    // known bytes before the failing save.
    editor.SaveAs(good);
    editor.ChangeSlot(skPacrom);
    QSignalSpy fileSpy(&editor, &TMenuEditor::CurrentFileChanged);
    QSignalSpy modifiedSpy(&editor, &TMenuEditor::ModifiedChanged);

    // A path under a regular file cannot be written by anyone, root included.
    const QString impossible = good + QStringLiteral("/under-a-file.rbm");
    QVERIFY_THROWS_EXCEPTION(std::exception, editor.SaveAs(impossible));
    QCOMPARE(editor.CurrentFile(), good);
    QVERIFY(editor.IsModified());
    QCOMPARE(fileSpy.count(), 0);
    QCOMPARE(modifiedSpy.count(), 0);
    // Byte 3 is the kind of slot 1. It is still zero, so the Pacrom change has not reached the
    // good file either.
    QCOMPARE(ReadAll(good).at(3), '\0');
}

void TestMenuEditor::openStartsANewHistoryAndMakesCurrent()
{
    const QString fileName = Dir.filePath(QStringLiteral("sample.rbm"));
    QVERIFY(WriteFile(fileName, SampleFile()));

    TMenuEditor editor;
    editor.SelectSlot(6);
    // Gives the menu something to lose: slot 6 must be emptied by the open, and the modified state
    // must drop.
    editor.ChangeSlot(skEuroFw);
    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);
    QSignalSpy optionSpy(&editor, &TMenuEditor::OptionsChanged);
    QSignalSpy modifiedSpy(&editor, &TMenuEditor::ModifiedChanged);

    editor.Open(fileName);
    // The slots in which the two menus differ, in ascending order: 4 and 9 are filled by the file,
    // and 6 is emptied.
    QCOMPARE(Slots(slotSpy), (QList<int>{4, 6, 9}));
    QCOMPARE(optionSpy.count(), 1);
    // The file has no field for the selection, so opening keeps the slot selected before.
    QCOMPARE(editor.Menu().SelectedSlot(), 6);
    QCOMPARE(editor.Menu().Slots[4].Path, QByteArray("gp:\\a.bin"));
    QCOMPARE(editor.Menu().Slots[6].Kind, skNothing);
    QVERIFY(editor.Menu().InitSmcOnBoot && editor.Menu().LoadBootGif);
    QCOMPARE(editor.CurrentFile(), fileName);
    QVERIFY(!editor.IsModified());
    QCOMPARE(modifiedSpy.count(), 1); // from modified straight to clean
    QVERIFY(!modifiedSpy.last().at(0).toBool());

    // Nothing of the menu before can come back under the opened file's name.
    QCOMPARE(editor.UndoStack()->count(), 0);
    QVERIFY(!editor.UndoStack()->canUndo());
    // An undo on an empty stack does nothing. The checks after it prove that no step of the
    // earlier menu is left.
    editor.UndoStack()->undo();
    QCOMPARE(editor.Menu().Slots[6].Kind, skNothing);
    QCOMPARE(editor.Menu().Slots[4].Kind, skBin);
    QVERIFY(!editor.IsModified());
}

void TestMenuEditor::newStartsEmptyWithoutFile()
{
    const QString fileName = Dir.filePath(QStringLiteral("fornew.rbm"));
    QVERIFY(WriteFile(fileName, SampleFile()));
    TMenuEditor editor;
    editor.Open(fileName);
    editor.SelectSlot(2);
    editor.ChangeSlot(skPacrom);
    QSignalSpy fileSpy(&editor, &TMenuEditor::CurrentFileChanged);
    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);

    editor.New();
    QVERIFY(editor.Menu() == [] {
        TBootMenu empty;
        // New keeps the selection as Open does, so the empty menu to compare with needs slot 2
        // selected.
        empty.SelectSlot(2);
        return empty;
    }());
    // Slots 4 and 9 came from the file and slot 2 from the edit; all three are emptied.
    QCOMPARE(Slots(slotSpy), (QList<int>{2, 4, 9}));
    QVERIFY(editor.CurrentFile().isEmpty());
    QCOMPARE(fileSpy.count(), 1);
    QVERIFY(!editor.IsModified());
    QVERIFY(!editor.UndoStack()->canUndo());
    // Without a current file there is nothing on disk to compare with.
    QVERIFY(!editor.ChangedOnDisk());
    QCOMPARE(ReadAll(fileName), SampleFile());
}

// Each arrangement of the tiles is a step that names what it did and the slots it touched.
void TestMenuEditor::operationsNameTheirSteps()
{
    TMenuEditor editor;
    editor.SelectSlot(2);
    editor.ChangeSlot(skPacrom);
    editor.SelectSlot(3);
    editor.ChangeSlot(skFxe, "gp:\\f.fxe", "F");
    QUndoStack *steps = editor.UndoStack();
    QCOMPARE(steps->undoText(), QStringLiteral("Change slot 3"));

    QVERIFY(editor.SwapSlots(2, 7));
    QCOMPARE(steps->undoText(), QStringLiteral("Swap slots 2 and 7"));
    QCOMPARE(editor.Menu().Slots[7].Kind, skPacrom);
    QCOMPARE(editor.Menu().Slots[2].Kind, skNothing);

    QVERIFY(editor.CopySlot(3, 5));
    // A copy is named with its source and its target, and the source keeps its content.
    QCOMPARE(steps->undoText(), QStringLiteral("Copy slot 3 to slot 5"));
    QCOMPARE(editor.Menu().Slots[5].Path, QByteArray("gp:\\f.fxe"));
    QCOMPARE(editor.Menu().Slots[3].Path, QByteArray("gp:\\f.fxe"));

    TMenuSlot pasted;
    pasted.Kind = skYafl;
    QVERIFY(editor.PasteSlot(1, pasted));
    QCOMPARE(steps->undoText(), QStringLiteral("Paste into slot 1"));
    QCOMPARE(editor.Menu().Slots[1].Kind, skYafl);

    QVERIFY(editor.ClearSlot(3));
    QCOMPARE(steps->undoText(), QStringLiteral("Clear slot 3"));
    QCOMPARE(editor.Menu().Slots[3].Kind, skNothing);

    // Nothing to do is no step.
    QVERIFY(!editor.ClearSlot(3));
    QVERIFY(!editor.SwapSlots(4, 6));
    QVERIFY(!editor.CopySlot(4, 6));
    // Two changes, a swap, a copy, a paste and a clear make 6; the three refused calls add none.
    QCOMPARE(steps->count(), 6);

    // Takes back the clear, the paste and the copy, which leaves the swap on top and the copy as
    // the next redo.
    steps->undo();
    steps->undo();
    steps->undo();
    QCOMPARE(steps->undoText(), QStringLiteral("Swap slots 2 and 7"));
    QCOMPARE(editor.Menu().Slots[5].Kind, skNothing);
    QCOMPARE(steps->redoText(), QStringLiteral("Copy slot 3 to slot 5"));
}

// The editor remembers the bytes it last read or wrote, to see a change made by someone else.
void TestMenuEditor::changedOnDiskComparesWithLastReadOrWritten()
{
    const QString fileName = Dir.filePath(QStringLiteral("outside.rbm"));
    QVERIFY(WriteFile(fileName, SampleFile()));
    TMenuEditor editor;
    // An editor that has neither read nor written a file reports no change.
    QVERIFY(!editor.ChangedOnDisk());
    editor.Open(fileName);
    QVERIFY(!editor.ChangedOnDisk());

    QByteArray other = SampleFile();
    other[3 + 1] = 4; // slot 2: Euro Fw
    QVERIFY(WriteFile(fileName, other));
    QVERIFY(editor.ChangedOnDisk());
    QVERIFY(WriteFile(fileName, SampleFile())); // back as read: nothing is lost by saving
    QVERIFY(!editor.ChangedOnDisk());
    // The first 372 bytes are as read and only the length differs, so the comparison must cover
    // the whole file.
    QVERIFY(WriteFile(fileName, SampleFile() + "x"));
    QVERIFY(editor.ChangedOnDisk());

    editor.SelectSlot(1);
    editor.ChangeSlot(skEuroFw);
    editor.Save(); // the caller asked first; now what is there is ours
    QVERIFY(!editor.ChangedOnDisk());
    QVERIFY(QFile::remove(fileName));
    QVERIFY(!editor.ChangedOnDisk()); // gone: a save loses nothing
}

void TestMenuEditor::failedOpenChangesNothing()
{
    const QString shortFile = Dir.filePath(QStringLiteral("short.rbm"));
    // One byte short of the 372 that a menu file has.
    QVERIFY(WriteFile(shortFile, QByteArray(371, '\0')));
    const QStringList bad = {shortFile, Dir.filePath(QStringLiteral("missing.rbm"))};
    for (const QString &fileName : bad) {
        // A new editor for each bad file, so the second case does not build on the state left by
        // the first.
        TMenuEditor editor;
        editor.ChangeSlot(skFxe, "gp:\\f.fxe", "F");
        // A copy, since the menu of the editor itself could change during the failed open.
        const TBootMenu before = editor.Menu();
        QSignalSpy fileSpy(&editor, &TMenuEditor::CurrentFileChanged);
        QVERIFY_THROWS_EXCEPTION(std::exception, editor.Open(fileName));
        QVERIFY(editor.Menu() == before);
        QCOMPARE(editor.UndoStack()->count(), 1);
        QVERIFY(editor.UndoStack()->canUndo());
        QVERIFY(editor.CurrentFile().isEmpty());
        QCOMPARE(fileSpy.count(), 0);
        QVERIFY(editor.IsModified());
    }
}

// The file system that held the current file's folder is the one found when the file was last
// opened or saved; a card pulled out or another one in its place no longer holds it, the same card
// mounted again does. The mount tables are written out here; the folders are real.
void TestMenuEditor::remembersTheFileSystemOfTheFilesFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("card")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("home")));
    // Resolves symbolic links, because this path is written into the mount table and compared with
    // the mount point found.
    const QString card = QDir(dir.filePath(QStringLiteral("card"))).canonicalPath();
    const QString onCard = card + QStringLiteral("/menu.rbm");
    const QString atHome = dir.filePath(QStringLiteral("home/menu.rbm"));
    QVERIFY(WriteFile(onCard, SampleFile()));
    // The lines follow the mountinfo format of Linux: mount id, parent id, device number, root,
    // mount point, options, then after the dash the type, source and superblock options.
    const QByteArray disk = "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n";
    // Varies only the device number, so the lines for 0:60 and 0:61 describe the same card mounted
    // twice.
    const auto cardAs = [&](const char *device) {
        return disk + "50 1 " + device + " / " + QFile::encodeName(card) +
               " rw - fuse.fusefat fusefat rw\n";
    };
    QByteArray table = cardAs("0:60");
    TMenuEditor editor;
    // The lambda reads the table at each call, so assigning to it below acts as mounting or
    // unmounting. The table is declared before the editor and therefore outlives it.
    editor.FileSystemOf = [&](const QString &folder) {
        return TFileSystemId::OfFolder(folder, table);
    };
    // With no current file there is no file system to miss, so the answer is yes although none is
    // recorded.
    QVERIFY(editor.FolderOnItsFileSystem());
    QVERIFY(!editor.FolderFileSystem());

    editor.Open(onCard);
    QVERIFY(editor.FolderFileSystem());
    QCOMPARE(editor.FolderFileSystem()->MountPoint(), card);
    QVERIFY(editor.FolderOnItsFileSystem());
    table = disk; // pulled out: the folder is now the disk's
    QVERIFY(!editor.FolderOnItsFileSystem());
    table = cardAs("0:61"); // put back
    QVERIFY(editor.FolderOnItsFileSystem());
    // Same mount point, but another type, source and device number, so it counts as another card.
    table = disk + "50 1 8:17 / " + QFile::encodeName(card) + " rw - vfat /dev/sdb1 rw\n";
    QVERIFY(!editor.FolderOnItsFileSystem());

    // A failed save learns nothing; a save elsewhere makes the disk the one to compare with.
    table = disk;
    editor.ChangeSlot(skPacrom);
    // The home menu file is written only further down, so this path lies in a folder that does not
    // exist and the save must throw.
    QVERIFY_THROWS_EXCEPTION(std::exception, editor.SaveAs(atHome + QStringLiteral("/x.rbm")));
    QCOMPARE(editor.FolderFileSystem()->MountPoint(), card);
    editor.SaveAs(atHome);
    // No mount in the table lies closer to the home folder than the root.
    QCOMPARE(editor.FolderFileSystem()->MountPoint(), QStringLiteral("/"));
    QVERIFY(editor.FolderOnItsFileSystem());

    // Saved onto the card again: the card's mount, as it is now, is the one to compare with.
    table = cardAs("0:62");
    editor.SaveAs(onCard);
    QCOMPARE(editor.FolderFileSystem()->MountPoint(), card);
    table = disk;
    QVERIFY(!editor.FolderOnItsFileSystem());
    // Drops the current file and the recorded file system with it, so the answer is yes again even
    // while the card is out.
    editor.New();
    QVERIFY(!editor.FolderFileSystem());
    QVERIFY(editor.FolderOnItsFileSystem());
}

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestMenuEditor)
#include "tst_menueditor.moc"
