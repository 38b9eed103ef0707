// Every route that replaces the menu (New, the open dialog, a drop, a recent file, a sub-menu,
// closing) asks the one question first when the menu has changes, and does what the answer says:
// opening and New begin a new history, Cancel and a failed save keep the menu and its file.

#include "Commands.h"
#include "MenuEditor.h"
#include "MenuFile.h"
#include "MenuFiles.h"
#include "MenuFilesTestSupport.h"
#include "RecentFiles.h"

#include <QMenu>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>
#include <QWindow>

using namespace MenuFilesTest;

namespace {

// Runs the zero-time timers queued so far, the drop's hand-over among them.
void RunQueuedTimers()
{
    // The quit is queued behind the hand-over that the drop has already posted, so the loop ends
    // once that has run. A question box that the hand-over opens runs nested inside this loop.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

enum class TRoute
{
    New,
    Dialog,
    Drop,
    Recent,
    SubMenu,
    Close,
};

// Not only a state but also the answer to give. Clean leaves the menu unchanged and expects no
// question; the other four change slot 5 first. FailingSave answers Save too, but with a folder
// standing where the file was.
enum class TState
{
    Clean,
    Save,
    Discard,
    Cancel,
    FailingSave,
};

} // namespace

// QTest columns and QFETCH carry values as QVariant, so both enums have to be known as metatypes.
Q_DECLARE_METATYPE(TRoute)
Q_DECLARE_METATYPE(TState)

class TestReplaceQuestion : public QObject, public TMenuFilesFixture
{
    Q_OBJECT

private slots:
    void init() { OpenFixture(); }
    void cleanup() { CloseFixture(); }

