// The menu file's life cycle and the window's commands: every route that replaces the menu asks
// the one question first, opening and New begin a new history, undo never changes the file that
// Ctrl+S writes, a file changed by another program is not overwritten unasked, Ctrl+Z reaches
// the menu from an edit box, the command menu and its keys, recent files, and "All files".
//
// Where slot n sits in the menu file: kind byte at 2 + n, path at 12 + 32 (n - 1), name at
// 300 + 8 (n - 1); the three option bytes are 0, 1 and 2. Kinds: 3 RBM, 4 Euro Fw, 5 Pacrom,
// 6 Yafl.

#include "Commands.h"
#include "FixtureFiles.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "MenuFiles.h"
#include "RecentFiles.h"
#include "TApplication.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QDrag>
#include <QFileSystemModel>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <QWindow>

using namespace WindowTest;

namespace {

// Points to the directory that main keeps on its stack, so that a test can tell that the settings
// went there. It is null until main sets it and owns nothing.
QTemporaryDir *ConfigHome = nullptr;

// A file that cannot be opened reads as empty, which compares unequal to a 372-byte menu and so
// fails the test that asked.
QByteArray ReadBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Slot 1 Pacrom; slot 2 RBM "gp:\other.rbm", the sub-menu.
QByteArray CurrentBytes()
{
    // The size is the end of the last name: slot 9's starts at 300 + 8 * 8 = 364 and takes 8
    // bytes, giving 372.
    QByteArray file(372, '\0');
    file[3] = 5;
    file[4] = 3;
    // Slot 2's path starts at 12 + 32 = 44. The length given equals the 13 characters put in, so
    // the array stays 372 bytes long and later offsets do not move.
    file.replace(12 + 32, 13, "gp:\\other.rbm");
    return file;
}

// The same with slot 5 Yafl, as the tests change it.
QByteArray ChangedBytes()
{
    QByteArray file = CurrentBytes();
    // Slot 5's kind byte, at 2 + 5.
    file[7] = 6;
    return file;
}

// Slot 9 Euro Fw.
QByteArray OtherBytes()
{
    QByteArray file(372, '\0');
    // Slot 9's kind byte, at 2 + 9. Slot 1 stays empty here, so this menu cannot be mistaken for
    // CurrentBytes or ChangedBytes.
    file[11] = 4;
    return file;
}

// Gives a menu's items in order, with "-" for a separator and without the mnemonic marks. The
// marks are taken out of a copy of the text, so the actions keep theirs.
QStringList ItemTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text().remove(u'&'));
    return texts;
}

// Runs the zero-time timers queued so far, the drop's hand-over among them.
void RunQueuedTimers()
{
    // The loop ends through a zero-time timer of its own, queued behind those already waiting, so
    // no fixed delay is needed.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

// The ways to leave the current menu that routes() tries; each value is one branch of its switch.
enum class TRoute
{
    New,
    Dialog,
    Drop,
    Recent,
    SubMenu,
    Close,
};

// What the user has done and will answer when a route is taken. Clean means no change, so no
// question; the others change slot 5 first. FailingSave answers Save as well, but current.rbm has
// been made impossible to replace.
enum class TState
{
    Clean,
    Save,
    Discard,
    Cancel,
    FailingSave,
};

} // namespace

// QTest carries the values of a data table as variants, which need these types declared. The macro
// has to stand at global scope, hence after the unnamed namespace is closed.
Q_DECLARE_METATYPE(TRoute)
Q_DECLARE_METATYPE(TState)

class TestMenuFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void routes_data();
    void routes();
    void undoAfterOpeningASubMenuKeepsTheSaveTarget();
    void outsideChangeIsNotOverwrittenUnasked_data();
    void outsideChangeIsNotOverwrittenUnasked();
    void ctrlZUndoesADragWhileABoxHoldsTypedText();
    void tileTooltipsListTheTableKeys();
    void commandsHaveTheirStandardKeys();
    void undoAndRedoSayWhatTheyUndo();
    void commandMenuOpensFromButtonF10AndBackground();
    void commandButtonStaysClearOfTheControls();
    void newMenuTitleIsUntitledOnceChanged();
    void recentFilesAreKeptAndGoneOnesRemovable();
    void allFilesListsNamesWithoutADot();

private:
    void ChangeSlot5ToYafl();
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void DragTile(int from, int to);
    QStringList ListedNames(QFileDialog *dialog, const QString &filter,
                            const QStringList &expected);

    // Made anew by init for each data row and given up by cleanup, so no row sees the files or the
    // history of another.
    std::unique_ptr<TForm1> Form;
    std::unique_ptr<QTemporaryDir> Dir;
    QString Current, Other;
};

