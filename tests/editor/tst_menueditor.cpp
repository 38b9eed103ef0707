#include "MenuEditor.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

QByteArray ReadAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A menu file with slot 4 holding BIN "gp:\a.bin" named "A", slot 9 Pacrom, and the SMC and
// background options set; written out by offset.
QByteArray SampleFile()
{
    QByteArray image(372, '\0');
    image[0] = 1;
    image[2] = 1;
    image[3 + 3] = 2;
    image[3 + 8] = 5;
    image.replace(12 + 3 * 32, 9, "gp:\\a.bin");
    image[300 + 3 * 8] = 'A';
    return image;
}

QList<int> Slots(const QSignalSpy &spy)
{
    QList<int> changed;
    for (const QList<QVariant> &call : spy)
        changed << call.at(0).toInt();
    return changed;
}

} // namespace

class TestMenuEditor : public QObject
{
    Q_OBJECT

private slots:
    void startsCleanAndEmpty();
    void editTellsExactlyTheChangedSlots();
    void undoAndRedoTellTheSameSlots();
    void undoKeepsTheSelection();
    void editThatWritesNothingNewIsNoStep_data();
    void editThatWritesNothingNewIsNoStep();
    void modifiedFollowsTheBytesNotTheHistory_data();
    void modifiedFollowsTheBytesNotTheHistory();
    void optionsAreOneStep();
    void saveAsWritesAndMakesCurrent();
    void failedSaveChangesNothing();
    void openIsOneStepAndMakesCurrent();
    void openingTheSameContentTakesNoStep();
    void failedOpenChangesNothing();

private:
    QTemporaryDir Dir;
};

void TestMenuEditor::startsCleanAndEmpty()
{
    TMenuEditor editor;
    QVERIFY(editor.Menu() == TBootMenu());
    QVERIFY(!editor.IsModified());
    QVERIFY(editor.CurrentFile().isEmpty());
    QCOMPARE(editor.UndoStack()->count(), 0);
}

void TestMenuEditor::editTellsExactlyTheChangedSlots()
{
    TMenuEditor editor;
    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);
    QSignalSpy optionSpy(&editor, &TMenuEditor::OptionsChanged);

    QVERIFY(editor.Edit(QStringLiteral("two slots"), [](TBootMenu &menu) {
        menu.Slots[3].Kind = skFxe;
        menu.Slots[8].Name = "Eight";
    }));

    QCOMPARE(Slots(slotSpy), (QList<int>{3, 8}));
    QCOMPARE(optionSpy.count(), 0);
    QCOMPARE(editor.Menu().Slots[3].Kind, skFxe);
    QCOMPARE(editor.Menu().Slots[8].Name, QByteArray("Eight"));
    QCOMPARE(editor.UndoStack()->count(), 1);
    QCOMPARE(editor.UndoStack()->undoText(), QStringLiteral("two slots"));
}

void TestMenuEditor::undoAndRedoTellTheSameSlots()
{
    TMenuEditor editor;
    editor.SelectSlot(5);
    editor.ChangeSlot(skMenu, "gp:\\m.rbm", "M");
    const TBootMenu changed = editor.Menu();
    editor.SetOptions(true, true, false);

    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);
    QSignalSpy optionSpy(&editor, &TMenuEditor::OptionsChanged);
    editor.UndoStack()->undo();
    QCOMPARE(Slots(slotSpy), QList<int>());
    QCOMPARE(optionSpy.count(), 1);
    QVERIFY(editor.Menu() == changed);

    editor.UndoStack()->undo();
    QCOMPARE(Slots(slotSpy), QList<int>{5});
    QCOMPARE(optionSpy.count(), 1);
    QCOMPARE(editor.Menu().Slots[5], TMenuSlot());

    editor.UndoStack()->redo();
    QCOMPARE(Slots(slotSpy), (QList<int>{5, 5}));
    QVERIFY(editor.Menu() == changed);
}

