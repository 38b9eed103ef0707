// Saves killed at random moments: the menu file is always the complete old or the complete new
// file. The new file has no name until it is complete, so the only thing a kill can leave is its
// short-lived second name during the replacement, which the next save in that folder removes.
//
// Copies onto the card killed at random moments leave no file or the whole file under the
// copy's name, and at most their temporary files, which the next copy into the folder removes.
//
// The moments of the kills come from a seed that the test prints; ZIR_CRASH_SEED=N replays the
// kills of a run that failed.

#include "CardCopy.h"
#include "FixtureFiles.h"
#include "MenuFile.h"
#include "MenuTestSupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr long TmpfsMagic = 0x01021994;
constexpr int Kills = 100;
const char *const SeedVariable = "ZIR_CRASH_SEED";

TBootMenu MenuNumber(int n)
{
    TBootMenu menu;
    menu.InitSmcOnBoot = n % 2 == 1;
    menu.ChangeSlot(n % 2 == 1 ? skFxe : skBin, "gp:\\menu-" + QByteArray::number(n % 2),
                    "Menu" + QByteArray::number(n % 2));
    return menu;
}

// A folder on a tmpfs, which has O_TMPFILE; empty when there is none.
QString TmpfsFolder()
{
    for (const char *candidate : {"/dev/shm", "/tmp"}) {
        struct statfs info
        {
        };
        if (::statfs(candidate, &info) == 0 && info.f_type == TmpfsMagic)
            return QString::fromLatin1(candidate);
    }
    return {};
}

// The child's exit status; a child that is still there after ten seconds is killed, and the
// status then shows SIGKILL.
int WaitBriefly(pid_t pid)
{
    int status = 0;
    for (int waited = 0; waited < 10000; ++waited) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return status;
        ::usleep(1000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return status;
}

// The seed given in the environment, or a fresh one; false when the given one is not a number.
bool ChooseSeed(quint32 &seed)
{
    const QByteArray given = qgetenv(SeedVariable);
    if (given.isEmpty()) {
        seed = QRandomGenerator::global()->generate();
        return true;
    }
    bool ok = false;
    seed = given.trimmed().toUInt(&ok);
    return ok;
}

} // namespace

class TestMenuSaveCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedSavesLeaveOldOrNewFile_data();
    void killedSavesLeaveOldOrNewFile();
    void killedCopiesLeaveNoFileOrWholeFile();
};

void TestMenuSaveCrash::killedSavesLeaveOldOrNewFile_data()
{
    QTest::addColumn<int>("signal");

    // SIGKILL cannot be held back, so it may hit the moment of the second name; SIGTERM waits
    // until that moment is over, so it must never leave anything.
    QTest::newRow("SIGKILL") << int(SIGKILL);
    QTest::newRow("SIGTERM") << int(SIGTERM);
}

void TestMenuSaveCrash::killedSavesLeaveOldOrNewFile()
{
    QFETCH(int, signal);

    const QString base = TmpfsFolder();
    if (base.isEmpty())
        QSKIP("no tmpfs at /dev/shm or /tmp");
    QTemporaryDir dir(base + QStringLiteral("/zir-crash-XXXXXX"));
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath(QStringLiteral("menu.rbm"));
    const QByteArray images[] = {EncodeBootMenu(MenuNumber(0)), EncodeBootMenu(MenuNumber(1))};
    QVERIFY(images[0] != images[1]);
    WriteBootMenu(MenuNumber(0), fileName);

    quint32 seed = 0;
    QVERIFY2(ChooseSeed(seed),
             qPrintable(QStringLiteral("%1 is not a number: \"%2\"")
                            .arg(SeedVariable, qEnvironmentVariable(SeedVariable))));
    qInfo("kills by signal %d with seed %u (%s=%u replays them)", signal, seed, SeedVariable, seed);
    QRandomGenerator random(seed);
    const QRegularExpression pattern(QStringLiteral("^\\.zir-eruvu-(\\d+)-[0-9a-f]{8}\\.tmp$"));
    QSet<pid_t> killed;
    QSet<QString> leftovers;
    for (int kill = 0; kill < Kills; ++kill) {
        // The test library's handler of SIGTERM must not run in the child: SIGTERM stays held
        // until the child has its default action back.
        sigset_t term;
        sigset_t before;
        ::sigemptyset(&term);
        ::sigaddset(&term, SIGTERM);
        ::sigprocmask(SIG_BLOCK, &term, &before);
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::signal(SIGTERM, SIG_DFL);
            ::sigprocmask(SIG_SETMASK, &before, nullptr);
            for (int n = 1;; ++n) {
                try {
                    WriteBootMenu(MenuNumber(n), fileName);
                } catch (...) {
                    ::_exit(1);
                }
            }
        }
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        QVERIFY(pid > 0);
        ::usleep(useconds_t(random.bounded(200, 20000)));
        ::kill(pid, signal);
        const int status = WaitBriefly(pid);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == signal,
                 qPrintable(QStringLiteral("seed %1").arg(seed)));

        const QByteArray content = ReadFile(fileName);
        QVERIFY2(content == images[0] || content == images[1],
                 qPrintable(QStringLiteral("kill %1, seed %2: %3 bytes")
                                .arg(kill)
                                .arg(seed)
                                .arg(content.size())));
        // Besides the file, at most the second names of files that killed saves were putting in
        // place, one for each kill: a later save removes them once it has saved.
        killed.insert(pid);
        QStringList entries = EntriesOf(dir.path());
        QVERIFY(entries.removeOne(QStringLiteral("menu.rbm")));
        QSet<pid_t> owners;
        for (const QString &entry : entries) {
            const QRegularExpressionMatch match = pattern.match(entry);
            QVERIFY2(match.hasMatch(), qPrintable(entry));
            const pid_t owner = pid_t(match.captured(1).toInt());
            QVERIFY2(killed.contains(owner) && !owners.contains(owner), qPrintable(entry));
            owners.insert(owner);
            leftovers.insert(entry);
        }
        if (signal != SIGKILL)
            QCOMPARE(entries, QStringList());
    }

    // The next save removes what the killed ones left.
    WriteBootMenu(MenuNumber(0), fileName);
    QCOMPARE(EntriesOf(dir.path()), QStringList{"menu.rbm"});
    QCOMPARE(ReadFile(fileName), images[0]);
    qInfo("%d kills by signal %d, %d of them between the two names of a replacement (seed %u)",
          Kills, signal, int(leftovers.size()), seed);
}

