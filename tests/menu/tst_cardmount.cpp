#include "CardMount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    "49 22 8:113 / /mnt/broken rw - \n";

} // namespace

class TestCardMount : public QObject
{
    Q_OBJECT

private slots:
    void findsTheFatRootHoldingAFile_data();
    void findsTheFatRootHoldingAFile();
    void findsNoCardForAFileElsewhere();
};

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
}

void TestCardMount::findsTheFatRootHoldingAFile()
{
    QFETCH(QString, path);
    QFETCH(QString, root);

    QCOMPARE(FatMountRoot(path, MountTable), root);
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
