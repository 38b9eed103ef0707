// The card as the console's user has it: a real vfat file system, made with mkfs.vfat in an image
// file and mounted through a loop device. Needs root and a kernel that mounts vfat; skipped with
// the reason where that is not possible.

#include "Card.h"
#include "CardMount.h"
#include "FixtureFiles.h"
#include "MenuFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

struct TRun
{
    int Code = -1; // -1 when the program did not start or did not end by itself
    QByteArray Out;
    QByteArray Err;
};

// Runs a program to its end, for 30 seconds at most. A failed start, a timeout and a crash all
// give -1, with the standard output dropped and only the error text kept.
TRun Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, {}, process.readAllStandardError()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// Looks only in these folders, whatever PATH says, since the sbin ones are often not in it. The
// result is empty when the program is in none of them.
QString SystemProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name,
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

} // namespace

// Qt Test calls initTestCase first, then the tests, and cleanupTestCase last, also after a skip or
// a failure in initTestCase. The tests share the one card that initTestCase mounts and fills.
class TestCardVfat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void aMenuFileOnTheCardFindsItsRoot();
    void namesFollowTheCardsCase();
    void rbmtoolChecksTheTreeOnTheCard();

private:
    QString OnCard(const QString &relative) const { return Mount + QLatin1Char('/') + relative; }

    // Removed with its contents when the test object goes, which is after cleanupTestCase has
    // unmounted the card inside it.
    QTemporaryDir Temp;
    QString Mount; // canonical
    // Set only once mount has succeeded, so that cleanup never unmounts after a skip or an early
    // failure.
    bool Mounted = false;
};

void TestCardVfat::initTestCase()
{
    // A skip in initTestCase skips all the tests of the class.
    if (::geteuid() != 0)
        QSKIP("Mounting a card image needs root; run the tests as root to include it.");
    const QString mkfs = SystemProgram(QStringLiteral("mkfs.vfat"));
    QVERIFY2(!mkfs.isEmpty(), "mkfs.vfat is not installed; scripts/install-deps installs "
                              "dosfstools.");
    QVERIFY(Temp.isValid());
    const QString image = Temp.filePath(QStringLiteral("card.img"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // mkfs.vfat takes the size of the file system from the image, so the file gets its 8 MiB
    // first.
    QVERIFY(file.resize(8 * 1024 * 1024));
    file.close();
    const TRun made = Run(mkfs, {QStringLiteral("-n"), QStringLiteral("CARD"), image});
    QVERIFY2(made.Code == 0, made.Err.constData());
    QVERIFY(QDir().mkpath(Temp.filePath(QStringLiteral("mnt"))));
    // The folder has to exist by now, because canonicalPath() is empty for a missing one. The
    // tests compare this path as plain text, so links in it must be resolved.
    Mount = QDir(Temp.filePath(QStringLiteral("mnt"))).canonicalPath();
    const TRun mounted = Run(SystemProgram(QStringLiteral("mount")),
                             {QStringLiteral("-t"), QStringLiteral("vfat"), QStringLiteral("-o"),
                              QStringLiteral("loop"), image, Mount});
    // Root alone may not be enough, as in a container without loop devices, so a refused mount
    // skips the tests instead of failing them.
    if (mounted.Code != 0)
        QSKIP(qPrintable(QStringLiteral("Cannot mount a vfat image through a loop device here: ") +
                         QString::fromLocal8Bit(mounted.Err).trimmed()));
    Mounted = true;

    QVERIFY(QDir(Mount).mkpath(QStringLiteral("GPMM")));
    QVERIFY(QDir(Mount).mkpath(QStringLiteral("Menus")));
    // The stored names mix cases on purpose, and the links below spell them differently:
    // gp:\gpmm\game.fxe has to lead to GPMM/Game.FXE.
    QVERIFY(WriteFile(OnCard(QStringLiteral("GPMM/Game.FXE")), "program"));
    TBootMenu top;
    top.Slots[1] = {skFxe, "gp:\\gpmm\\game.fxe", "Game"};
    top.Slots[2] = {skMenu, "gp:\\MENUS\\SUB.RBM", "Sub"};
    WriteBootMenu(top, OnCard(QStringLiteral("Menu.rbm")));
    // Gives the check its two findings: slot 1 closes a loop back to the top menu, and slot 2
    // names a file that is never written.
    TBootMenu sub;
    sub.Slots[1] = {skMenu, "gp:\\menu.RBM", "Back"};
    sub.Slots[2] = {skBin, "gp:\\gpmm\\gone.bin", "Gone"};
    WriteBootMenu(sub, OnCard(QStringLiteral("Menus/Sub.rbm")));
}

void TestCardVfat::cleanupTestCase()
{
    if (Mounted)
        QCOMPARE(Run(SystemProgram(QStringLiteral("umount")), {Mount}).Code, 0);
}

void TestCardVfat::aMenuFileOnTheCardFindsItsRoot()
{
    // Three cases: a file in a subfolder leads up to the mount point, the mount point is its own
    // root, and the image file, which lies beside the mount point and not under it, has none.
    QCOMPARE(FatMountRootOf(OnCard(QStringLiteral("Menus/Sub.rbm"))), Mount);
    QCOMPARE(FatMountRootOf(Mount), Mount);
    QCOMPARE(FatMountRootOf(Temp.filePath(QStringLiteral("card.img"))), QString());
}

// vfat itself finds "gpmm/game.fxe" for "GPMM/Game.FXE"; the card still gives the name as stored.
void TestCardVfat::namesFollowTheCardsCase()
{
    const TCard card(Mount);
    const TCardTarget target = card.Resolve("gp:\\GPMM\\GAME.FXE");
    QCOMPARE(target.State, TTargetState::Present);
    QCOMPARE(target.FileName, OnCard(QStringLiteral("GPMM/Game.FXE")));
    QVERIFY(QFile::exists(OnCard(QStringLiteral("gpmm/game.fxe"))));
    // The way back from a file name to a card path also takes the stored case, not the case it was
    // asked with.
    QCOMPARE(card.PathOf(OnCard(QStringLiteral("gpmm/game.fxe"))).Path,
             QByteArray("gp:\\GPMM\\Game.FXE"));
    QCOMPARE(card.Resolve("gp:\\gpmm").State, TTargetState::Folder);
}

void TestCardVfat::rbmtoolChecksTheTreeOnTheCard()
{
    const TRun run =
        Run(QStringLiteral(RBMTOOL_PATH), {QStringLiteral("check"), QStringLiteral("--card"), Mount,
                                           OnCard(QStringLiteral("Menu.rbm"))});
    // The exit code is 1 although the tool ran properly: the findings go to standard output, and
    // standard error stays empty.
    QCOMPARE(run.Code, 1);
    QCOMPARE(run.Err, QByteArray());
    const QByteArray top = OnCard(QStringLiteral("Menu.rbm")).toUtf8();
    // The whole output is compared, so the top menu must add no lines of its own: both its links
    // resolve in spite of their case. The submenu's heading quotes the link as written in slot 2,
    // not the stored name.
    QCOMPARE(run.Out, "gp:\\MENUS\\SUB.RBM, from slot 2 of " + top +
                          "\n"
                          "  slot 1, centre: gp:\\menu.RBM links back to " +
                          top +
                          ", which was already checked\n"
                          "  slot 2, top: gp:\\gpmm\\gone.bin is missing on the card\n");
}

// Needs no display, since this main makes a QCoreApplication only.
QTEST_GUILESS_MAIN(TestCardVfat)
#include "tst_cardvfat.moc"
