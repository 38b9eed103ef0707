#include "Card.h"
#include "CardMount.h"
#include "FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// A mount table as the kernel writes it, with the cases that can mislead a lookup.
const QByteArray MountTable =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "40 22 8:17 / /media/user/CARD rw,nosuid shared:20 - vfat /dev/sdb1 rw,fmask=0022\n"
    "41 22 8:33 / /media/user/My\\040Card rw shared:21 - exfat /dev/sdc1 rw\n"
    "42 40 0:50 / /media/user/CARD/inner rw - tmpfs tmpfs rw\n"
    "43 22 8:49 /sub /mnt/bound rw - vfat /dev/sdd1 rw\n"
    "44 22 8:65 / /mnt/old rw - msdos /dev/sde1 rw\n"
    "45 22 8:66 / /mnt/stack rw - vfat /dev/sdf1 rw\n"
    "46 22 0:51 / /mnt/stack rw - tmpfs tmpfs rw\n"
    "47 22 8:81 / /mnt/opt rw master:3 propagate_from:2 - vfat /dev/sdg1 rw\n"
    "48 22 8:97 / /mnt/tab\\011and\\134back rw - vfat /dev/sdh1 rw\n"
    "not a mount line\n"
    "49 22 8:113 / /mnt/broken rw - \n"
    "50 22 0:60 / /mnt/fusefat rw,nosuid - fuse.fusefat /tmp/card.img rw,user_id=0\n"
    "51 22 8:129 / /media/user/EXFAT rw - fuseblk /dev/sdi1 rw,user_id=0\n"
    "52 22 8:145 / /media/user/NTFS rw - fuseblk /dev/sdj1 rw,user_id=0\n"
    "53 22 8:161 / /media/user/OLD\\040FAT rw - fuseblk /dev/sdk1 rw,user_id=0\n"
    "54 22 0:61 / /mnt/remote rw - fuse.sshfs host:/card rw,user_id=0\n"
    "55 22 8:177 / /mnt/subtyped rw - fuseblk.exfat /dev/sdl1 rw,user_id=0\n"
    "56 22 8:193 / /mnt/unknown rw - fuseblk /dev/sdm1 rw,user_id=0\n";

// What the devices of that table hold, as udev or libblkid would tell; it checks that it is asked
// about the device and the source of the same line.
QByteArray Probe(const QByteArray &device, const QByteArray &source)
{
    if (device == "8:129" && source == "/dev/sdi1")
        return "exfat";
    if (device == "8:145" && source == "/dev/sdj1")
        return "ntfs";
    if (device == "8:161" && source == "/dev/sdk1")
        return "vfat";
    return {};
}

int Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

QString SystemProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name,
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

QByteArray OwnMountTable()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    return table.open(QIODevice::ReadOnly) ? table.readAll() : QByteArray();
}

// Whether a library of that name is loaded into this process now.
bool Loaded(const QByteArray &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/" + library);
}

// An image of a FAT file system with the label, made by mkfs.vfat; empty when that is missing.
QString FatImage(const QTemporaryDir &temp, const QString &label)
{
    const QString mkfs = SystemProgram(QStringLiteral("mkfs.vfat"));
    if (mkfs.isEmpty())
        return {};
    const QString image = temp.filePath(QStringLiteral("card.img"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(8 * 1024 * 1024))
        return {};
    file.close();
    if (Run(mkfs, {QStringLiteral("-n"), label, image}) != 0)
        return {};
    return image;
}

} // namespace

class TestCardMount : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void opensLibblkidOnlyToLookAtADevice();
    void aLibraryThatCannotBeOpenedTellsNothing();
    void findsTheFatRootHoldingAFile_data();
    void findsTheFatRootHoldingAFile();
    void findsNoCardForAFileElsewhere();
    void namesTheVolumeLabel_data();
    void namesTheVolumeLabel();
    void readsTheLabelOfARealFatImage();
    void aFuseBlockDeviceNeedsAProbe();
    void seesARealFuseFatMount();

private:
    bool LoadedAtStart = true;
};

void TestCardMount::initTestCase()
{
    LoadedAtStart = Loaded("libblkid.so.1");
}

// A program that never looks at a device never loads libblkid; the first look loads it.
void TestCardMount::opensLibblkidOnlyToLookAtADevice()
{
    QVERIFY2(!LoadedAtStart, "libblkid was loaded before anything looked at a device");
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString image = FatImage(temp, QStringLiteral("GP CARD"));
    if (image.isEmpty())
        QSKIP("mkfs.vfat is missing; scripts/install-deps test installs it.");
    QVERIFY(!Loaded("libblkid.so.1"));
    QCOMPARE(SuperblockValue(QFile::encodeName(image), "TYPE"), QByteArray("vfat"));
    QVERIFY(Loaded("libblkid.so.1"));
    QCOMPARE(SuperblockValue(QFile::encodeName(image), "LABEL"), QByteArray("GP CARD"));
}