void TestMenuFiles::init()
{
    // The files must exist before a test opens them, and their folder also serves as the card's
    // folder where a test sets one.
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    Current = Dir->filePath(QStringLiteral("current.rbm"));
    Other = Dir->filePath(QStringLiteral("other.rbm"));
    QVERIFY(WriteFile(Current, CurrentBytes()));
    QVERIFY(WriteFile(Other, OtherBytes()));
    Form = ShowForm();
    // Gives the same answer for whatever path is asked about, so the outcome does not depend on
    // the drives of the machine that runs the test.
    Form->FatRootOf = [](const QString &) { return QString(); };
}

void TestMenuFiles::cleanup()
{
    // The form is null if init failed early, and already hidden if the test itself closed it, as
    // the close route does.
    if (Form && Form->isVisible())
        CloseForm(Form);
    // The form goes before the folder that its open file lies in, and the global pointer is
    // cleared so that it cannot point at a destroyed form.
    Form.reset();
    Form1 = nullptr;
    Dir.reset();
}

// Makes one undoable change through the window: select tile 5, choose the kind with Image10, apply
// with Button1. A failed check here returns from this helper only; the calling test runs on but is
// counted as failed.
void TestMenuFiles::ChangeSlot5ToYafl()
{
    Click(Form->Image5);
    Click(Form->Image10);
    Click(Form->Button1);
    QCOMPARE(Form->Menu().Slots[5].Kind, skYafl);
}

// Presses a key as a user would, in the active window and at the widget with the focus. If the
// window cannot be activated, the check returns before the key is sent.
void TestMenuFiles::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Without a window manager nothing gives the window its activation back after a question.
    if (!Form->isActiveWindow()) {
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }
    // With nothing focused, the form itself takes the key, so its shortcuts still work.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
    QTest::keyClick(target, key, modifiers);
}

void TestMenuFiles::routes_data()
{
    QTest::addColumn<TRoute>("route");
    QTest::addColumn<TState>("state");
    // Six routes times five states make 30 rows, with names such as "drop, failing save".
    const QList<std::pair<const char *, TRoute>> routes = {
        {"New", TRoute::New},          {"dialog", TRoute::Dialog},
        {"drop", TRoute::Drop},        {"recent file", TRoute::Recent},
        {"sub-menu", TRoute::SubMenu}, {"close", TRoute::Close}};
    const QList<std::pair<const char *, TState>> states = {{"clean", TState::Clean},
                                                           {"Save", TState::Save},
                                                           {"Discard", TState::Discard},
                                                           {"Cancel", TState::Cancel},
                                                           {"failing save", TState::FailingSave}};
    for (const auto &[routeName, route] : routes) {
        for (const auto &[stateName, state] : states)
            QTest::addRow("%s, %s", routeName, stateName) << route << state;
    }
}