void TestMenuEditor::undoKeepsTheSelection()
{
    TMenuEditor editor;
    editor.SelectSlot(2);
    editor.ChangeSlot(skYafl);
    editor.SelectSlot(7);
    editor.UndoStack()->undo();
    QCOMPARE(editor.Menu().SelectedSlot(), 7);
    QCOMPARE(editor.Menu().Slots[2].Kind, skNothing);
    editor.UndoStack()->redo();
    QCOMPARE(editor.Menu().SelectedSlot(), 7);
    QCOMPARE(editor.Menu().Slots[2].Kind, skYafl);
    QCOMPARE(editor.Menu().Slots[7].Kind, skNothing);
}

void TestMenuEditor::editThatWritesNothingNewIsNoStep_data()
{
    QTest::addColumn<std::function<void(TBootMenu &)>>("change");
    using TChange = std::function<void(TBootMenu &)>;
    QTest::newRow("nothing at all") << TChange([](TBootMenu &) {});
    QTest::newRow("the kind the slot has")
        << TChange([](TBootMenu &m) { m.ChangeSlot(skNothing); });
    QTest::newRow("icons without SMC") << TChange([](TBootMenu &m) { m.LoadFxeIcons = true; });
    QTest::newRow("background without SMC") << TChange([](TBootMenu &m) { m.LoadBootGif = true; });
    QTest::newRow("only the selection") << TChange([](TBootMenu &m) { m.SelectSlot(4); });
}

void TestMenuEditor::editThatWritesNothingNewIsNoStep()
{
    QFETCH(std::function<void(TBootMenu &)>, change);
    TMenuEditor editor;
    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);
    QSignalSpy optionSpy(&editor, &TMenuEditor::OptionsChanged);

    QVERIFY(!editor.Edit(QStringLiteral("no-op"), change));

    QCOMPARE(editor.UndoStack()->count(), 0);
    QVERIFY(editor.Menu() == TBootMenu());
    QCOMPARE(slotSpy.count(), 0);
    QCOMPARE(optionSpy.count(), 0);
    QVERIFY(!editor.IsModified());
}

