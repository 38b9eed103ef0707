// Saving with the keys, the question on closing a window with unsaved changes, and the title
// that names the file being edited.
//
// Where slot n sits in the menu file: kind byte at 2 + n, path at 12 + 32 (n - 1), name at
// 300 + 8 (n - 1); the three option bytes are 0, 1 and 2.

#include "FixtureFiles.h"
#include "MenuEditor.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWindow>

using namespace WindowTest;

namespace {

// Drives a real window with simulated clicks and key presses, then checks what reached the disk,
// the editor's modified state, the message boxes and the title. Each test starts from a fresh
// window and temporary folder, and its file path names nothing until a helper writes that file.
// Edits go through the controls, while the save dialog is replaced by a callback that counts calls
// or accepts a given path. File checks compare whole contents against two byte patterns, one for
// the opened state and one for the edited state. A check that fails inside a helper leaves just
// that helper, so the test calling it runs on.
QByteArray ReadBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Slot 1 Pacrom, nothing else.
QByteArray PacromBytes()
{
    // 372 is 300 + 8 * 9, the end of the ninth name. Slot 1 has its kind at 2 + 1 = 3, and the
    // zeros elsewhere leave the paths, names and options empty.
    QByteArray file(372, '\0');
    file[3] = 5;
    return file;
}

// Slot 1 Pacrom, slot 9 Euro Fw.
QByteArray PacromEuroFwBytes()
{
    QByteArray file = PacromBytes();
    // Slot 9 has its kind at 2 + 9 = 11.
    file[11] = 4;
    return file;
}

// How the close question is answered, and what follows it.
enum class TAnswer
{
    Save,
    Discard,
    Cancel,
    Escape,
    // The last two answers also press Save in the question; they differ in what stops the save
    // afterwards.
    SaveButDialogCancelled,
    SaveButWriteFails,
};

// The title the window system shows, with Qt's mark resolved.
QString ShownTitle(const TForm1 &form)
{
    // A widget has no window handle until its native window exists, so the title is empty before
    // that.
    return form.windowHandle() ? form.windowHandle()->title() : QString();
}

} // namespace

// Lets the enum be stored in a test data column; the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(TAnswer)

class TestClosing : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ctrlSWritesTheOpenedFile();
    void ctrlSWithoutFileRunsSaveAs();
    void ctrlShiftSAlwaysAsks();
    void failedSaveKeepsFileAndModifiedState();
    void cleanWindowClosesWithoutQuestion();
    void cleanAgainAfterUndoingToTheSavedState();
    void closeQuestion_data();
    void closeQuestion();
    void titleFollowsFileAndChanges();

private:
    void Open(const QByteArray &bytes);
    void ChangeSlot9ToEuroFw();
    void PressKeys(Qt::KeyboardModifiers modifiers, Qt::Key key);

    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
    QString Opened;
};

void TestClosing::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    // Just a path: the file does not exist until Open writes it, so tests that skip Open start
    // with an untitled menu.
    Opened = Dir->filePath(QStringLiteral("opened.rbm"));
    Form = ShowForm();
}

void TestClosing::cleanup()
{
    // The window goes before the folder, so its file is still in place while it closes.
    CloseForm(Form);
    Dir.reset();
}

void TestClosing::Open(const QByteArray &bytes)
{
    QVERIFY(WriteFile(Opened, bytes));
    // Changes left from before are discarded when the window asks.
    WatchMessageBoxes([&] { Form->Files->Open(Opened); }, QMessageBox::Discard);
    QVERIFY(!Form->Editor->IsModified());
    // Without a window manager nothing gives the window its activation back after a question.
    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
}

// Selects slot 9, picks the kind and applies it with Button1. Slot 9 stays selected afterwards,
// which lets a test change another of its settings without clicking the tile again.
void TestClosing::ChangeSlot9ToEuroFw()
{
    Click(Form->Image9);
    ClickIndicator(Form->RadioButton3);
    Click(Form->Button1);
    QCOMPARE(Form->Menu().Slots[9].Kind, skEuroFw);
}