void TestMenuSaveCrash::killedCopiesLeaveNoFileOrWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString card = dir.filePath(QStringLiteral("card"));
    QVERIFY(QDir().mkpath(card));
    const QString target = card + QStringLiteral("/GAME.BIN");
    QByteArray games[2];
    QString sources[2];
    for (int n = 0; n < 2; ++n) {
        games[n] = QByteArray(4 * CopyPieceSize + 1, char('a' + n));
        sources[n] = dir.filePath(QStringLiteral("game%1.bin").arg(n));
        QVERIFY(WriteFile(sources[n], games[n]));
    }

    quint32 seed = 0;
    QVERIFY(ChooseSeed(seed));
    qInfo("kills with seed %u (%s=%u replays them)", seed, SeedVariable, seed);
    QRandomGenerator random(seed);
    const QRegularExpression pattern(
        QStringLiteral("^\\.zir-eruvu-copy-(\\d+)-[0-9a-f]{8}\\.tmp$"));
    QSet<pid_t> killed;
    int leftovers = 0;
    for (int kill = 0; kill < Kills / 2; ++kill) {
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int n = 0;; ++n) {
                if (CopyOntoCard({sources[n % 2], target, true}).End != TCopyEnd::Copied)
                    ::_exit(1);
            }
        }
        QVERIFY(pid > 0);
        ::usleep(useconds_t(random.bounded(200, 30000)));
        ::kill(pid, SIGKILL);
        const int status = WaitBriefly(pid);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                 qPrintable(QStringLiteral("seed %1").arg(seed)));
        killed.insert(pid);

        QStringList entries = EntriesOf(card);
        if (entries.removeOne(QStringLiteral("GAME.BIN"))) {
            const QByteArray content = ReadFile(target);
            QVERIFY2(content == games[0] || content == games[1],
                     qPrintable(QStringLiteral("kill %1, seed %2: %3 bytes")
                                    .arg(kill)
                                    .arg(seed)
                                    .arg(content.size())));
        }
        for (const QString &entry : entries) {
            const QRegularExpressionMatch match = pattern.match(entry);
            QVERIFY2(match.hasMatch() && killed.contains(pid_t(match.captured(1).toInt())),
                     qPrintable(entry));
            ++leftovers;
        }
    }

    // The next copy into the folder removes what the killed ones left.
    QCOMPARE(int(CopyOntoCard({sources[0], target, true}).End), int(TCopyEnd::Copied));
    QCOMPARE(EntriesOf(card), QStringList{"GAME.BIN"});
    QCOMPARE(ReadFile(target), games[0]);
    qInfo("%d kills, %d temporary files left over until the next copy (seed %u)", Kills / 2,
          leftovers, seed);
}

QTEST_GUILESS_MAIN(TestMenuSaveCrash)
#include "tst_menusavecrash.moc"