// Each action is a letter: c = change the selected slot to FXE, x = change it back to Nothing,
// u = undo, r = redo, s = save. The expected string holds the modified state after each action.
void TestMenuEditor::modifiedFollowsTheBytesNotTheHistory_data()
{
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
    QTest::newRow("undo to the start after a save") << "cxsuu"
                                                    << "10011";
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
    bool last = false;
    int flips = 0;
    for (const QChar action : actions) {
        switch (action.toLatin1()) {
        case 'c':
            editor.ChangeSlot(skFxe, "gp:\\gpmm\\x.fxe", "X");
            break;
        case 'x':
            editor.ChangeSlot(skNothing);
            editor.Edit(QStringLiteral("texts"), [](TBootMenu &m) { m.Slots[1] = TMenuSlot(); });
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
        flips += editor.IsModified() != last;
        last = editor.IsModified();
    }
    QCOMPARE(seen, expected);
    // One signal for each flip, carrying the new state.
    QCOMPARE(modifiedSpy.count(), flips);
    if (flips > 0)
        QCOMPARE(modifiedSpy.last().at(0).toBool(), editor.IsModified());
}

void TestMenuEditor::optionsAreOneStep()
{
    TMenuEditor editor;
    QVERIFY(editor.SetOptions(true, false, true));
    QVERIFY(!editor.SetOptions(true, false, true));
    QCOMPARE(editor.UndoStack()->count(), 1);
    const TBootMenu &menu = editor.Menu();
    QCOMPARE(menu.InitSmcOnBoot, true);
    QCOMPARE(menu.LoadFxeIcons, false);
    QCOMPARE(menu.LoadBootGif, true);
    // Turning the SMC off changes the file even though the sub-options keep their ticks.
    QVERIFY(editor.SetOptions(false, false, true));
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
    QCOMPARE(fileSpy.count(), 1);
    QCOMPARE(fileSpy.first().at(0).toString(), fileName);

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
    expected[4] = 0;
    QCOMPARE(ReadAll(fileName), expected);
    QCOMPARE(fileSpy.count(), 1);
    QVERIFY(!editor.IsModified());
}

void TestMenuEditor::failedSaveChangesNothing()
{
    TMenuEditor editor;
    const QString good = Dir.filePath(QStringLiteral("good.rbm"));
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
    QCOMPARE(ReadAll(good).at(3), '\0');
}

void TestMenuEditor::openIsOneStepAndMakesCurrent()
{
    const QString fileName = Dir.filePath(QStringLiteral("sample.rbm"));
    QVERIFY(WriteAll(fileName, SampleFile()));

    TMenuEditor editor;
    editor.SelectSlot(6);
    editor.ChangeSlot(skEuroFw);
    QSignalSpy slotSpy(&editor, &TMenuEditor::SlotChanged);
    QSignalSpy optionSpy(&editor, &TMenuEditor::OptionsChanged);

    editor.Open(fileName);
    QCOMPARE(Slots(slotSpy), (QList<int>{4, 6, 9}));
    QCOMPARE(optionSpy.count(), 1);
    QCOMPARE(editor.Menu().SelectedSlot(), 6);
    QCOMPARE(editor.Menu().Slots[4].Path, QByteArray("gp:\\a.bin"));
    QCOMPARE(editor.Menu().Slots[6].Kind, skNothing);
    QVERIFY(editor.Menu().InitSmcOnBoot && editor.Menu().LoadBootGif);
    QCOMPARE(editor.CurrentFile(), fileName);
    QVERIFY(!editor.IsModified());
    QCOMPARE(editor.UndoStack()->count(), 2);

    // Undoing the open brings back the earlier menu, which the opened file does not hold.
    editor.UndoStack()->undo();
    QCOMPARE(editor.Menu().Slots[6].Kind, skEuroFw);
    QCOMPARE(editor.Menu().Slots[4].Kind, skNothing);
    QVERIFY(editor.IsModified());
    QCOMPARE(editor.CurrentFile(), fileName);
    editor.UndoStack()->redo();
    QVERIFY(!editor.IsModified());
}

void TestMenuEditor::openingTheSameContentTakesNoStep()
{
    const QString fileName = Dir.filePath(QStringLiteral("empty.rbm"));
    QVERIFY(WriteAll(fileName, QByteArray(372, '\0')));
    TMenuEditor editor;
    editor.Open(fileName);
    QCOMPARE(editor.UndoStack()->count(), 0);
    QCOMPARE(editor.CurrentFile(), fileName);
}

void TestMenuEditor::failedOpenChangesNothing()
{
    const QString shortFile = Dir.filePath(QStringLiteral("short.rbm"));
    QVERIFY(WriteAll(shortFile, QByteArray(371, '\0')));
    const QStringList bad = {shortFile, Dir.filePath(QStringLiteral("missing.rbm"))};
    for (const QString &fileName : bad) {
        TMenuEditor editor;
        editor.ChangeSlot(skFxe, "gp:\\f.fxe", "F");
        const TBootMenu before = editor.Menu();
        QSignalSpy fileSpy(&editor, &TMenuEditor::CurrentFileChanged);
        QVERIFY_THROWS_EXCEPTION(std::exception, editor.Open(fileName));
        QVERIFY(editor.Menu() == before);
        QCOMPARE(editor.UndoStack()->count(), 1);
        QVERIFY(editor.CurrentFile().isEmpty());
        QCOMPARE(fileSpy.count(), 0);
        QVERIFY(editor.IsModified());
    }
}

QTEST_GUILESS_MAIN(TestMenuEditor)
#include "tst_menueditor.moc"