// Each route from the opened current.rbm towards other.rbm (or an empty menu, or closing).
void TestMenuFiles::routes()
{
    QFETCH(TRoute, route);
    QFETCH(TState, state);
    // Slot 2 of current.rbm names gp:\other.rbm, so the card has to be this folder for the
    // sub-menu route to find the file.
    Form->SetCard(TCard(Dir->path())); // gp:\other.rbm is there: the sub-menu
    Form->OpenMenu(Current);
    QCOMPARE(Form->Editor->CurrentFile(), Current);
    if (state != TState::Clean)
        ChangeSlot5ToYafl();
    if (state == TState::FailingSave) {
        // A folder in the file's place: no save replaces it, for root neither.
        QVERIFY(QFile::remove(Current));
        QVERIFY(QDir().mkdir(Current));
    }
    // Stands in for running the dialog: it picks other.rbm and presses the accepting button. Only
    // the dialog route gets here.
    Form->ExecuteOpenDialog = [&](QFileDialog *dialog) {
        dialog->selectFile(Other);
        return PressSave(dialog);
    };
    // The recent route looks for this entry, and other.rbm has not been opened before in this row.
    Form->Files->Recent().Add(Other);

    // Held back as a function because the question blocks until it is answered: WatchMessageBoxes
    // has to be watching while the route runs.
    const std::function<void()> act = [&] {
        switch (route) {
        case TRoute::New:
            Press(Qt::Key_N, Qt::ControlModifier);
            break;
        case TRoute::Dialog:
            Press(Qt::Key_O, Qt::ControlModifier);
            break;
        case TRoute::Drop: {
            // The data lives on the stack and serves both events, which carry the same point:
            // first the entering that offers the file, then the drop itself.
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(Other)});
            QDragEnterEvent enter(QPoint(600, 300), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(Form.get(), &enter);
            QDropEvent drop(QPoint(600, 300), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(Form.get(), &drop);
            // The drop hands the file over by a queued timer. It has to run inside act, or the
            // question would come when nobody is there to answer it.
            RunQueuedTimers();
            break;
        }
        case TRoute::Recent: {
            QMenu *recent = Form->Commands->RecentMenu();
            // Announces the menu without showing it, so that the items are read as a user opening
            // it would find them.
            emit recent->aboutToShow();
            const QList<QAction *> items = recent->actions();
            const auto item = std::find_if(items.begin(), items.end(),
                                           [&](QAction *a) { return a->text() == Other; });
            // On failure this leaves the lambda, not the test; the checks below still run.
            QVERIFY(item != items.end());
            (*item)->trigger();
            break;
        }
        case TRoute::SubMenu:
            Form->OpenSubMenu(2);
            break;
        case TRoute::Close:
            Form->close();
            break;
        }
    };
    // Clean and FailingSave both fall through to "Save"; for Clean it is never used, as no box
    // appears. The "OK" passed next to it is for the error box that follows a failing save.
    const QString answer = state == TState::Discard  ? QStringLiteral("Discard")
                           : state == TState::Cancel ? QStringLiteral("Cancel")
                                                     : QStringLiteral("Save");
    const QList<TSeenBox> boxes = WatchMessageBoxes(act, {answer, QStringLiteral("OK")});

    // The question says what is about to happen. For the dialog it can name no file, since none
    // has been chosen yet; drop, recent file and sub-menu already know theirs.
    const QString leaving = route == TRoute::New      ? QStringLiteral("starting a new menu")
                            : route == TRoute::Close  ? QStringLiteral("closing")
                            : route == TRoute::Dialog ? QStringLiteral("opening another menu")
                                                      : QStringLiteral("opening other.rbm");
    if (state == TState::Clean) {
        QCOMPARE(boxes.size(), 0);
    } else {
        // A failing save brings a second box, the error, after the question.
        QCOMPARE(boxes.size(), state == TState::FailingSave ? 2 : 1);
        QCOMPARE(boxes[0].Text,
                 QStringLiteral("Save changes to current.rbm before %1?").arg(leaving));
        QCOMPARE(boxes[0].ButtonCount, 3);
        if (state == TState::FailingSave)
            QCOMPARE(boxes[1].Icon, QMessageBox::Critical);
    }

    // True where the route went through. Cancel and a failing save must both leave the window as
    // it was, with the change still unsaved.
    const bool replaced =
        state == TState::Clean || state == TState::Save || state == TState::Discard;
    // The files: current.rbm written only by Save, other.rbm never.
    if (state == TState::FailingSave)
        QVERIFY(QFileInfo(Current).isDir());
    else
        QCOMPARE(ReadBytes(Current), state == TState::Save ? ChangedBytes() : CurrentBytes());
    QCOMPARE(ReadBytes(Other), OtherBytes());
    // No file left behind by a save, temporary or not.
    const QStringList expectedFiles =
        state == TState::FailingSave
            ? QStringList{QStringLiteral("other.rbm")}
            : QStringList{QStringLiteral("current.rbm"), QStringLiteral("other.rbm")};
    // In the failing state current.rbm is a folder, so listing files leaves it out. Hidden files
    // are included because a temporary file might be one.
    QCOMPARE(QDir(Dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);

    // The window disappears in one case: the close route that was allowed to go through.
    QCOMPARE(Form->isVisible(), !(route == TRoute::Close && replaced));
    // Not replaced: same file, still modified, and slot 5 still holds the change, so the user can
    // try again.
    if (!replaced) {
        QCOMPARE(Form->Editor->CurrentFile(), Current);
        QVERIFY(Form->Editor->IsModified());
        QCOMPARE(Form->Menu().Slots[5].Kind, skYafl);
        return;
    }
    // Closing is excepted because Discard closes the window without clearing the unsaved change
    // from the editor.
    QVERIFY(!Form->Editor->IsModified() || route == TRoute::Close);
    if (route == TRoute::New) {
        // A new menu belongs to no file and encodes to 372 zero bytes.
        QCOMPARE(Form->Editor->CurrentFile(), QString());
        QCOMPARE(EncodeBootMenu(Form->Menu()), QByteArray(372, '\0'));
    } else if (route != TRoute::Close) {
        QCOMPARE(Form->Editor->CurrentFile(), Other);
        QCOMPARE(EncodeBootMenu(Form->Menu()), OtherBytes());
    }
    if (route != TRoute::Close)
        QVERIFY(!Form->Editor->UndoStack()->canUndo()); // a new history
}

// Opened top.rbm from the card, went down into sub.rbm through the tile menu, then Ctrl+Z twice
// with the focus on an option button and Ctrl+S: sub.rbm must keep its own menu.
void TestMenuFiles::undoAfterOpeningASubMenuKeepsTheSaveTarget()
{
    const QString top = Dir->filePath(QStringLiteral("top.rbm"));
    const QString sub = Dir->filePath(QStringLiteral("sub.rbm"));
    QByteArray topBytes(372, '\0');
    topBytes[3] = 5;
    topBytes[5] = 3; // slot 3: RBM gp:\sub.rbm
    // Slot 3's path starts at 12 + 32 * 2 = 76, and "gp:\sub.rbm" has 11 characters, so the length
    // is kept.
    topBytes.replace(12 + 64, 11, "gp:\\sub.rbm");
    QVERIFY(WriteFile(top, topBytes));
    QVERIFY(WriteFile(sub, OtherBytes()));
    Form->SetCard(TCard(Dir->path()));
    Form->OpenMenu(top);
    // A step in top.rbm, saved: the history holds something from before the sub-menu.
    ChangeSlot5ToYafl();
    Press(Qt::Key_S, Qt::ControlModifier);
    // What the save should have written: the same menu with slot 5, at 2 + 5, now Yafl.
    topBytes[7] = 6;
    QCOMPARE(ReadBytes(top), topBytes);

    // Alt+3 selects slot 3 and Shift+F10 opens the menu of the selected tile, so the sub-menu
    // opened is the one slot 3 names.
    Press(Qt::Key_3, Qt::AltModifier);
    Press(Qt::Key_F10, Qt::ShiftModifier);
    QMenu *tileMenu = nullptr;
    // The assignment is part of the condition, so each retry looks again for the popup until it is
    // there.
    QTRY_VERIFY((tileMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *down = nullptr;
    for (QAction *action : tileMenu->actions()) {
        if (action->text() == QStringLiteral("Open sub-menu"))
            down = action;
    }
    QVERIFY(down);
    // Triggering an action from code does not close its menu, so the menu is closed by hand
    // afterwards.
    down->trigger();
    tileMenu->close();
    QCOMPARE(Form->Editor->CurrentFile(), sub);

    Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    // An option button has no text to undo, so Ctrl+Z goes to the menu's history.
    Form->RadioButton6->setFocus(Qt::TabFocusReason);
    // If the step made in top.rbm had survived the opening, these would put top.rbm's menu in the
    // window while the save target is sub.rbm, and Ctrl+S would then write the wrong menu into it.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(EncodeBootMenu(Form->Menu()), OtherBytes());
    QVERIFY(!Form->Editor->IsModified());
    // Counts the save dialogs and refuses each one. Ctrl+S must write to the known file without
    // showing any.
    int dialogs = 0;
    Form->ExecuteSaveDialog = [&](QFileDialog *) { return ++dialogs, false; };
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dialogs, 0);
    QCOMPARE(ReadBytes(sub), OtherBytes());
    QCOMPARE(ReadBytes(top), topBytes);
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("sub.rbm"));
}

void TestMenuFiles::outsideChangeIsNotOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<bool>("savedElsewhere");
    // fileAfter is what current.rbm must hold in the end: the other program's bytes unless the
    // user chose to overwrite. With Save as, the window's version goes to elsewhere.rbm instead.
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << OtherBytes() << true << false;
    QTest::newRow("Overwrite") << QStringLiteral("Overwrite") << ChangedBytes() << false << false;
    QTest::newRow("Save as") << QStringLiteral("Save as…") << OtherBytes() << false << true;
    QTest::newRow("Reload") << QStringLiteral("Reload") << OtherBytes() << false << false;
}