void TestClosing::PressKeys(Qt::KeyboardModifiers modifiers, Qt::Key key)
{
    // Keys go to the focused control, as typed ones would, so a shortcut that an edit box swallows
    // would show up here. With no focus, the window itself gets them.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
    QTest::keyClick(target, key, modifiers);
}

void TestClosing::ctrlSWritesTheOpenedFile()
{
    Open(PacromBytes());
    int dialogs = 0;
    // Counts the call and returns false, as a cancelled dialog would, so an unexpected dialog
    // cannot write anything.
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *) { return ++dialogs, false; };
    ChangeSlot9ToEuroFw();
    QVERIFY(Form->Editor->IsModified());

    // Ctrl+S works from an edit box too.
    TypeInto(Form->Edit1, QStringLiteral("gp:\\x"));
    PressKeys(Qt::ControlModifier, Qt::Key_S);
    QCOMPARE(dialogs, 0);
    // The text typed into Edit1 was never applied with Button1, so the saved path must still be
    // empty.
    QCOMPARE(ReadBytes(Opened), PacromEuroFwBytes());
    QVERIFY(!Form->Editor->IsModified());
    QCOMPARE(Dir->path(), QFileInfo(Opened).absolutePath());
    // Hidden files are listed too, so a temporary file left behind by the save would fail this.
    QCOMPARE(QDir(Dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("opened.rbm")});
}

void TestClosing::ctrlSWithoutFileRunsSaveAs()
{
    ChangeSlot9ToEuroFw();
    const QString first = Dir->filePath(QStringLiteral("first.rbm"));
    int dialogs = 0;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        return ++dialogs, AcceptDialogWith(d, first);
    };
    PressKeys(Qt::ControlModifier, Qt::Key_S);
    QCOMPARE(dialogs, 1);
    QCOMPARE(ReadBytes(first).at(11), '\x04');
    QCOMPARE(Form->Editor->CurrentFile(), first);

    // Now there is a file, so the next Ctrl+S asks nothing.
    Click(Form->Image1);
    // This second edit makes the final comparison meaningful: after the first save byte 3 is still
    // 0, and it becomes 5 only if the second save really wrote.
    ClickIndicator(Form->RadioButton4);
    Click(Form->Button1);
    PressKeys(Qt::ControlModifier, Qt::Key_S);
    QCOMPARE(dialogs, 1);
    QCOMPARE(ReadBytes(first), PacromEuroFwBytes());
}

void TestClosing::ctrlShiftSAlwaysAsks()
{
    Open(PacromBytes());
    const QString other = Dir->filePath(QStringLiteral("other.rbm"));
    QString proposed;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        // Read before the dialog is given its new path, since that would replace the proposal.
        // value(0) gives an empty string if nothing is selected.
        proposed = d->selectedFiles().value(0);
        return AcceptDialogWith(d, other);
    };
    ChangeSlot9ToEuroFw();
    PressKeys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S);
    QCOMPARE(proposed, Opened);
    QCOMPARE(ReadBytes(other), PacromEuroFwBytes());
    QCOMPARE(ReadBytes(Opened), PacromBytes());
    QCOMPARE(Form->Editor->CurrentFile(), other);
    QVERIFY(!Form->Editor->IsModified());
}

// The current file is replaced by a folder, which a save never replaces: the save fails for
// every user, root included.
void TestClosing::failedSaveKeepsFileAndModifiedState()
{
    Open(PacromBytes());
    ChangeSlot9ToEuroFw();
    QVERIFY(QFile::remove(Opened));
    QVERIFY(QDir().mkdir(Opened));

    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { PressKeys(Qt::ControlModifier, Qt::Key_S); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Icon, QMessageBox::Critical);
    QVERIFY(boxes[0].Text.contains(Opened));
    QVERIFY(Form->Editor->IsModified());
    QCOMPARE(Form->Editor->CurrentFile(), Opened);
    QVERIFY(QFileInfo(Opened).isDir());
}

void TestClosing::cleanWindowClosesWithoutQuestion()
{
    ChangeSlot9ToEuroFw();
    Click(Form->Image9);
    // Sets the kind back by a further edit, not by undo, so the modified state has to follow the
    // menu's content and not the number of steps taken.
    ClickIndicator(Form->RadioButton6);
    Click(Form->Button1); // back to the empty menu of the start
    QVERIFY(!Form->Editor->IsModified());
    bool closed = false;
    const QList<TSeenBox> boxes = WatchMessageBoxes([&] { closed = Form->close(); });
    QVERIFY(boxes.isEmpty());
    QVERIFY(closed);
    QVERIFY(!Form->isVisible());
}