// Without the library (or with one that lacks its calls) nothing is learnt about the device: the
// label is unknown, and nothing breaks.
void TestCardMount::aLibraryThatCannotBeOpenedTellsNothing()
{
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString image = FatImage(temp, QStringLiteral("GP CARD"));
    if (image.isEmpty())
        QSKIP("mkfs.vfat is missing; scripts/install-deps test installs it.");
    const QByteArray source = QFile::encodeName(image);
    QCOMPARE(SuperblockValue(source, "LABEL"), QByteArray("GP CARD"));
    for (const char *library : {"libzir-eruvu-no-such-library.so.1", "libc.so.6"}) {
        QCOMPARE(SuperblockValue(source, "LABEL", library), QByteArray());
        QCOMPARE(SuperblockValue(source, "TYPE", library), QByteArray());
    }
    QVERIFY(!Loaded("libzir-eruvu-no-such-library.so.1"));
    // A relative source names no device at all.
    QCOMPARE(SuperblockValue("card.img", "LABEL"), QByteArray());
}

void TestCardMount::findsTheFatRootHoldingAFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("root");

    QTest::newRow("ext4 home") << "/home/user/menu.rbm"
                               << "";
    QTest::newRow("vfat") << "/media/user/CARD/gpmm/menu.rbm"
                          << "/media/user/CARD";
    QTest::newRow("the mount point itself") << "/media/user/CARD"
                                            << "/media/user/CARD";
    QTest::newRow("a longer name beside it") << "/media/user/CARDX/menu.rbm"
                                             << "";
    QTest::newRow("exfat, escaped space") << "/media/user/My Card/a/b.rbm"
                                          << "/media/user/My Card";
    QTest::newRow("other file system inside") << "/media/user/CARD/inner/x.rbm"
                                              << "";
    QTest::newRow("a folder of a card, bound") << "/mnt/bound/x.rbm"
                                               << "";
    QTest::newRow("msdos") << "/mnt/old/x.rbm"
                           << "/mnt/old";
    QTest::newRow("covered by a later mount") << "/mnt/stack/x.rbm"
                                              << "";
    QTest::newRow("two optional fields") << "/mnt/opt/x.rbm"
                                         << "/mnt/opt";
    QTest::newRow("escaped tab and backslash") << "/mnt/tab\tand\\back/x.rbm"
                                               << "/mnt/tab\tand\\back";
    QTest::newRow("line without a type") << "/mnt/broken/x.rbm"
                                         << "";
    QTest::newRow("FAT through FUSE") << "/mnt/fusefat/gpmm/x.fxe"
                                      << "/mnt/fusefat";
    QTest::newRow("exFAT on a FUSE block device") << "/media/user/EXFAT/menu.rbm"
                                                  << "/media/user/EXFAT";
    QTest::newRow("NTFS on a FUSE block device") << "/media/user/NTFS/menu.rbm"
                                                 << "";
    QTest::newRow("FAT on a FUSE block device") << "/media/user/OLD FAT/menu.rbm"
                                                << "/media/user/OLD FAT";
    QTest::newRow("another FUSE file system") << "/mnt/remote/menu.rbm"
                                              << "";
    QTest::newRow("a block device that names its subtype") << "/mnt/subtyped/menu.rbm"
                                                           << "/mnt/subtyped";
    QTest::newRow("a block device nobody can tell") << "/mnt/unknown/menu.rbm"
                                                    << "";
}

void TestCardMount::findsTheFatRootHoldingAFile()
{
    QFETCH(QString, path);
    QFETCH(QString, root);

    QCOMPARE(FatMountRoot(path, MountTable, Probe), root);
}

// Without a way to look at devices, a plain fuseblk mount is not taken for a card.
// Only a FAT-family file system mounted exactly at the folder has a label to show.
void TestCardMount::namesTheVolumeLabel_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("label");
    QTest::newRow("vfat") << "/media/user/CARD"
                          << "SD CARD";
    QTest::newRow("exfat, escaped mount point") << "/media/user/My Card"
                                                << "MY CARD";
    QTest::newRow("fuse fat") << "/mnt/fusefat"
                              << "FUSE";
    QTest::newRow("a folder within") << "/media/user/CARD/gpmm"
                                     << "";
    QTest::newRow("only a folder of it mounted") << "/mnt/bound"
                                                 << "";
    QTest::newRow("covered by tmpfs") << "/mnt/stack"
                                      << "";
    QTest::newRow("not fat") << "/"
                             << "";
    QTest::newRow("no label") << "/mnt/old"
                              << "";
}

void TestCardMount::namesTheVolumeLabel()
{
    QFETCH(QString, root);
    QFETCH(QString, label);
    const auto labels = [](const QByteArray &device, const QByteArray &source) -> QByteArray {
        if (device == "8:17" && source == "/dev/sdb1")
            return "SD CARD";
        if (device == "8:33" && source == "/dev/sdc1")
            return "MY CARD";
        if (device == "0:60" && source == "/tmp/card.img")
            return "FUSE  ";
        if (device == "8:66" || device == "8:49" || device == "8:1")
            return "WRONG";
        return {};
    };
    QCOMPARE(FatVolumeLabel(root, MountTable, labels), label);
}