// Another program writes the opened file (as `rbmtool build new.json -o m.rbm` would), then the
// user changes a tile and presses Ctrl+S.
void TestMenuFiles::outsideChangeIsNotOverwrittenUnasked()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, fileAfter);
    QFETCH(bool, modifiedAfter);
    QFETCH(bool, savedElsewhere);
    Form->OpenMenu(Current);
    // Written behind the window's back after opening. The window still holds the old menu, so
    // overwriting yields ChangedBytes, not OtherBytes with slot 5 added.
    QVERIFY(WriteFile(Current, OtherBytes()));
    ChangeSlot5ToYafl();
    const QString elsewhere = Dir->filePath(QStringLiteral("elsewhere.rbm"));
    // Needed for the "Save as…" answer, the one that leads to a dialog.
    Form->ExecuteSaveDialog = [&](QFileDialog *d) { return AcceptDialogWith(d, elsewhere); };

    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); }, {answer});
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].Text.startsWith(
        QStringLiteral("current.rbm has been changed by another program")));
    // Sorted because the order of buttons in a message box differs between platforms.
    QStringList buttons = boxes[0].ButtonTexts;
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Overwrite"),
                                   QStringLiteral("Reload"), QStringLiteral("Save as…")}));
    QCOMPARE(ReadBytes(Current), fileAfter);
    QCOMPARE(Form->Editor->IsModified(), modifiedAfter);
    QCOMPARE(QFileInfo::exists(elsewhere), savedElsewhere);
    if (savedElsewhere) {
        QCOMPARE(ReadBytes(elsewhere), ChangedBytes());
        QCOMPARE(Form->Editor->CurrentFile(), elsewhere);
    }
    if (answer == QStringLiteral("Reload"))
        QCOMPARE(EncodeBootMenu(Form->Menu()), OtherBytes());
    // Once overwritten, the file is the window's again: the next Ctrl+S asks nothing.
    if (answer == QStringLiteral("Overwrite")) {
        // A further change, so that there is something to save: slot 5 becomes Pacrom, kind 5,
        // which the last check reads at byte 2 + 5 = 7.
        Click(Form->Image5);
        Click(Form->Image11);
        Click(Form->Button1);
        QVERIFY(WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); }).isEmpty());
        QCOMPARE(ReadBytes(Current).at(7), '\x05');
    }
}

