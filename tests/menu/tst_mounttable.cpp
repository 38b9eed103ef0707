// What the eject reads from a line of the mount table: whether a real device holds the mount and
// its number as UDisks2 gives it, and whether it is a FUSE mount that this user may end.

#include "MountTable.h"

#include <QTest>

// Only the first test goes through ParseMountTable. The others fill a TMount by hand with just the
// fields their function is to judge, so a fault in the parser cannot disturb them. Each of those
// pairs a table of rows with a body that runs once per row.
class TestMountTable : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFileSystemsOptions();
    void tellsTheDevice_data();
    void tellsTheDevice();
    void tellsWhoseFuseMountItIs_data();
    void tellsWhoseFuseMountItIs();
};

void TestMountTable::readsTheFileSystemsOptions()
{
    // The second line carries the optional field shared:12 before the lone hyphen and the first
    // has none, so the options cannot be found by a fixed column. The doubled backslash puts \040
    // in the text, the kernel's octal escape for a space.
    const QList<TMount> mounts = ParseMountTable(
        "45 27 0:40 / /tmp/card rw,nosuid,nodev,relatime - fuse.fusefat fusefat "
        "rw,user_id=1000,group_id=1000\n"
        "46 27 8:17 / /media/u/GAME\\040CARD rw,relatime shared:12 - vfat /dev/sdb1 "
        "rw,fmask=0022,dmask=0022\n");
    QCOMPARE(mounts.size(), 2);
    QCOMPARE(mounts[0].Options, QByteArray("rw,user_id=1000,group_id=1000"));
    QCOMPARE(mounts[1].MountPoint, QStringLiteral("/media/u/GAME CARD"));
    QCOMPARE(mounts[1].Options, QByteArray("rw,fmask=0022,dmask=0022"));
}

void TestMountTable::tellsTheDevice_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<bool>("block");
    QTest::addColumn<quint64>("number"); // as glibc's makedev() builds it
    // Major 8 goes above the low byte and minor 17 is 0x11, which gives 0x811.
    QTest::newRow("a SCSI disk's partition") << QByteArray("8:17") << true << quint64(0x811);
    QTest::newRow("an MMC card's partition") << QByteArray("179:1") << true << quint64(0xb301);
    // Minor numbers above 255 and major numbers above 4095 go to the high bits.
    QTest::newRow("a large minor") << QByteArray("259:300") << true << quint64(0x11032c);
    // 4096 is 0x1000, whose low twelve bits are zero. The bits above those move up by 32, and
    // minor 1 stays in the low byte.
    QTest::newRow("a large major")
        << QByteArray("4096:1") << true << quint64(0x0000100000000001ULL);
    // Major 0 means no block device, yet the number is still worked out, so 40 is expected and not
    // 0.
    QTest::newRow("FUSE's made-up number") << QByteArray("0:40") << false << quint64(40);
    QTest::newRow("unreadable") << QByteArray("sdb1") << false << quint64(0);
}

void TestMountTable::tellsTheDevice()
{
    QFETCH(QByteArray, device);
    QFETCH(bool, block);
    QFETCH(quint64, number);
    TMount mount;
    mount.Device = device;
    QCOMPARE(HasBlockDevice(mount), block);
    QCOMPARE(DeviceNumber(mount), number);
}

void TestMountTable::tellsWhoseFuseMountItIs_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("options");
    QTest::addColumn<bool>("ownFuse"); // for user 1000
    QTest::newRow("fusefat of the user")
        << QByteArray("fuse.fusefat") << QByteArray("rw,user_id=1000,group_id=1000") << true;
    QTest::newRow("fuseblk of the user")
        << QByteArray("fuseblk") << QByteArray("rw,user_id=1000,group_id=1000") << true;
    QTest::newRow("another user's")
        << QByteArray("fuse.fusefat") << QByteArray("rw,user_id=0,group_id=0") << false;
    // Looking for the text user_id=1000 alone would match here, so the value has to be compared up
    // to its end.
    QTest::newRow("a uid that only begins the same")
        << QByteArray("fuse.fusefat") << QByteArray("rw,user_id=10000,group_id=1000") << false;
    QTest::newRow("the group is not the user")
        << QByteArray("fuse.fusefat") << QByteArray("rw,user_id=0,group_id=1000") << false;
    QTest::newRow("not FUSE") << QByteArray("vfat") << QByteArray("rw,user_id=1000") << false;
    // The type begins with "fuse", so a bare prefix test would take this control file system for a
    // user's mount.
    QTest::newRow("fusectl is no mount of a user's")
        << QByteArray("fusectl") << QByteArray("rw,user_id=1000") << false;
}

void TestMountTable::tellsWhoseFuseMountItIs()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, options);
    QFETCH(bool, ownFuse);
    TMount mount;
    mount.Type = type;
    mount.Options = options;
    QCOMPARE(IsFuseMountOf(mount, 1000), ownFuse);
}

QTEST_GUILESS_MAIN(TestMountTable)

#include "tst_mounttable.moc"