void TestClosing::cleanAgainAfterUndoingToTheSavedState()
{
    Open(PacromBytes());
    QCOMPARE(Form->Editor->UndoStack()->count(), 0);
    ChangeSlot9ToEuroFw();
    // Slot 9 is still selected, so this is a second step on it. The first undo takes back this one
    // and leaves the kind changed; the second reaches the opened state.
    ClickIndicator(Form->CheckBox2);
    Click(Form->Button1);
    QVERIFY(Form->Editor->IsModified());
    PressKeys(Qt::ControlModifier, Qt::Key_Z);
    QVERIFY(Form->Editor->IsModified());
    PressKeys(Qt::ControlModifier, Qt::Key_Z);
    QVERIFY(!Form->Editor->IsModified());
    PressKeys(Qt::ControlModifier, Qt::Key_Z); // the open began the history: nothing before it
    QVERIFY(!Form->Editor->IsModified());
    QCOMPARE(Form->Menu().Slots[1].Kind, skPacrom);
    PressKeys(Qt::ControlModifier, Qt::Key_Y);
    QVERIFY(Form->Editor->IsModified());
    PressKeys(Qt::ControlModifier, Qt::Key_Z);
    bool closed = false;
    QVERIFY(WatchMessageBoxes([&] { closed = Form->close(); }).isEmpty());
    QVERIFY(closed);
}

void TestClosing::closeQuestion_data()
{
    // The values in each row follow this column order. Discard is the row where the window closes
    // without saving.
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<TAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");

    QTest::newRow("Save, to the opened file") << true << TAnswer::Save << true << true;
    QTest::newRow("Save, through Save as") << false << TAnswer::Save << true << true;
    QTest::newRow("Discard") << true << TAnswer::Discard << true << false;
    QTest::newRow("Cancel") << true << TAnswer::Cancel << false << false;
    QTest::newRow("Escape") << false << TAnswer::Escape << false << false;
    QTest::newRow("Save as cancelled")
        << false << TAnswer::SaveButDialogCancelled << false << false;
    QTest::newRow("save fails") << true << TAnswer::SaveButWriteFails << false << false;
}