// Drags one tile onto another with real mouse events on the source. The drag itself is replaced by
// a function that sends the target its events directly, so no drag loop of the platform has to
// run.
void TestMenuFiles::DragTile(int from, int to)
{
    TImage *source = Tile(*Form, from);
    TImage *target = Tile(*Form, to);
    Form->ExecuteDrag = [&](QDrag *drag) {
        QDragEnterEvent enter(target->rect().center(), drag->supportedActions(), drag->mimeData(),
                              Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(target->rect().center(), drag->supportedActions(), drag->mimeData(),
                        Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        // Reports back as a real drag would: the action carried out, or none if the target refused
        // the drop.
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    };
    const QPoint start = source->rect().center();
    // One pixel more than the distance Qt requires; a shorter move would count as a click.
    const QPoint beyond = start + QPoint(QApplication::startDragDistance() + 1, 0);
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(source, beyond);
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, beyond);
}

// Typing, then a drag: Ctrl+Z in the box undoes the drag and leaves the typing. Typing after a
// drag is undone first, then the drag.
void TestMenuFiles::ctrlZUndoesADragWhileABoxHoldsTypedText()
{
    Form->OpenMenu(Current);
    TypeInto(Form->Edit1, QStringLiteral("gp:\\typed.fxe"));
    DragTile(1, 7);
    // The drag swapped the slots: slot 1's Pacrom is now in slot 7 and slot 1 has the nothing that
    // was there.
    QCOMPARE(Form->Menu().Slots[7].Kind, skPacrom);
    Form->Edit1->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), Form->Edit1);

    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form->Menu().Slots[1].Kind, skPacrom);
    QCOMPARE(Form->Menu().Slots[7].Kind, skNothing);
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxe"));
    // Back at the opened menu. The text still standing in the box does not count as a change,
    // since it has not been applied.
    QVERIFY(!Form->Editor->IsModified());

    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form->Menu().Slots[7].Kind, skPacrom);
    // Typed after the drag was redone, so it is now the newest step and the next Ctrl+Z belongs to
    // the box.
    QTest::keyClicks(Form->Edit1, QStringLiteral("x"));
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxex"));
    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxe"));
    QCOMPARE(Form->Menu().Slots[7].Kind, skPacrom);
    // The box has nothing newer than the drag left, so this one reaches the menu. The text typed
    // before the drag stays.
    QTest::keyClick(Form->Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form->Menu().Slots[7].Kind, skNothing);
    QCOMPARE(Form->Edit1->text(), QStringLiteral("gp:\\typed.fxe"));
}

