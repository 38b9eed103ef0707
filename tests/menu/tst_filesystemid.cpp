// Telling file systems apart by the mount table: the same card mounted again at its folder is the
// same file system, a card pulled out (its mount point now a bare folder of the disk below), a
// folder that is gone and another card at the same folder are not. The tables are written out
// here; the folders are real, as the comparison takes a folder by its canonical path.

#include "FileSystemId.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The disk that the test's folders lie on, before any card is mounted.
const QByteArray Disk = "1 0 8:1 / / rw,relatime - ext4 /dev/sda1 rw\n";

// A card at CARD (replaced by the test's folder): through FUSE with a number the kernel made up,
// or through the kernel's vfat on a real device.
QByteArray Fuse(const char *id, const char *device)
{
    return QByteArray(id) + " 1 " + device + " / CARD rw,nosuid,nodev - fuse.fusefat fusefat " +
           "rw,user_id=0,group_id=0\n";
}

QByteArray Vfat(const char *id, const char *device, const char *source)
{
    return QByteArray(id) + " 1 " + device + " / CARD rw,relatime - vfat " + source + " rw\n";
}

} // namespace

class TestFileSystemId : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tellsWhetherTheFolderIsStillOnIt_data();
    void tellsWhetherTheFolderIsStillOnIt();
    void knowsACardAndItsLabel_data();
    void knowsACardAndItsLabel();
    void findsNothingForAFolderThatIsNotThere();

private:
    QByteArray Table(const QByteArray &lines) const
    {
        return QByteArray(lines).replace("CARD", QFile::encodeName(Card));
    }

    std::unique_ptr<QTemporaryDir> Dir;
    QString Card; // canonical
};

void TestFileSystemId::init()
{
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
    QVERIFY(QDir(Dir->path()).mkpath(QStringLiteral("card/menus")));
    Card = QDir(Dir->filePath(QStringLiteral("card"))).canonicalPath();
    QVERIFY(!Card.isEmpty());
}

void TestFileSystemId::tellsWhetherTheFolderIsStillOnIt_data()
{
    QTest::addColumn<QByteArray>("then"); // the table when the menu was opened or saved
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<bool>("folderGone"); // the card's menus folder is no longer there
    QTest::addColumn<bool>("same");

    const QByteArray fuse = Disk + Fuse("50", "0:60");
    const QByteArray vfat = Disk + Vfat("60", "8:17", "/dev/sdb1");
    QTest::newRow("the card still mounted") << fuse << fuse << false << true;
    QTest::newRow("the same FUSE card mounted again")
        << fuse << Disk + Fuse("51", "0:61") << false << true;
    QTest::newRow("the FUSE card pulled: a bare folder of the disk")
        << fuse << Disk << false << false;
    QTest::newRow("the FUSE card's folder gone") << fuse << fuse << true << false;
    QTest::newRow("the same card on its real device mounted again")
        << vfat << Disk + Vfat("61", "8:17", "/dev/sdb1") << false << true;
    QTest::newRow("another card at the same folder, a real device")
        << vfat << Disk + Vfat("61", "8:33", "/dev/sdc1") << false << false;
    QTest::newRow("the real card pulled: a bare folder of the disk")
        << vfat << Disk << false << false;
    QTest::newRow("a card of the kernel's vfat where the FUSE card was")
        << fuse << vfat << false << false;
    QTest::newRow("another FUSE file system at the folder")
        << fuse << Disk + "52 1 0:62 / CARD rw - fuse.sshfs me@host:/card rw,user_id=0\n"
        << false << false;
    QTest::newRow("a tmpfs mounted over the card")
        << fuse << fuse + "53 50 0:63 / CARD rw - tmpfs tmpfs rw\n"
        << false << false;
    QTest::newRow("a folder of the card mounted in its place")
        << fuse << Disk + "54 1 0:64 /menus CARD rw - fuse.fusefat fusefat rw,user_id=0\n"
        << false << false;
}

