// Composition of a slot's tile from the blank tile and a kind's icon, on small hand-made
// pictures whose every pixel is known, and on the real pictures of the program.

#include "ComposeTile.h"
#include "PixelAccess.h"
#include "TilePictures.h"

#include <QtTest>

namespace {

constexpr QRgb White = 0xFFFFFFFF;

// A blank tile like the real one: white outside a disc, a non-white gradient inside.
QImage MakeBlank()
{
    QImage blank(TileSize, TileSize, QImage::Format_RGB32);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const int dx = 2 * x - 53, dy = 2 * y - 53;
            const bool inside = dx * dx + dy * dy <= 54 * 54;
            blank.setPixel(x, y, inside ? qRgb(200 + x % 40, 210, 190 + y % 50) : White);
        }
    }
    return blank;
}

// A tile full of a colour that appears nowhere else, to show that composing overwrites it all.
QImage MakeDirtyTile(int scale = 1)
{
    QImage tile(TileSize * scale, TileSize * scale, QImage::Format_RGB32);
    tile.fill(qRgb(1, 2, 3));
    return tile;
}

// An 8-bit icon whose colour table holds white twice (entries 1 and 2) and a near-white (3).
QImage MakeIndexedIcon(int scale = 1)
{
    QImage icon(IconSize * scale, IconSize * scale, QImage::Format_Indexed8);
    icon.setColorCount(4);
    icon.setColor(0, qRgb(10, 20, 30));
    icon.setColor(1, White);
    icon.setColor(2, White);
    icon.setColor(3, qRgb(248, 248, 248));
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x)
            icon.setPixel(x, y, (x + y) % 4);
    }
    return icon;
}

// A blank tile at scale 2: white outside, a pattern of non-white colours inside, every pixel
// different from its neighbours so that any misplaced copy shows.
QImage MakeBlank2x()
{
    QImage blank(2 * TileSize, 2 * TileSize, QImage::Format_RGB32);
    for (int y = 0; y < blank.height(); ++y) {
        for (int x = 0; x < blank.width(); ++x) {
            const int dx = 2 * x - 107, dy = 2 * y - 107;
            const bool inside = dx * dx + dy * dy <= 108 * 108;
            blank.setPixel(x, y, inside ? qRgb(100 + x, 90 + y, 7 * x % 200) : White);
        }
    }
    return blank;
}

// How many 2x2 blocks of a picture at scale 2 are not of one colour. A picture enlarged from
// scale 1 by repeating each pixel has none.
int MixedBlocks(const QImage &twice)
{
    int mixed = 0;
    for (int y = 0; y < twice.height(); y += 2) {
        for (int x = 0; x < twice.width(); x += 2) {
            const TColor c = ReadPixel(twice, x, y);
            mixed += ReadPixel(twice, x + 1, y) != c || ReadPixel(twice, x, y + 1) != c ||
                     ReadPixel(twice, x + 1, y + 1) != c;
        }
    }
    return mixed;
}

bool SamePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (ReadPixel(a, x, y) != ReadPixel(b, x, y))
                return false;
        }
    }
    return true;
}

} // namespace

class TestComposeTile : public QObject
{
    Q_OBJECT

private slots:
    void pixelAccessReadsTheColourOfTheEntry();
    void pixelAccessWritesExactly();
    void nothingGivesTheBlankTileWhateverTheTileHeld();
    void iconLandsAtColumn11Row10WithWhiteLeftOut();
    void composingTwiceEqualsOnce();
    void laterKindLeavesNoTraceOfEarlierIcon();
    void masterNeverChanges();
    void realPicturesKeepWhiteOnlyOutsideTheBubble_data();
    void realPicturesKeepWhiteOnlyOutsideTheBubble();
    void atScale2IconLandsAt22_20WithWhiteLeftOut();
    void atScale2TileIsDrawnAnewNotDoubled_data();
    void atScale2TileIsDrawnAnewNotDoubled();
};

void TestComposeTile::pixelAccessReadsTheColourOfTheEntry()
{
    const QImage icon = MakeIndexedIcon();
    QCOMPARE(ReadPixel(icon, 0, 0), RgbToColor(10, 20, 30));
    QCOMPARE(ReadPixel(icon, 1, 0), clWhite); // entry 1
    QCOMPARE(ReadPixel(icon, 2, 0), clWhite); // entry 2, the same colour
    QCOMPARE(ReadPixel(icon, 3, 0), TColor(0xF8F8F8));
    // Red is the low byte.
    QImage one(1, 1, QImage::Format_RGB32);
    one.setPixel(0, 0, qRgb(0x12, 0x34, 0x56));
    QCOMPARE(ReadPixel(one, 0, 0), TColor(0x563412));
}