// The keys a tile's tooltip lists are the table's, and they do what the tooltip says.
void TestMenuFiles::tileTooltipsListTheTableKeys()
{
    // The table holds the keys in slot order: the key for slot n is at index n - 1, hence exactly
    // nine are required.
    const QList<QKeySequence> slotKeys = FindCommand(TCommandId::SelectSlot).Keys;
    const QList<QKeySequence> menuKeys = FindCommand(TCommandId::SlotMenu).Keys;
    QCOMPARE(slotKeys.size(), 9);
    QVERIFY(!menuKeys.isEmpty());
    for (int n = 1; n <= 9; ++n) {
        const QString tip = Tile(*Form, n)->toolTip();
        // The tooltip is compared in the platform's own spelling of the keys, the form in which
        // the user reads them.
        QVERIFY2(tip.contains(slotKeys[n - 1].toString(QKeySequence::NativeText)), qPrintable(tip));
        for (const QKeySequence &key : menuKeys)
            QVERIFY2(tip.contains(key.toString(QKeySequence::NativeText)), qPrintable(tip));
        QTest::keySequence(Form.get(), slotKeys[n - 1]);
        QCOMPARE(Form->Menu().SelectedSlot(), n);
    }
    // Each alternative key must open the tile menu by itself. It is closed again so that the next
    // key starts with no popup in the way.
    for (const QKeySequence &key : menuKeys) {
        QTest::keySequence(Form.get(), key);
        QMenu *popup = nullptr;
        QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QCOMPARE(popup->objectName(), QStringLiteral("TileMenu"));
        popup->close();
    }
}

void TestMenuFiles::commandsHaveTheirStandardKeys()
{
    const QList<std::pair<TCommandId, QKeySequence::StandardKey>> standard = {
        {TCommandId::New, QKeySequence::New},   {TCommandId::Open, QKeySequence::Open},
        {TCommandId::Save, QKeySequence::Save}, {TCommandId::SaveAs, QKeySequence::SaveAs},
        {TCommandId::Undo, QKeySequence::Undo}, {TCommandId::Redo, QKeySequence::Redo},
        {TCommandId::Quit, QKeySequence::Quit}};
    for (const auto &[id, key] : standard) {
        // Some desktops bind no key to a command (Quit on Windows): then none is required.
        const QList<QKeySequence> wanted = QKeySequence::keyBindings(key);
        for (const QKeySequence &sequence : wanted)
            QVERIFY2(Form->Commands->Action(id)->shortcuts().contains(sequence),
                     qPrintable(sequence.toString()));
    }
    // Every key of the table belongs to one command only.
    QList<QKeySequence> seen;
    // When two actions share a key in one window, Qt finds it ambiguous and triggers neither, so a
    // duplicate would disable both commands.
    for (const TCommand &command : CommandTable()) {
        for (const QKeySequence &key : command.Keys) {
            QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
            seen << key;
        }
    }
    // Ctrl+N works from an edit box too.
    Form->OpenMenu(Current);
    // Typed but not applied, so the menu is unmodified and Ctrl+N goes through without a question.
    // An empty file name shows that it did.
    TypeInto(Form->Edit2, QStringLiteral("gp:\\b.bin"));
    QTest::keySequence(Form->Edit2, QKeySequence::keyBindings(QKeySequence::New).first());
    QCOMPARE(Form->Editor->CurrentFile(), QString());
}

void TestMenuFiles::undoAndRedoSayWhatTheyUndo()
{
    QAction *undo = Form->Commands->Action(TCommandId::Undo);
    QAction *redo = Form->Commands->Action(TCommandId::Redo);
    QVERIFY(!undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("Undo"));
    Form->OpenMenu(Current);
    // Slot 2 holds the sub-menu entry and slot 7 nothing. The step names both slots, and the undo
    // and redo texts take the name over.
    DragTile(2, 7);
    QCOMPARE(undo->text(), QStringLiteral("Undo Swap slots 2 and 7"));
    undo->trigger();
    QCOMPARE(redo->text(), QStringLiteral("Redo Swap slots 2 and 7"));
    QCOMPARE(Form->Menu().Slots[2].Kind, skMenu);
    // Opening began the history and the drag was its single step, so nothing is left to undo.
    QVERIFY(!undo->isEnabled());
}

