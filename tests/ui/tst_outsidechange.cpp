// A menu file changed by another program since the window read or wrote it is not overwritten
// unasked: Ctrl+S asks, and each answer does what it says. A save that comes while another
// program (rbmtool) is in the middle of changing the file waits for it and then asks too; it
// gives up with a message when the other program takes too long.

#include "MenuEditor.h"
#include "MenuFile.h"
#include "MenuFilesTestSupport.h"

#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace MenuFilesTest;

namespace {

// How many descriptors of this process stand for the file: a save that waits for the file's lock
// keeps one open.
int OpenCount(const QString &file)
{
    struct stat wanted
    {
    };
    if (::stat(QFile::encodeName(file).constData(), &wanted) != 0)
        return 0;
    int count = 0;
    const QString fds = QStringLiteral("/proc/self/fd");
    for (const QString &entry : QDir(fds).entryList(QDir::Files | QDir::System)) {
        struct stat info
        {
        };
        if (::stat(QFile::encodeName(fds + u'/' + entry).constData(), &info) == 0 &&
            info.st_dev == wanted.st_dev && info.st_ino == wanted.st_ino)
            ++count;
    }
    return count;
}

// The file locked as rbmtool locks it while it edits it; -1 when it could not be.
int LockAsAnotherEditor(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What an editor's save does: a new file takes the old one's name.
bool ReplaceWith(const QString &file, const QByteArray &bytes)
{
    const QString next = file + QStringLiteral(".next");
    return WriteFile(next, bytes) &&
           ::rename(QFile::encodeName(next).constData(), QFile::encodeName(file).constData()) == 0;
}

} // namespace

class TestOutsideChange : public QObject, public TMenuFilesFixture
{
    Q_OBJECT

private slots:
    void init() { OpenFixture(); }
    void cleanup() { CloseFixture(); }

    void outsideChangeIsNotOverwrittenUnasked_data();
    void outsideChangeIsNotOverwrittenUnasked();
    void saveWaitsForAnEditInProgress();
    void saveGivesUpWhenAnEditTakesTooLong();
};

void TestOutsideChange::outsideChangeIsNotOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<bool>("savedElsewhere");
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << OtherBytes() << true << false;
    QTest::newRow("Overwrite") << QStringLiteral("Overwrite") << ChangedBytes() << false << false;
    QTest::newRow("Save as") << QStringLiteral("Save as…") << OtherBytes() << false << true;
    QTest::newRow("Reload") << QStringLiteral("Reload") << OtherBytes() << false << false;
}

// Another program writes the opened file (as `rbmtool build new.json -o m.rbm` would), then the
// user changes a tile and presses Ctrl+S.
void TestOutsideChange::outsideChangeIsNotOverwrittenUnasked()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, fileAfter);
    QFETCH(bool, modifiedAfter);
    QFETCH(bool, savedElsewhere);
    Form->Files->Open(Current);
    QVERIFY(WriteFile(Current, OtherBytes()));
    ChangeSlot5ToYafl();
    const QString elsewhere = Dir->filePath(QStringLiteral("elsewhere.rbm"));
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) { return AcceptDialogWith(d, elsewhere); };

    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); }, {answer});
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].Text.startsWith(
        QStringLiteral("current.rbm has been changed by another program")));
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
        Click(Form->Image5);
        Click(Form->Image11);
        Click(Form->Button1);
        QVERIFY(WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); }).isEmpty());
        QCOMPARE(ReadBytes(Current).at(7), '\x05');
    }
}

// Ctrl+S while rbmtool is between reading the file and replacing it: the window waits for it and
// then sees the new file as changed by another program, instead of writing over that change.
void TestOutsideChange::saveWaitsForAnEditInProgress()
{
    Form->Files->Open(Current);
    ChangeSlot5ToYafl();
    const int editor = LockAsAnotherEditor(Current);
    QVERIFY(editor >= 0);
    std::atomic<bool> sawTheWait = false;
    std::thread other([&] {
        // Until the window's save has the file open for its lock (bounded, for a save that does
        // not wait at all).
        for (int i = 0; i < 20000 && OpenCount(Current) < 2; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        sawTheWait = OpenCount(Current) >= 2;
        ReplaceWith(Current, OtherBytes());
        ::close(editor);
    });
    const QList<TSeenBox> boxes = WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); },
                                                    {QStringLiteral("Cancel")});
    other.join();
    QVERIFY(sawTheWait);
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].Text.startsWith(
        QStringLiteral("current.rbm has been changed by another program")));
    QCOMPARE(ReadBytes(Current), OtherBytes());
    QVERIFY(Form->Editor->IsModified());
}

// The wait is bounded: the save says why it gave up, and the file and the window's changes stay.
void TestOutsideChange::saveGivesUpWhenAnEditTakesTooLong()
{
    Form->Files->Open(Current);
    ChangeSlot5ToYafl();
    const int editor = LockAsAnotherEditor(Current);
    QVERIFY(editor >= 0);
    const QList<TSeenBox> boxes = WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); });
    ::close(editor);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].Text.contains(
                 QStringLiteral("another program has been changing this menu file for 5 second")),
             qPrintable(boxes[0].Text));
    QCOMPARE(ReadBytes(Current), CurrentBytes());
    QVERIFY(Form->Editor->IsModified());
}

int main(int argc, char *argv[])
{
    return RunWithOwnSettings<TestOutsideChange>(argc, argv);
}

#include "tst_outsidechange.moc"