// libblkid reads the label that mkfs.vfat wrote, from the source that the mount table names (an
// image here, where a real card names its block device).
void TestCardMount::readsTheLabelOfARealFatImage()
{
    const QString mkfs = SystemProgram(QStringLiteral("mkfs.vfat"));
    if (mkfs.isEmpty())
        QSKIP("mkfs.vfat is missing; scripts/install-deps test installs it.");
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString image = temp.filePath(QStringLiteral("card.img"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(8 * 1024 * 1024));
    file.close();
    QCOMPARE(Run(mkfs, {QStringLiteral("-n"), QStringLiteral("GP CARD"), image}), 0);
    // No udev record exists for the device 0:0, so the image itself is probed.
    const QByteArray table =
        "60 22 0:0 / /media/user/GP\\040CARD rw - vfat " + QFile::encodeName(image) + " rw\n";
    QCOMPARE(FatVolumeLabel(QStringLiteral("/media/user/GP CARD"), table, LabelOnDevice),
             QStringLiteral("GP CARD"));
}

void TestCardMount::aFuseBlockDeviceNeedsAProbe()
{
    QCOMPARE(FatMountRoot(QStringLiteral("/media/user/EXFAT/menu.rbm"), MountTable), QString());
    QCOMPARE(FatMountRoot(QStringLiteral("/mnt/fusefat/menu.rbm"), MountTable),
             QStringLiteral("/mnt/fusefat"));
}

// A FAT image made by mkfs.vfat and mounted by fusefat through /dev/fuse, as a user without a
// vfat driver in the kernel prepares a card.
void TestCardMount::seesARealFuseFatMount()
{
    const QString mkfs = SystemProgram(QStringLiteral("mkfs.vfat"));
    const QString fusefat = SystemProgram(QStringLiteral("fusefat"));
    const QString fusermount = SystemProgram(QStringLiteral("fusermount"));
    if (mkfs.isEmpty() || fusefat.isEmpty() || fusermount.isEmpty())
        QSKIP("mkfs.vfat, fusefat or fusermount is missing; scripts/install-deps test installs "
              "them.");
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        QSKIP("/dev/fuse cannot be opened here, so nothing can be mounted through FUSE.");
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QString image = temp.filePath(QStringLiteral("card.img"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(8 * 1024 * 1024));
    file.close();
    QCOMPARE(Run(mkfs, {QStringLiteral("-n"), QStringLiteral("CARD"), image}), 0);
    QVERIFY(QDir().mkpath(temp.filePath(QStringLiteral("mnt"))));
    const QString mount = QDir(temp.filePath(QStringLiteral("mnt"))).canonicalPath();
    QCOMPARE(Run(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mount}), 0);
    const auto unmount = qScopeGuard([&] { Run(fusermount, {QStringLiteral("-u"), mount}); });
    QTRY_VERIFY_WITH_TIMEOUT(OwnMountTable().contains(" " + QFile::encodeName(mount) + " "), 20000);

    QVERIFY(QDir(mount).mkpath(QStringLiteral("GPMM")));
    QVERIFY(WriteFile(mount + QStringLiteral("/GPMM/Game.FXE"), "program"));

    QCOMPARE(FatMountRootOf(mount + QStringLiteral("/GPMM/Game.FXE")), mount);
    QCOMPARE(FatMountRootOf(mount), mount);
    QCOMPARE(FatMountRootOf(image), QString());
    // fusefat names no device as its source, so its label stays unknown rather than wrong.
    QCOMPARE(FatVolumeLabelOf(mount + QStringLiteral("/GPMM")), QString());
    // The mount finds names in any case; the card still gives them as stored.
    const TCardTarget target = TCard(mount).Resolve("gp:\\gpmm\\GAME.fxe");
    QCOMPARE(target.State, TTargetState::Present);
    QCOMPARE(target.FileName, mount + QStringLiteral("/GPMM/Game.FXE"));
}

// The test's temporary folder is not on a memory card; the real table must not say otherwise.
void TestCardMount::findsNoCardForAFileElsewhere()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString table = QStringLiteral("/proc/self/mountinfo");
    if (!QFile::exists(table))
        QSKIP("This system has no /proc/self/mountinfo.");
    QFile file(table);
    QVERIFY(file.open(QIODevice::ReadOnly));
    if (!FatMountRoot(QDir(folder.path()).canonicalPath(), file.readAll()).isEmpty())
        QSKIP("The temporary folder lies on a FAT file system here.");
    QCOMPARE(FatMountRootOf(folder.path()), QString());
    QCOMPARE(FatMountRootOf(folder.filePath(QStringLiteral("none.rbm"))), QString());
}

QTEST_GUILESS_MAIN(TestCardMount)
#include "tst_cardmount.moc"
