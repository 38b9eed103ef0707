// The room on a file system as a save weighs it: a new file takes whole blocks, at least one, and
// what is free is told in a way a person reads.

#include "FreeSpace.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <sys/statvfs.h>

class TestFreeSpace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void weighsWholeBlocks_data();
    void weighsWholeBlocks();
    void sizesReadAsAPersonReadsThem_data();
    void sizesReadAsAPersonReadsThem();
    void findsTheRoomOfARealFolder();
    void aDiskIsNoCard();
};

// Sizes are written in the locale's way; the expectations here are in the C locale's.
void TestFreeSpace::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestFreeSpace::weighsWholeBlocks_data()
{
    QTest::addColumn<quint64>("freeBytes");
    QTest::addColumn<quint64>("blockSize");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("lacksRoom");

    QTest::newRow("nothing free") << quint64(0) << quint64(4096) << qint64(372) << true;
    QTest::newRow("one block free") << quint64(4096) << quint64(4096) << qint64(372) << false;
    QTest::newRow("an empty file still takes a block")
        << quint64(0) << quint64(512) << qint64(0) << true;
    QTest::newRow("the file needs a second small block")
        << quint64(256) << quint64(256) << qint64(372) << true;
    QTest::newRow("two small blocks free") << quint64(512) << quint64(256) << qint64(372) << false;
    QTest::newRow("exactly the file's size in blocks")
        << quint64(372) << quint64(1) << qint64(372) << false;
    QTest::newRow("a byte short") << quint64(371) << quint64(1) << qint64(372) << true;
    QTest::newRow("a file system that hands out no blocks")
        << quint64(0) << quint64(0) << qint64(372) << false;
}

void TestFreeSpace::weighsWholeBlocks()
{
    QFETCH(quint64, freeBytes);
    QFETCH(quint64, blockSize);
    QFETCH(qint64, size);
    QFETCH(bool, lacksRoom);
    QCOMPARE(LacksRoomFor(TFreeSpace{freeBytes, blockSize}, size), lacksRoom);
}

void TestFreeSpace::sizesReadAsAPersonReadsThem_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("shown");

    QTest::newRow("none") << quint64(0) << "0 bytes";
    QTest::newRow("a menu's size") << quint64(372) << "372 bytes";
    QTest::newRow("just under a KiB") << quint64(1023) << "1023 bytes";
    QTest::newRow("one KiB") << quint64(1024) << "1.0 KiB";
    QTest::newRow("a cluster and a half") << quint64(6144) << "6.0 KiB";
    QTest::newRow("megabytes") << quint64(3355443) << "3.2 MiB";
    QTest::newRow("gigabytes") << quint64(5) * 1024 * 1024 * 1024 << "5.0 GiB";
}

void TestFreeSpace::sizesReadAsAPersonReadsThem()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, shown);
    QCOMPARE(ReadableSize(bytes), shown);
}

// The figures are statvfs's own: free blocks for this user times the block size.
void TestFreeSpace::findsTheRoomOfARealFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    struct statvfs info
    {
    };
    QCOMPARE(::statvfs(folder.constData(), &info), 0);
    const std::optional<TFreeSpace> space = FreeSpaceIn(folder);
    QVERIFY(space.has_value());
    QCOMPARE(space->BlockSize, quint64(info.f_frsize));
    QVERIFY(space->Bytes % space->BlockSize == 0);
    QVERIFY(!FreeSpaceIn(folder + "/missing"));
}

// The test's folder is on no memory card, so a full one there is a full disk.
void TestFreeSpace::aDiskIsNoCard()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    QCOMPARE(FullDescription(QStringLiteral("No room"), folder, TFreeSpace{512, 512}),
             QStringLiteral("No room: the disk is full; 512 bytes free"));
    QCOMPARE(FullDescription(QStringLiteral("No room"), folder, std::nullopt),
             QStringLiteral("No room: the disk is full"));
}

QTEST_GUILESS_MAIN(TestFreeSpace)
#include "tst_freespace.moc"