void TestComposeTile::pixelAccessWritesExactly()
{
    QImage tile = MakeDirtyTile();
    for (TColor c :
         {TColor(0x000000), TColor(0xFEFFFF), TColor(0xF8F8F7), clWhite, TColor(0x563412)}) {
        WritePixel(tile, 5, 7, c);
        QCOMPARE(ReadPixel(tile, 5, 7), c);
    }
    QCOMPARE(tile.pixel(5, 7), qRgb(0x12, 0x34, 0x56));
}

void TestComposeTile::nothingGivesTheBlankTileWhateverTheTileHeld()
{
    const QImage blank = MakeBlank();
    QImage tile = MakeDirtyTile();
    ComposeTile(tile, blank, MakeIndexedIcon());
    ComposeTile(tile, blank, QImage());
    QVERIFY(SamePixels(tile, blank));
}

void TestComposeTile::iconLandsAtColumn11Row10WithWhiteLeftOut()
{
    const QImage blank = MakeBlank();
    const QImage icon = MakeIndexedIcon();
    QImage tile = MakeDirtyTile();
    ComposeTile(tile, blank, icon);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const bool inIcon = x >= 11 && x <= 42 && y >= 10 && y <= 41;
            const TColor iconColour = inIcon ? ReadPixel(icon, x - 11, y - 10) : clWhite;
            const TColor expected = iconColour != clWhite ? iconColour : ReadPixel(blank, x, y);
            if (ReadPixel(tile, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ReadPixel(tile, x, y), 6, 16)
                                     .arg(expected, 6, 16)));
        }
    }
    // Spot checks written out: icon (0,0) is entry 0; icon (1,0) white shows the bubble; the
    // near-white entry at icon (3,0) is stamped.
    QCOMPARE(ReadPixel(tile, 11, 10), RgbToColor(10, 20, 30));
    QCOMPARE(ReadPixel(tile, 12, 10), ReadPixel(blank, 12, 10));
    QCOMPARE(ReadPixel(tile, 14, 10), TColor(0xF8F8F8));
    QCOMPARE(ReadPixel(tile, 42, 41), ReadPixel(icon, 31, 31) == clWhite ? ReadPixel(blank, 42, 41)
                                                                         : ReadPixel(icon, 31, 31));
    QCOMPARE(ReadPixel(tile, 0, 53), clWhite);
}

void TestComposeTile::composingTwiceEqualsOnce()
{
    const QImage blank = MakeBlank();
    QImage once = MakeDirtyTile();
    ComposeTile(once, blank, MakeIndexedIcon());
    QImage twice = once;
    ComposeTile(twice, blank, MakeIndexedIcon());
    QVERIFY(SamePixels(once, twice));
}

void TestComposeTile::laterKindLeavesNoTraceOfEarlierIcon()
{
    const QImage blank = LoadBlankTile();
    QImage tile = LoadBlankTile();
    ComposeTile(tile, blank, LoadKindIcon(skFxe));
    ComposeTile(tile, blank, LoadKindIcon(skYafl));
    QImage fresh = LoadBlankTile();
    ComposeTile(fresh, blank, LoadKindIcon(skYafl));
    QVERIFY(SamePixels(tile, fresh));
    // The FXE square's light background is nowhere in the Yafl tile's icon area.
    const TColor fxeBackground = RgbToColor(248, 248, 248);
    for (int y = 10; y <= 41; ++y) {
        for (int x = 11; x <= 42; ++x)
            QVERIFY(ReadPixel(tile, x, y) != fxeBackground ||
                    ReadPixel(blank, x, y) == fxeBackground);
    }
}

void TestComposeTile::masterNeverChanges()
{
    const QImage original = LoadBlankTile();
    QImage master = LoadBlankTile();
    QImage tile = LoadBlankTile();
    for (int k = skNothing; k <= skExplorer; ++k)
        ComposeTile(tile, master, LoadKindIcon(TSlotKind(k)));
    QVERIFY(SamePixels(master, original));
    ComposeTile(tile, master, QImage());
    QVERIFY(SamePixels(tile, original));
}

void TestComposeTile::realPicturesKeepWhiteOnlyOutsideTheBubble_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        for (int k = skNothing; k <= skExplorer; ++k)
            QTest::addRow("kind %d at scale %d", k, scale) << k << scale;
    }
}