void TestClosing::closeQuestion()
{
    QFETCH(bool, withFile);
    QFETCH(TAnswer, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    const QString target = withFile ? Opened : Dir->filePath(QStringLiteral("new.rbm"));
    if (withFile)
        Open(PacromBytes());
    else
        ChangeSlot9ToEuroFw();
    Click(Form->Image1);
    ClickIndicator(Form->RadioButton4);
    Click(Form->Button1);
    // Both starts now hold the same menu, slot 1 Pacrom and slot 9 Euro Fw, so one expected
    // pattern serves every saving row.
    ChangeSlot9ToEuroFw();
    // Without a file this is empty, and ReadBytes gives the same for a missing file. The later
    // comparison then also shows that no content was written to the new path.
    const QByteArray before = ReadBytes(target);
    if (answer == TAnswer::SaveButWriteFails) {
        QVERIFY(QFile::remove(Opened));
        QVERIFY(QDir().mkdir(Opened));
    }
    int dialogs = 0;
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) {
        ++dialogs;
        // When the dialog is to be cancelled, the && stops before the path is filled in and the
        // callback returns false.
        return answer != TAnswer::SaveButDialogCancelled && AcceptDialogWith(d, target);
    };

    // Starts true so that the rows expecting the window to stay open pass only if close() really
    // returned false.
    bool closed = true;
    QList<TSeenBox> boxes;
    if (answer == TAnswer::Escape) {
        // close() blocks while the question is open, so the key press has to be scheduled first;
        // the timer fires in the question's own event loop. No boxes are recorded on this path, so
        // the wording is checked for the other answers only.
        QTimer::singleShot(100, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Escape);
        });
        closed = Form->close();
    } else {
        const QMessageBox::StandardButton button = answer == TAnswer::Discard ? QMessageBox::Discard
                                                   : answer == TAnswer::Cancel ? QMessageBox::Cancel
                                                                               : QMessageBox::Save;
        boxes = WatchMessageBoxes([&] { closed = Form->close(); }, button);
        // Must come before first(), which needs a list that is not empty.
        QVERIFY(!boxes.isEmpty());
        const TSeenBox &question = boxes.first();
        QCOMPARE(question.Title, TApplication::Title());
        QCOMPARE(question.Text,
                 QStringLiteral("Save changes to %1 before closing?")
                     .arg(withFile ? QStringLiteral("opened.rbm") : QStringLiteral("Untitled")));
        QCOMPARE(question.Icon, QMessageBox::Question);
        QCOMPARE(question.Buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(question.Parent, Form.get());
        QVERIFY(question.Modal);
    }

    QCOMPARE(closed, closes);
    QCOMPARE(Form->isVisible(), !closes);
    // One dialog is expected in two rows: saving without a file, and the same with the dialog
    // cancelled. With a file, saving goes straight to it.
    QCOMPARE(dialogs, (!withFile && answer != TAnswer::Escape && answer != TAnswer::Discard &&
                       answer != TAnswer::Cancel)
                          ? 1
                          : 0);
    if (answer == TAnswer::SaveButWriteFails) {
        QCOMPARE(boxes.size(), 2); // the question, then the error
        QCOMPARE(boxes[1].Icon, QMessageBox::Critical);
        QVERIFY(QFileInfo(Opened).isDir());
    } else if (saved) {
        QCOMPARE(ReadBytes(target), PacromEuroFwBytes());
    } else {
        QCOMPARE(ReadBytes(target), before);
    }
    // Discard closes the window but leaves the editor modified, as nothing was saved.
    QCOMPARE(Form->Editor->IsModified(), !saved);
}

void TestClosing::titleFollowsFileAndChanges()
{
    // An unchanged menu without a file shows the application's name, and undoing the first change
    // has to bring it back.
    QCOMPARE(ShownTitle(*Form), QStringLiteral("ZIR eruvu"));
    ChangeSlot9ToEuroFw();
    QVERIFY(Form->Editor->IsModified());
    // A changed new menu carries the name it will be saved as, and the mark.
    QCOMPARE(ShownTitle(*Form), QStringLiteral("Untitled*"));
    PressKeys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(ShownTitle(*Form), QStringLiteral("ZIR eruvu"));
    PressKeys(Qt::ControlModifier, Qt::Key_Y);
    QCOMPARE(ShownTitle(*Form), QStringLiteral("Untitled*"));

    const QString saved = Dir->filePath(QStringLiteral("titled.rbm"));
    SaveAs(*Form, saved);
    QCOMPARE(Form->windowFilePath(), saved);
    QCOMPARE(ShownTitle(*Form), QStringLiteral("titled.rbm"));
    QVERIFY(!Form->Editor->IsModified());

    // Leaves an unsaved change on purpose, so the Open below has to drop it and replace both the
    // name and the mark.
    Click(Form->Image3);
    ClickIndicator(Form->RadioButton4);
    Click(Form->Button1);
    QCOMPARE(ShownTitle(*Form), QStringLiteral("titled.rbm*"));

    Open(PacromBytes());
    QCOMPARE(ShownTitle(*Form), QStringLiteral("opened.rbm"));
    PressKeys(Qt::ControlModifier, Qt::Key_Z); // nothing before the open to undo
    QCOMPARE(ShownTitle(*Form), QStringLiteral("opened.rbm"));
    ChangeSlot9ToEuroFw();
    QCOMPARE(ShownTitle(*Form), QStringLiteral("opened.rbm*"));
    PressKeys(Qt::ControlModifier, Qt::Key_Z);
    QCOMPARE(ShownTitle(*Form), QStringLiteral("opened.rbm"));
}

int main(int argc, char *argv[])
{
    // The application object has to exist before any window is created. It is this program's own
    // class, whose title the close question is checked against, so the usual Qt test main is not
    // used.
    TApplication app(argc, argv);
    TestClosing test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_closing.moc"
