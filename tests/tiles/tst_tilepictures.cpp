// The pictures compiled into the program: each one is read as the BMP that it is, without
// loading any of the installed image plugins, and each call gives a picture of its own.

#include "ComposeTile.h"
#include "TilePictures.h"

#include <QFile>
#include <QtTest>
#include <cstring>

namespace {

// The image format plugins mapped into this process, by file name.
QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("?")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int at = line.indexOf("/imageformats/");
        if (at >= 0 && !plugins.contains(QString::fromLocal8Bit(line.mid(at))))
            plugins << QString::fromLocal8Bit(line.mid(at));
    }
    return plugins;
}

} // namespace

class TestTilePictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesAreReadWithoutImagePlugins();
    void eachCallGivesAPictureOfItsOwn_data();
    void eachCallGivesAPictureOfItsOwn();
};

void TestTilePictures::initTestCase()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("this system does not show a process's mapped files");
    QCOMPARE(LoadedImagePlugins(), QStringList());
}

void TestTilePictures::picturesAreReadWithoutImagePlugins()
{
    QCOMPARE(LoadBlankTile().size(), QSize(TileSize, TileSize));
    QCOMPARE(LoadBlankTile(2).size(), QSize(TileSize, TileSize) * 2);
    for (TSlotKind kind : {skFxe, skBin, skMenu, skEuroFw, skPacrom, skYafl, skExplorer}) {
        QCOMPARE(LoadKindIcon(kind).size(), QSize(IconSize, IconSize));
        QCOMPARE(LoadKindIcon(kind, 2).size(), QSize(IconSize, IconSize) * 2);
    }
    QCOMPARE(LoadedImagePlugins(), QStringList());
}

void TestTilePictures::eachCallGivesAPictureOfItsOwn_data()
{
    QTest::addColumn<int>("kind"); // -1: the blank tile
    QTest::newRow("blank tile") << -1;
    QTest::newRow("FXE icon") << int(skFxe);
    QTest::newRow("Explorer icon") << int(skExplorer);
}

// Drawing into one picture leaves the next call's picture as it was.
void TestTilePictures::eachCallGivesAPictureOfItsOwn()
{
    QFETCH(int, kind);
    const auto load = [kind] { return kind < 0 ? LoadBlankTile() : LoadKindIcon(TSlotKind(kind)); };
    QImage first = load();
    const QImage untouched = first.copy();
    std::memset(first.bits(), 0x5A, size_t(first.sizeInBytes()));
    const QImage second = load();
    QCOMPARE(second, untouched);
    QVERIFY(second != first);
}

QTEST_MAIN(TestTilePictures)
#include "tst_tilepictures.moc"