void TestFileSystemId::tellsWhetherTheFolderIsStillOnIt()
{
    QFETCH(QByteArray, then);
    QFETCH(QByteArray, now);
    QFETCH(bool, folderGone);
    QFETCH(bool, same);

    const QString folder = Card + QStringLiteral("/menus");
    const std::optional<TFileSystemId> held = TFileSystemId::OfFolder(folder, Table(then));
    QVERIFY(held.has_value());
    QCOMPARE(held->MountPoint(), Card);
    if (folderGone)
        QVERIFY(QDir(folder).removeRecursively());

    QCOMPARE(held->HoldsFolder(folder, Table(now)), same);
    const std::optional<TFileSystemId> found = TFileSystemId::OfFolder(folder, Table(now));
    QCOMPARE(found.has_value() && found->IsSameAs(*held), same);
    if (found)
        QCOMPARE(held->IsSameAs(*found), found->IsSameAs(*held));
}

void TestFileSystemId::knowsACardAndItsLabel_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QByteArray>("deviceHolds"); // what the type probe finds on a fuseblk device
    QTest::addColumn<bool>("fat");
    QTest::addColumn<QString>("label");

    QTest::newRow("vfat with a label")
        << Disk + Vfat("60", "8:17", "/dev/sdb1") << QByteArray() << true << "GPCARD";
    QTest::newRow("FAT through FUSE")
        << Disk + Fuse("50", "0:60") << QByteArray() << true << "GPCARD";
    QTest::newRow("fuseblk holding exFAT")
        << Disk + "55 1 8:17 / CARD rw - fuseblk /dev/sdb1 rw,user_id=0\n"
        << QByteArray("exfat") << true << "GPCARD";
    QTest::newRow("fuseblk holding NTFS")
        << Disk + "55 1 8:17 / CARD rw - fuseblk /dev/sdb1 rw,user_id=0\n"
        << QByteArray("ntfs") << false << "";
    QTest::newRow("the disk itself") << Disk << QByteArray() << false << "";
}

// The label is asked for only where the file system is a card's, and kept without the padding
// that FAT gives it.
void TestFileSystemId::knowsACardAndItsLabel()
{
    QFETCH(QByteArray, table);
    QFETCH(QByteArray, deviceHolds);
    QFETCH(bool, fat);
    QFETCH(QString, label);

    const auto typeProbe = [&](const QByteArray &, const QByteArray &) { return deviceHolds; };
    const auto labelProbe = [](const QByteArray &, const QByteArray &) {
        return QByteArray("GPCARD     ");
    };
    const std::optional<TFileSystemId> id = TFileSystemId::OfFolder(
        Card + QStringLiteral("/menus"), Table(table), typeProbe, labelProbe);
    QVERIFY(id.has_value());
    QCOMPARE(id->IsFat(), fat);
    QCOMPARE(id->Label(), label);
    QCOMPARE(id->MountPoint(), table == Disk ? QStringLiteral("/") : Card);
}

void TestFileSystemId::findsNothingForAFolderThatIsNotThere()
{
    const QByteArray table = Table(Disk + Fuse("50", "0:60"));
    QVERIFY(!TFileSystemId::OfFolder(Card + QStringLiteral("/missing"), table));
    QVERIFY(!TFileSystemId::OfFolder(QString(), table));
    // A table that holds no mount for the folder (one that could not be read is empty).
    QVERIFY(!TFileSystemId::OfFolder(Card, QByteArray()));
    // The same folder through a link is the same folder.
    const QString link = Dir->filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(Card, link));
    const std::optional<TFileSystemId> viaLink = TFileSystemId::OfFolder(link, table);
    QVERIFY(viaLink.has_value());
    QCOMPARE(viaLink->MountPoint(), Card);
}

QTEST_GUILESS_MAIN(TestFileSystemId)
#include "tst_filesystemid.moc"