void TestMenuFiles::commandMenuOpensFromButtonF10AndBackground()
{
    QMenu *menu = Form->Commands->Menu();
    QCOMPARE(ItemTexts(menu), (QStringList{"New", "Open…", "Open Recent", "Save", "Save as…", "-",
                                           "Undo", "Redo", "-", "Set card folder…", "Forget card",
                                           "Check card…", "-", "About ZIR eruvu", "Quit"}));
    // Item 2, "Open Recent", must carry a menu of its own.
    QVERIFY(menu->actions().at(2)->menu());

    const QList<std::pair<const char *, std::function<void()>>> ways = {
        {"button", [&] { Click(Form->CommandButton); }},
        {"F10 in an edit box",
         [&] {
             Form->Edit1->setFocus();
             QTest::keyClick(Form->Edit1, Qt::Key_F10);
         }},
        {"right click on the background", [&] {
             // A point with no child widget under it; the check keeps the test honest should a
             // control be moved there.
             const QPoint at(600, 300);
             QVERIFY(!Form->childAt(at));
             QContextMenuEvent event(QContextMenuEvent::Mouse, at, Form->mapToGlobal(at));
             QApplication::sendEvent(Form.get(), &event);
         }}};
    for (const auto &[name, open] : ways) {
        // Shows that the way about to be tried opens the menu, not the one before it. For the same
        // reason it is closed and the window made active again at the end of the loop.
        QVERIFY2(!menu->isVisible(), name);
        open();
        QTRY_VERIFY2(menu->isVisible(), name);
        QCOMPARE(QApplication::activePopupWidget(), menu);
        menu->close();
        Form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form.get()));
    }

    // Quit from the menu closes the window, asking as closing does.
    ChangeSlot5ToYafl();
    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { Form->Commands->Action(TCommandId::Quit)->trigger(); }, {"Cancel"});
    QCOMPARE(boxes.size(), 1);
    QVERIFY(Form->isVisible());
}

// The button sits in the free corner: it covers none of the window's fixed controls and takes
// no focus, so Tab never reaches it.
void TestMenuFiles::commandButtonStaysClearOfTheControls()
{
    // Geometry is relative to the parent. Comparing it with the form's direct children keeps both
    // rectangles in the same coordinates.
    const QRect button = Form->CommandButton->geometry();
    QVERIFY(QRect(0, 0, 651, 355).contains(button));
    // Picks the controls by name and number, such as "Edit1". The command button has to be left
    // out, or it would be found to cover itself.
    const QRegularExpression fixed(
        QStringLiteral("^(Image|Edit|RadioButton|CheckBox|Label|Button)\\d+$"));
    int controls = 0;
    for (QWidget *child : Form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!fixed.match(child->objectName()).hasMatch())
            continue;
        ++controls;
        QVERIFY2(!child->geometry().intersects(button), qPrintable(child->objectName()));
    }
    // Guards the loop above: if the pattern matched too few children, the overlap check would pass
    // without having looked.
    QCOMPARE(controls, 43); // and SaveDialog1, which is no control on the window
    QCOMPARE(Form->CommandButton->focusPolicy(), Qt::NoFocus);
    Form->Edit1->setFocus(Qt::TabFocusReason);
    // More presses than there are controls, so the focus passes through the whole tab order.
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != Form->CommandButton);
    }
    // A user of a screen reader has this name to go by.
    QVERIFY(!Form->CommandButton->accessibleName().isEmpty());
}

void TestMenuFiles::newMenuTitleIsUntitledOnceChanged()
{
    // Read from the window handle because it has any modified mark filled in, where windowTitle()
    // would give the placeholder.
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("ZIR eruvu"));
    ChangeSlot5ToYafl();
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("Untitled*"));
    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { Press(Qt::Key_N, Qt::ControlModifier); }, {"Discard"});
    QCOMPARE(boxes.size(), 1);
    // A menu without a file goes by the same name in the question as in the title.
    QCOMPARE(boxes[0].Text, QStringLiteral("Save changes to Untitled before starting a new menu?"));
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("ZIR eruvu"));
    QVERIFY(!Form->Editor->IsModified());
}

void TestMenuFiles::recentFilesAreKeptAndGoneOnesRemovable()
{
    // Checked before the removal below, so that a settings file outside the test's own directory
    // is never deleted.
    const QString settings = TRecentFiles::SettingsFile();
    QVERIFY(settings.startsWith(ConfigHome->path() + u'/'));
    // The tests of this run share one settings directory, and those before this one have opened
    // files too.
    QFile::remove(settings);
    QStringList written;
    // Twelve files, more than the ten that are kept. The "&" in their names tests the menu texts,
    // where a single one would mark a mnemonic.
    for (int i = 0; i < 12; ++i) {
        const QString file = Dir->filePath(QStringLiteral("menu%1 & co.rbm").arg(i));
        QVERIFY(WriteFile(file, OtherBytes()));
        Form->OpenMenu(file);
        written.prepend(file);
    }
    // With this one, 13 files have been used. The ten newest are current.rbm and menu11 down to
    // menu3.
    SaveAs(*Form, Current); // saving counts as well
    written.prepend(Current);
    // A fresh object has nothing but the stored list to go by, so this also shows that the list
    // was written out.
    QCOMPARE(TRecentFiles().Files(), written.mid(0, 10));

    // Another run of the program finds them; a file that has gone shows so and can be removed.
    QVERIFY(QFile::remove(written[3]));
    QMenu *recent = Form->Commands->RecentMenu();
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 10);
    QAction *gone = recent->actions().at(3);
    QString shown = gone->text();
    // The doubled "&" is undone before comparing, since the menu needs two to show one.
    QCOMPARE(shown.replace(QStringLiteral("&&"), QStringLiteral("&")),
             QStringLiteral("%1 (gone: choose to remove)").arg(written[3]));
    QCOMPARE(recent->actions().at(4)->text().replace(QStringLiteral("&&"), QStringLiteral("&")),
             written[4]);
    // Choosing a missing file takes it off the list and leaves the open menu alone.
    gone->trigger();
    written.removeAt(3);
    // Nine remain: the older files that had already dropped off do not come back to fill the gap.
    QCOMPARE(TRecentFiles().Files(), written.mid(0, 9));
    QCOMPARE(Form->Editor->CurrentFile(), Current);

    // The program's own settings file is the only file it keeps.
    QStringList kept;
    // Searches hidden files and subfolders as well, so that a leftover lock or temporary file
    // would be found.
    QDirIterator it(ConfigHome->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        kept << it.next();
    QCOMPARE(kept, QStringList{settings});
}

