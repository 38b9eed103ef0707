// Edits of one menu file made at the same time by separate rbmtool processes: each one reads what
// the other has written, so no edit is lost, on a local folder and on a FAT card (fusefat). An
// editor that has to wait too long for another gives up with a message and changes nothing.

#include "BootMenu.h"
#include "FatCard.h"
#include "MenuFile.h"
#include "MenuReader.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// An rbmtool edit started without waiting for it.
std::unique_ptr<QProcess> StartTool(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(RBMTOOL_PATH), arguments);
    return process;
}

bool EndedWell(QProcess &process, QByteArray &err)
{
    const bool ended = process.waitForFinished(60000);
    err = process.readAllStandardError();
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Whether the process has the file open: an editor that waits for the lock keeps it open.
bool HoldsOpen(qint64 pid, const QString &file)
{
    struct stat wanted
    {
    };
    if (::stat(QFile::encodeName(file).constData(), &wanted) != 0)
        return false;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &entry : QDir(fds).entryList(QDir::Files | QDir::System)) {
        struct stat info
        {
        };
        if (::stat(QFile::encodeName(fds + u'/' + entry).constData(), &info) == 0 &&
            info.st_dev == wanted.st_dev && info.st_ino == wanted.st_ino)
            return true;
    }
    return false;
}

// The lock that a save takes, taken here as another editor would hold it.
class THeldLock
{
public:
    explicit THeldLock(const QString &file)
        : Fd(::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC))
    {
        Held = Fd >= 0 && ::flock(Fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~THeldLock() { Release(); }
    THeldLock(const THeldLock &) = delete;
    THeldLock &operator=(const THeldLock &) = delete;

    bool IsHeld() const { return Held; }
    void Release()
    {
        if (Fd >= 0)
            ::close(Fd);
        Fd = -1;
    }

private:
    int Fd;
    bool Held = false;
};

} // namespace

class TestRbmConcurrent : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void editsAtTheSameTimeAllSurvive_data();
    void editsAtTheSameTimeAllSurvive();
    void waitingEditBuildsOnTheNewFile();
    void editGivesUpWhenTheLockIsHeldTooLong();

private:
    // The folder that the edits work in: the scratch folder or the card mounted in it.
    QString Folder(bool onCard);

    std::unique_ptr<QTemporaryDir> Dir;
    std::unique_ptr<TFatCard> Card;
};

void TestRbmConcurrent::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
}

void TestRbmConcurrent::cleanup()
{
    Card.reset();
    Dir.reset();
}

QString TestRbmConcurrent::Folder(bool onCard)
{
    if (!onCard)
        return Dir->path();
    const QString why = TFatCard::Unavailable();
    if (!why.isEmpty())
        return QString();
    Card = std::make_unique<TFatCard>(Dir->path());
    if (!Card->Make(4096) || !Card->Mount())
        return QString();
    return Card->MountPoint();
}

void TestRbmConcurrent::editsAtTheSameTimeAllSurvive_data()
{
    QTest::addColumn<bool>("onCard");
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("rounds");
    // fusefat serves one request at a time, so fewer edits run there at once.
    QTest::newRow("local folder") << false << 20 << 5;
    QTest::newRow("FAT card") << true << 5 << 4;
}

// Pairs of `set` on one file each, the two of a pair started together: slot 2 and slot 3 must
// both be set afterwards, whichever came first. Without the lock most pairs lose one of them.
void TestRbmConcurrent::editsAtTheSameTimeAllSurvive()
{
    QFETCH(bool, onCard);
    QFETCH(int, files);
    QFETCH(int, rounds);
    const QString folder = Folder(onCard);
    if (onCard && !TFatCard::Unavailable().isEmpty())
        QSKIP(qPrintable(TFatCard::Unavailable()));
    QVERIFY2(!folder.isEmpty(), Card ? qPrintable(Card->Error()) : "no folder");
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<QProcess>> edits;
        for (int i = 0; i < files; ++i) {
            const QString file = folder + QStringLiteral("/m%1.rbm").arg(i);
            WriteBootMenu(TBootMenu(), file);
            edits.push_back(StartTool(
                {QStringLiteral("set"), file, QStringLiteral("2"), QStringLiteral("pacrom")}));
            edits.push_back(StartTool(
                {QStringLiteral("set"), file, QStringLiteral("3"), QStringLiteral("yafl")}));
        }
        for (const auto &edit : edits) {
            QByteArray err;
            QVERIFY2(EndedWell(*edit, err), err.constData());
        }
        for (int i = 0; i < files; ++i) {
            const TBootMenu menu = ReadBootMenu(folder + QStringLiteral("/m%1.rbm").arg(i));
            lost += int(menu.Slots[2].Kind != skPacrom) + int(menu.Slots[3].Kind != skYafl);
        }
    }
    QCOMPARE(lost, 0);
    QCOMPARE(EntriesOf(folder).size(), files); // no lock or temporary file left behind
}

// An edit that finds the file locked waits, and once another editor has put a new file in its
// place and let go, it changes that new file: the other editor's change stays.
void TestRbmConcurrent::waitingEditBuildsOnTheNewFile()
{
    const QString file = Dir->filePath(QStringLiteral("m.rbm"));
    WriteBootMenu(TBootMenu(), file);
    THeldLock other(file);
    QVERIFY(other.IsHeld());
    auto edit =
        StartTool({QStringLiteral("set"), file, QStringLiteral("3"), QStringLiteral("yafl")});
    QVERIFY(edit->waitForStarted());
    QTRY_VERIFY(HoldsOpen(edit->processId(), file));

    TBootMenu changed;
    changed.SelectSlot(2);
    changed.ChangeSlot(skPacrom);
    WriteBootMenu(changed, file); // a new file takes the name, as any save does
    other.Release();

    QByteArray err;
    QVERIFY2(EndedWell(*edit, err), err.constData());
    const TBootMenu menu = ReadBootMenu(file);
    QCOMPARE(menu.Slots[2].Kind, skPacrom);
    QCOMPARE(menu.Slots[3].Kind, skYafl);
}

// The wait is bounded: the edit says why it gave up, exits with 1 and leaves the file as it was.
void TestRbmConcurrent::editGivesUpWhenTheLockIsHeldTooLong()
{
    const QString file = Dir->filePath(QStringLiteral("m.rbm"));
    WriteBootMenu(TBootMenu(), file);
    const QByteArray before = ReadFile(file);
    THeldLock other(file);
    QVERIFY(other.IsHeld());
    const TRun run =
        RunTool({QStringLiteral("set"), file, QStringLiteral("3"), QStringLiteral("yafl")});
    QCOMPARE(run.Code, 1);
    QByteArray why;
    QVERIFY2(IsOneErrorLine(run, "another program has been changing this menu file", why),
             why.constData());
    QCOMPARE(ReadFile(file), before);
}

QTEST_GUILESS_MAIN(TestRbmConcurrent)
#include "tst_rbmconcurrent.moc"
