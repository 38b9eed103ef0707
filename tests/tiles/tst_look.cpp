// The two looks of a tile drawn over a coloured background: opaque shows the white corners,
// see-through shows the background there and the whole bubble with its icon.

#include "ComposeTile.h"
#include "PixelAccess.h"
#include "TileLook.h"
#include "TilePictures.h"

#include <QPainter>
#include <QtTest>

namespace {

const QRgb Background = qRgb(0xD4, 0xD0, 0xC8);

QImage DrawOverBackground(const QImage &picture)
{
    QImage screen(picture.size(), QImage::Format_RGB32);
    screen.fill(Background);
    QPainter painter(&screen);
    painter.drawImage(0, 0, picture);
    return screen;
}

} // namespace

class TestTileLook : public QObject
{
    Q_OBJECT

private slots:
    void looksOfComposedTiles_data();
    void looksOfComposedTiles();
    void keyIsTheBottomLeftColourNotWhite();
};

void TestTileLook::looksOfComposedTiles_data()
{
    QTest::addColumn<int>("kind");
    for (int k = skNothing; k <= skExplorer; ++k)
        QTest::addRow("kind %d", k) << k;
}

void TestTileLook::looksOfComposedTiles()
{
    QFETCH(int, kind);
    const QImage blank = LoadBlankTile();
    QImage tile = LoadBlankTile();
    ComposeTile(tile, blank, LoadKindIcon(TSlotKind(kind)));

    const QImage opaque = DrawOverBackground(tile);
    const QImage clear = DrawOverBackground(SeeThroughLook(tile));
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const QRgb own = tile.pixel(x, y) | 0xFF000000u;
            QCOMPARE(opaque.pixel(x, y), own);
            const QRgb expected = ReadPixel(tile, x, y) == clWhite ? Background : own;
            QCOMPARE(clear.pixel(x, y), expected);
        }
    }
    for (QPoint corner : {QPoint(0, 0), QPoint(53, 0), QPoint(0, 53), QPoint(53, 53)}) {
        QCOMPARE(opaque.pixel(corner), qRgb(255, 255, 255));
        QCOMPARE(clear.pixel(corner), Background);
    }
    // The middle of the bubble and the icon area are drawn in both looks.
    QCOMPARE(clear.pixel(26, 26), opaque.pixel(26, 26));
}

// The see-through colour is whatever the bottom-left pixel holds, and only exactly that colour.
void TestTileLook::keyIsTheBottomLeftColourNotWhite()
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    picture.setPixel(1, 1, qRgb(255, 255, 255));
    picture.setPixel(2, 1, qRgb(10, 200, 31));
    const QImage look = SeeThroughLook(picture);
    QCOMPARE(qAlpha(look.pixel(0, 2)), 0);
    QCOMPARE(qAlpha(look.pixel(3, 0)), 0);
    QCOMPARE(qAlpha(look.pixel(1, 1)), 255); // white is ordinary here
    QCOMPARE(qAlpha(look.pixel(2, 1)), 255); // one step off the key is drawn
}

QTEST_GUILESS_MAIN(TestTileLook)
#include "tst_look.moc"