// The names the dialog lists in the test's folder once they are what is expected, or as they are
// when that does not happen in the time QTest allows: the filter is applied in the background.
QStringList TestMenuFiles::ListedNames(QFileDialog *dialog, const QString &filter,
                                       const QStringList &expected)
{
    // Looks for the box by the object name it has in Qt's own file dialog. Without it the text
    // returned makes the caller's comparison fail with a readable reason.
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return {QStringLiteral("no file type box")};
    // As a user's choice in the box arrives.
    const int index = types->findText(filter);
    // Setting the index from code does not emit the signals of a user's choice, so both are
    // emitted by hand.
    types->setCurrentIndex(index);
    emit types->activated(index);
    emit types->textActivated(filter);
    auto *model = dialog->findChild<QFileSystemModel *>();
    const QModelIndex folder = model->index(Dir->path());
    QStringList names;
    // Events are handled between attempts, which lets the model finish its work. On a timeout,
    // names still holds the last listing, so the failure shows what was there.
    const bool listed = QTest::qWaitFor([&] {
        names.clear();
        for (int row = 0; row < model->rowCount(folder); ++row)
            names << model->index(row, 0, folder).data().toString();
        // The listing is sorted, so the expected names have to be given in sorted order too.
        names.sort();
        return names == expected;
    });
    Q_UNUSED(listed); // the caller compares the names
    return names;
}

// A file named without a dot is listed under "All files (*.*)" in both dialogs.
void TestMenuFiles::allFilesListsNamesWithoutADot()
{
    QVERIFY(WriteFile(Dir->filePath(QStringLiteral("menu")), OtherBytes()));
    QVERIFY(WriteFile(Dir->filePath(QStringLiteral("notes.txt")), "notes"));
    // init has already put current.rbm and other.rbm in the folder.
    const QStringList all = {"current.rbm", "menu", "notes.txt", "other.rbm"};
    const QStringList rbm = {"current.rbm", "other.rbm"};
    QStringList openAll, openRbm, saveAll, saveRbm;
    // The names are gathered while the dialog exists and compared after both have run. Returning
    // false cancels the dialog, so no file is opened.
    Form->ExecuteOpenDialog = [&](QFileDialog *dialog) {
        dialog->setDirectory(Dir->path());
        openAll = ListedNames(dialog, QStringLiteral("All files (*.*)"), all);
        openRbm = ListedNames(dialog, QStringLiteral("RBM file (*.rbm)"), rbm);
        return false;
    };
    Form->ExecuteSaveDialog = [&](QFileDialog *dialog) {
        dialog->setDirectory(Dir->path());
        saveAll = ListedNames(dialog, QStringLiteral("All files (*.*)"), all);
        saveRbm = ListedNames(dialog, QStringLiteral("RBM file (*.rbm)"), rbm);
        return false;
    };
    Press(Qt::Key_O, Qt::ControlModifier);
    // Button2 leads to the save dialog.
    Click(Form->Button2);
    QCOMPARE(openAll, all);
    QCOMPARE(openRbm, rbm);
    QCOMPARE(saveAll, all);
    QCOMPARE(saveRbm, rbm);
}

int main(int argc, char *argv[])
{
    // Before the application object: the program's settings go here and only here.
    QTemporaryDir configHome;
    // The directory is declared before the application and so outlives it: settings written late
    // still find their place.
    ConfigHome = &configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    // The tests need the program's own application class, so main is written out here instead of
    // using QTEST_MAIN.
    TApplication application(argc, argv);
    TestMenuFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menufiles.moc"
