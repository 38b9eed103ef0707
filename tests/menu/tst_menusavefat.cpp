// Saving onto a memory card: a real FAT file system in an image made with mkfs.vfat, mounted
// through FUSE (fusefat, which refuses to change owners or modes) and through the kernel's vfat
// where it has one. A menu is written, then replaced, and each time the card holds exactly the
// menu's bytes and nothing else. Each mount that cannot run here is skipped with its reason.

#include "InOutError.h"
#include "MenuFile.h"
#include "MenuTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// Result of a finished program. Code stays -1 when it did not start, ran out of time or crashed,
// which no normal exit code on Linux can be.
struct TRun
{
    int Code = -1;
    QString Err;
};

TRun Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started. After 30 seconds
    // the wait ends, and the destructor of QProcess kills a program that is still running.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()).trimmed()};
}

// Looks in these four folders and not in PATH, which often lacks the sbin folders for ordinary
// shells. The result is empty when the program is not found.
QString SystemProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name,
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

// The file system of the folder, as statfs names it.
long TypeOf(const QString &folder)
{
    struct statfs info
    {
    };
    // The 0 for a failed call matches neither of the magic numbers below, so the comparison in the
    // test then fails.
    return ::statfs(QFile::encodeName(folder).constData(), &info) == 0 ? long(info.f_type) : 0;
}

// The two menus, byte by byte: slot 1 an FXE, then slot 9 a sub-menu.
QByteArray FirstBytes()
{
    // Each length given to replace equals the length of its text, 14 and 4 here. A different
    // length would shift the bytes behind it and change the size of 372.
    QByteArray bytes(372, '\0');
    bytes[0] = 1;
    bytes[3] = 1;
    bytes.replace(12, 14, "gp:\\gpmm\\a.fxe");
    bytes.replace(300, 4, "Game");
    return bytes;
}

QByteArray SecondBytes()
{
    QByteArray bytes(372, '\0');
    // Slot 9 has its kind at 3 + 8 = 11, its path at 12 + 8 * 32 = 268 and its name at 300 + 8 * 8
    // = 364.
    bytes[11] = 3;
    bytes.replace(268, 12, "gp:\\menu.rbm");
    bytes.replace(364, 4, "Back");
    return bytes;
}

TBootMenu FirstMenu()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    // ChangeSlot is given no slot number and acts on the selected slot, which has to be slot 1 to
    // match FirstBytes.
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\a.fxe", "Game");
    return menu;
}

TBootMenu SecondMenu()
{
    TBootMenu menu;
    menu.Slots[9] = {skMenu, "gp:\\menu.rbm", "Back"};
    return menu;
}

// Values of f_type from statfs; the kernel's vfat reports the same number as its msdos file
// system.
constexpr long FuseMagic = 0x65735546;
constexpr long MsdosMagic = 0x4d44;

} // namespace

class TestMenuSaveFat : public QObject
{
    Q_OBJECT

private slots:
    void replacesTwiceOnTheCard_data();
    void replacesTwiceOnTheCard();
};

void TestMenuSaveFat::replacesTwiceOnTheCard_data()
{
    QTest::addColumn<bool>("throughFuse");
    QTest::newRow("FUSE FAT (fusefat)") << true;
    QTest::newRow("kernel vfat") << false;
}

void TestMenuSaveFat::replacesTwiceOnTheCard()
{
    QFETCH(bool, throughFuse);
    if (::geteuid() != 0)
        QSKIP("Mounting a card image needs root; run the tests as root to include it.");
    const QString mkfs = SystemProgram(QStringLiteral("mkfs.vfat"));
    QVERIFY2(!mkfs.isEmpty(), "mkfs.vfat is not installed; scripts/install-deps installs it");
    const QString fusefat = SystemProgram(QStringLiteral("fusefat"));
    // A missing tool fails the test, while a missing /dev/fuse below only skips the row. The
    // kernel row does not need fusefat.
    QVERIFY2(!throughFuse || !fusefat.isEmpty(),
             "fusefat is not installed; scripts/install-deps test installs it");
    if (throughFuse && !QFileInfo::exists(QStringLiteral("/dev/fuse")))
        QSKIP("There is no /dev/fuse here, so no FUSE file system can be mounted.");

    // Declared before the unmount guard and so destroyed after it: the card is unmounted before
    // its folder is deleted.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString image = temp.filePath(QStringLiteral("card.img"));
    const QString mount = temp.filePath(QStringLiteral("mnt"));
    QVERIFY(QDir().mkpath(mount));
    // The size is counted in blocks of 1024 bytes, so 8192 makes an image of 8 MiB.
    const TRun made = Run(mkfs, {QStringLiteral("-C"), image, QStringLiteral("8192")});
    QVERIFY2(made.Code == 0, qPrintable(made.Err));

    const TRun mounted =
        throughFuse ? Run(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mount})
                    : Run(SystemProgram(QStringLiteral("mount")),
                          {QStringLiteral("-t"), QStringLiteral("vfat"), QStringLiteral("-o"),
                           QStringLiteral("loop"), image, mount});
    if (mounted.Code != 0)
        QSKIP(qPrintable(QStringLiteral("Cannot mount the card image here: ") + mounted.Err));
    // Set up only once the mount has succeeded. The test macros leave by returning, so the guard
    // also runs after a failed check.
    const auto unmount = qScopeGuard([&] {
        if (throughFuse)
            Run(SystemProgram(QStringLiteral("fusermount")), {QStringLiteral("-u"), mount});
        else
            Run(SystemProgram(QStringLiteral("umount")), {mount});
    });
    // Without this check a mount that is not really in place would go unnoticed, and the saves
    // would land in the temporary folder's own file system.
    QCOMPARE(TypeOf(mount), throughFuse ? FuseMagic : MsdosMagic);

    const QString file = mount + QStringLiteral("/menu.rbm");
    try {
        WriteBootMenu(FirstMenu(), file);
        QCOMPARE(ReadFile(file), FirstBytes());
        QCOMPARE(EntriesOf(mount), QStringList{"menu.rbm"});
        WriteBootMenu(SecondMenu(), file);
        QCOMPARE(ReadFile(file), SecondBytes());
        QCOMPARE(EntriesOf(mount), QStringList{"menu.rbm"});
        // Going back to the first menu shows that nothing of the second one, such as slot 9, stays
        // in the file.
        WriteBootMenu(FirstMenu(), file);
        QCOMPARE(ReadFile(file), FirstBytes());
        QCOMPARE(EntriesOf(mount), QStringList{"menu.rbm"});
    } catch (const EInOutError &error) {
        QFAIL(error.what());
    }
}

QTEST_GUILESS_MAIN(TestMenuSaveFat)
#include "tst_menusavefat.moc"