    void routes_data();
    void routes();
    void newMenuTitleIsUntitledOnceChanged();
};

// Crosses the six routes with the five states, which gives 30 rows with names such as "drop,
// failing save". A new route or state needs an entry in its list here as well as in its enum.
void TestReplaceQuestion::routes_data()
{
    QTest::addColumn<TRoute>("route");
    QTest::addColumn<TState>("state");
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
void TestReplaceQuestion::routes()
{
    QFETCH(TRoute, route);
    QFETCH(TState, state);
    Form->Cards->SetCard(TCard(Dir->path())); // gp:\other.rbm is there: the sub-menu
    Form->Files->Open(Current);
    QCOMPARE(Form->Editor->CurrentFile(), Current);
    if (state != TState::Clean)
        ChangeSlot5ToYafl();
    if (state == TState::FailingSave) {
        // A folder in the file's place: no save replaces it, for root neither.
        QVERIFY(QFile::remove(Current));
        QVERIFY(QDir().mkdir(Current));
    }
    Form->Files->ExecuteOpenDialog = [&](QFileDialog *dialog) {
        dialog->selectFile(Other);
        return PressSave(dialog);
    };
    // Nothing in this test has opened other.rbm yet, so it is put in the list for the recent file
    // route to find.
    Form->Files->Recent().Add(Other);

    // Held back in a function because the question is modal: WatchMessageBoxes has to be watching
    // before the route starts. A QVERIFY that fails in here returns from the lambda only, and the
    // checks after it still run.
    const std::function<void()> act = [&] {
        switch (route) {
        case TRoute::New:
            Press(Qt::Key_N, Qt::ControlModifier);
            break;
        case TRoute::Dialog:
            Press(Qt::Key_O, Qt::ControlModifier);
            break;
        case TRoute::Drop: {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(Other)});
            // The events are sent by hand in the order of a real drag, enter before drop. The data
            // lives on the stack and has to outlast both.
            QDragEnterEvent enter(QPoint(600, 300), Qt::CopyAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(Form.get(), &enter);
            QDropEvent drop(QPoint(600, 300), Qt::CopyAction, &data, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(Form.get(), &drop);
            // The hand-over has to run inside act, while boxes are still being watched, or its
            // question would come up with nobody to answer it.
            RunQueuedTimers();
            break;
        }
        case TRoute::Recent: {
            QMenu *recent = Form->Commands->RecentMenu();
            // The menu is never popped up, so the signal that goes with showing it is emitted by
            // hand before its items are read.
            emit recent->aboutToShow();
            const QList<QAction *> items = recent->actions();
            // An item doubles each ampersand of a file name, so comparing with the plain path
            // works as long as the path has none.
            const auto item = std::find_if(items.begin(), items.end(),
                                           [&](QAction *a) { return a->text() == Other; });
            QVERIFY(item != items.end());
            (*item)->trigger();
            break;
        }
        case TRoute::SubMenu:
            Form->Cards->OpenSubMenu(2);
            break;
        case TRoute::Close:
            Form->close();
            break;
        }
    };
    // Clean falls through to Save as well, which does no harm since no box comes up to take the
    // answer.
    const QString answer = state == TState::Discard  ? QStringLiteral("Discard")
                           : state == TState::Cancel ? QStringLiteral("Cancel")
                                                     : QStringLiteral("Save");
    // The OK is for the error box that follows the question when the save fails; the other rows
    // never get to it.
    const QList<TSeenBox> boxes = WatchMessageBoxes(act, {answer, QStringLiteral("OK")});

    // The drop, recent file and sub-menu routes name the file they are about to open; the dialog
    // route speaks of another menu without naming one.
    const QString leaving = route == TRoute::New      ? QStringLiteral("starting a new menu")
                            : route == TRoute::Close  ? QStringLiteral("closing")
                            : route == TRoute::Dialog ? QStringLiteral("opening another menu")
                                                      : QStringLiteral("opening other.rbm");
    if (state == TState::Clean) {
        QCOMPARE(boxes.size(), 0);
    } else {
        QCOMPARE(boxes.size(), state == TState::FailingSave ? 2 : 1);
        QCOMPARE(boxes[0].Text,
                 QStringLiteral("Save changes to current.rbm before %1?").arg(leaving));
        QCOMPARE(boxes[0].ButtonCount, 3);
        if (state == TState::FailingSave)
            QCOMPARE(boxes[1].Icon, QMessageBox::Critical);
    }

    // A failed save counts like Cancel: whatever was about to replace the menu must not happen.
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
    // QDir::Files leaves folders out, so the folder made in place of current.rbm is not listed and
    // other.rbm remains alone.
    QCOMPARE(QDir(Dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedFiles);

    // Only a close that went through hides the window. For "close, Cancel" replaced is false, so
    // it must still be visible.
    QCOMPARE(Form->isVisible(), !(route == TRoute::Close && replaced));
    if (!replaced) {
        QCOMPARE(Form->Editor->CurrentFile(), Current);
        QVERIFY(Form->Editor->IsModified());
        QCOMPARE(Form->Menu().Slots[5].Kind, skYafl);
        return;
    }
    // Closing puts no other menu in place of the old one, so the modified mark is not checked
    // there.
    QVERIFY(!Form->Editor->IsModified() || route == TRoute::Close);
    if (route == TRoute::New) {
        QCOMPARE(Form->Editor->CurrentFile(), QString());
        // An empty menu encodes to 372 zero bytes, the full size of a menu file.
        QCOMPARE(EncodeBootMenu(Form->Menu()), QByteArray(372, '\0'));
    } else if (route != TRoute::Close) {
        QCOMPARE(Form->Editor->CurrentFile(), Other);
        QCOMPARE(EncodeBootMenu(Form->Menu()), OtherBytes());
    }
    if (route != TRoute::Close)
        QVERIFY(!Form->Editor->UndoStack()->canUndo()); // a new history
}

// No file is opened here, so the title shows the program's name until the first change, then
// Untitled with a star. Discarding through New has to bring back both the first title and the
// unmodified state.
void TestReplaceQuestion::newMenuTitleIsUntitledOnceChanged()
{
    // Read from the native window because QWidget::windowTitle() would return a [*] placeholder as
    // it was set, not the star the user sees.
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("ZIR eruvu"));
    ChangeSlot5ToYafl();
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("Untitled*"));
    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { Press(Qt::Key_N, Qt::ControlModifier); }, {"Discard"});
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].Text, QStringLiteral("Save changes to Untitled before starting a new menu?"));
    QCOMPARE(Form->windowHandle()->title(), QStringLiteral("ZIR eruvu"));
    QVERIFY(!Form->Editor->IsModified());
}

int main(int argc, char *argv[])
{
    return RunWithOwnSettings<TestReplaceQuestion>(argc, argv);
}

#include "tst_replacequestion.moc"