// What the see-through look relies on: exact white in a composed tile is exactly the blank
// tile's white, so the bottom-left pixel stays white and nothing inside the bubble turns clear.
void TestComposeTile::realPicturesKeepWhiteOnlyOutsideTheBubble()
{
    QFETCH(int, kind);
    QFETCH(int, scale);
    const QImage blank = LoadBlankTile(scale);
    const QImage icon = LoadKindIcon(TSlotKind(kind), scale);
    QImage tile = MakeDirtyTile(scale);
    ComposeTile(tile, blank, icon, scale);
    QCOMPARE(tile.size(), QSize(TileSize, TileSize) * scale);
    QCOMPARE(ReadPixel(tile, 0, tile.height() - 1), clWhite);
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x)
            QCOMPARE(ReadPixel(tile, x, y) == clWhite, ReadPixel(blank, x, y) == clWhite);
    }
    // Every non-white icon pixel is stamped, however light.
    for (int y = 0; !icon.isNull() && y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const TColor c = ReadPixel(icon, x, y);
            if (c != clWhite)
                QCOMPARE(ReadPixel(tile, x + 11 * scale, y + 10 * scale), c);
        }
    }
}

void TestComposeTile::atScale2IconLandsAt22_20WithWhiteLeftOut()
{
    const QImage blank = MakeBlank2x();
    const QImage icon = MakeIndexedIcon(2);
    QImage tile = MakeDirtyTile(2);
    ComposeTile(tile, blank, icon, 2);
    for (int y = 0; y < 108; ++y) {
        for (int x = 0; x < 108; ++x) {
            const bool inIcon = x >= 22 && x <= 85 && y >= 20 && y <= 83;
            const TColor iconColour = inIcon ? ReadPixel(icon, x - 22, y - 20) : clWhite;
            const TColor expected = iconColour != clWhite ? iconColour : ReadPixel(blank, x, y);
            if (ReadPixel(tile, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ReadPixel(tile, x, y), 6, 16)
                                     .arg(expected, 6, 16)));
        }
    }
    // Written out: icon (0,0) is entry 0 at (22,20); icon (1,0) white shows the blank tile; the
    // near-white entry at icon (3,0) is stamped; just outside the icon the blank tile shows.
    QCOMPARE(ReadPixel(tile, 22, 20), RgbToColor(10, 20, 30));
    QCOMPARE(ReadPixel(tile, 23, 20), RgbToColor(100 + 23, 90 + 20, 7 * 23 % 200));
    QCOMPARE(ReadPixel(tile, 25, 20), TColor(0xF8F8F8));
    QCOMPARE(ReadPixel(tile, 21, 20), RgbToColor(100 + 21, 90 + 20, 7 * 21 % 200));
    QCOMPARE(ReadPixel(tile, 86, 84), RgbToColor(100 + 86, 90 + 84, 7 * 86 % 200));
    QCOMPARE(ReadPixel(tile, 0, 107), clWhite);
}

void TestComposeTile::atScale2TileIsDrawnAnewNotDoubled_data()
{
    QTest::addColumn<int>("kind");
    for (int k = skNothing; k <= skExplorer; ++k)
        QTest::addRow("kind %d", k) << k;
}

// The tile of a screen with twice the pixel density is composed from the pictures drawn at that
// resolution, not enlarged from the tile of scale 1: its rim and icon edges step finely.
void TestComposeTile::atScale2TileIsDrawnAnewNotDoubled()
{
    QFETCH(int, kind);
    QImage single = MakeDirtyTile();
    ComposeTile(single, LoadBlankTile(), LoadKindIcon(TSlotKind(kind)));
    QImage twice = MakeDirtyTile(2);
    ComposeTile(twice, LoadBlankTile(2), LoadKindIcon(TSlotKind(kind), 2), 2);

    QImage doubled = single.scaled(single.size() * 2);
    QCOMPARE(MixedBlocks(doubled), 0); // the measure sees an enlargement for what it is
    QVERIFY(!SamePixels(twice, doubled));
    const int blocks = TileSize * TileSize;
    QVERIFY2(
        MixedBlocks(twice) * 10 > blocks,
        qPrintable(QStringLiteral("%1 of %2 blocks mixed").arg(MixedBlocks(twice)).arg(blocks)));
}

QTEST_GUILESS_MAIN(TestComposeTile)
#include "tst_compose.moc"
