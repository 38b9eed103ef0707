// The committed pictures: how they are stored (read from the header bytes),
// the white rules that the tile composition and the see-through look rely on,
// and that the compiled-in resources hold the same pictures.

#include "PictureNames.h"
#include "SlotKind.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QSet>
#include <QTest>
#include <QtEndian>

namespace {

constexpr QRgb White = 0xFFFFFF;

QString sourcePath(const QString &name)
{
    return QString(ZIR_ASSETS_DIR "/") + name;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint32 u32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 u16(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

QRgb rgbAt(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

QImage loadSource(const QString &name)
{
    QImage image(sourcePath(name));
    if (image.isNull())
        qFatal("cannot load %s", qPrintable(sourcePath(name)));
    return image;
}

// The exact-white pixels reachable from the border through exact-white pixels.
QSet<QPoint> borderWhite(const QImage &image)
{
    QSet<QPoint> seen;
    QList<QPoint> todo;
    for (int x = 0; x < image.width(); ++x)
        todo << QPoint(x, 0) << QPoint(x, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
        todo << QPoint(0, y) << QPoint(image.width() - 1, y);
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (!image.rect().contains(p) || seen.contains(p) || rgbAt(image, p.x(), p.y()) != White)
            continue;
        seen.insert(p);
        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    return seen;
}

int countWhite(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += rgbAt(image, x, y) == White;
    return count;
}

void expectWhiteCorners(const QImage &image)
{
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    QCOMPARE(rgbAt(image, 0, 0), White);
    QCOMPARE(rgbAt(image, r, 0), White);
    QCOMPARE(rgbAt(image, r, b), White);
    QCOMPARE(rgbAt(image, 0, b), White);
}

// The colour-table index of pixel (x, y), read from the 8-bit file's bytes.
int storedIndex(const QByteArray &bmp, int x, int y)
{
    const int width = int(u32(bmp, 18));
    const int height = int(u32(bmp, 22));
    const int stride = (width + 3) / 4 * 4;
    return uchar(bmp[int(u32(bmp, 10)) + (height - 1 - y) * stride + x]);
}

QList<QRgb> storedColourTable(const QByteArray &bmp, int entries)
{
    QList<QRgb> table;
    for (int i = 0; i < entries; ++i) {
        const int at = 54 + 4 * i;
        table << qRgb(uchar(bmp[at + 2]), uchar(bmp[at + 1]), uchar(bmp[at]));
    }
    return table;
}

// The file of a window picture at scale 1 or 2.
QString atScale(const QString &base, int scale)
{
    return TPictureNames::File(base, scale);
}

// The files compiled into the program: the window's pictures, the main icon, and the window's
// pictures again at twice the resolution.
QStringList allNames()
{
    QStringList names;
    for (int scale : TPictureNames::Scales) {
        for (const QString &base : TPictureNames::WindowPictures())
            names << atScale(base, scale);
        if (scale == 1)
            names << QStringLiteral("MainIcon.ico");
    }
    return names;
}

// One row per scale, for the tests that hold at both.
void addScales(const char *base)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2})
        QTest::newRow(qPrintable(atScale(base, scale))) << atScale(base, scale) << scale;
}

} // namespace

class TestAssetPictures : public QObject
{
    Q_OBJECT

private slots:
    void bmpHeaders_data();
    void bmpHeaders();
    void resourcesHoldTheFiles_data();
    void resourcesHoldTheFiles();
    void resourcesAreTheNamedPictures();

    void blankTileShape_data();
    void blankTileShape();
    void blankTileLightest_data();
    void blankTileLightest();
    void blankTileRimIsShadedGrey_data();
    void blankTileRimIsShadedGrey();
    void doubleScaleIsDrawnAnew_data();
    void doubleScaleIsDrawnAnew();

    void iconsWithoutWhite_data();
    void iconsWithoutWhite();
    void menuIconUsesTwoWhiteEntries_data();
    void menuIconUsesTwoWhiteEntries();
    void euroFwTrail_data();
    void euroFwTrail();
    void enclosedWhite_data();
    void enclosedWhite();
    void yaflIsBlackOnWhite_data();
    void yaflIsBlackOnWhite();

    void mainIconBytes();

    void desktopIcons_data();
    void desktopIcons();
    void desktopIconsAreDrawnAtEachSize_data();
    void desktopIconsAreDrawnAtEachSize();
};

void TestAssetPictures::bmpHeaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("tableEntries");
    QTest::addColumn<int>("rowBytes");

    QTest::newRow("BlankTile") << "BlankTile.bmp" << 54 << 54 << 24 << 0 << 164;
    QTest::newRow("KindFxe") << "KindFxe.bmp" << 32 << 32 << 24 << 0 << 96;
    QTest::newRow("KindBin") << "KindBin.bmp" << 32 << 32 << 24 << 0 << 96;
    QTest::newRow("KindMenu") << "KindMenu.bmp" << 32 << 32 << 8 << 256 << 32;
    QTest::newRow("KindEuroFw") << "KindEuroFw.bmp" << 32 << 32 << 8 << 256 << 32;
    QTest::newRow("KindPacrom") << "KindPacrom.bmp" << 32 << 32 << 8 << 256 << 32;
    QTest::newRow("KindYafl") << "KindYafl.bmp" << 32 << 32 << 1 << 2 << 4;
    QTest::newRow("KindExplorer") << "KindExplorer.bmp" << 32 << 32 << 8 << 256 << 32;

    // Twice the resolution, stored in the same forms.
    QTest::newRow("BlankTile@2x") << "BlankTile@2x.bmp" << 108 << 108 << 24 << 0 << 324;
    QTest::newRow("KindFxe@2x") << "KindFxe@2x.bmp" << 64 << 64 << 24 << 0 << 192;
    QTest::newRow("KindBin@2x") << "KindBin@2x.bmp" << 64 << 64 << 24 << 0 << 192;
    QTest::newRow("KindMenu@2x") << "KindMenu@2x.bmp" << 64 << 64 << 8 << 256 << 64;
    QTest::newRow("KindEuroFw@2x") << "KindEuroFw@2x.bmp" << 64 << 64 << 8 << 256 << 64;
    QTest::newRow("KindPacrom@2x") << "KindPacrom@2x.bmp" << 64 << 64 << 8 << 256 << 64;
    QTest::newRow("KindYafl@2x") << "KindYafl@2x.bmp" << 64 << 64 << 1 << 2 << 8;
    QTest::newRow("KindExplorer@2x") << "KindExplorer@2x.bmp" << 64 << 64 << 8 << 256 << 64;
}

void TestAssetPictures::bmpHeaders()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);
    QFETCH(int, tableEntries);
    QFETCH(int, rowBytes);

    const QByteArray bmp = readBytes(sourcePath(name));
    const int pixelOffset = 14 + 40 + 4 * tableEntries;
    QCOMPARE(bmp.size(), pixelOffset + rowBytes * height);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(u32(bmp, 2), quint32(bmp.size()));
    QCOMPARE(u32(bmp, 10), quint32(pixelOffset));
    QCOMPARE(u32(bmp, 14), 40u); // BITMAPINFOHEADER
    QCOMPARE(qint32(u32(bmp, 18)), width);
    QCOMPARE(qint32(u32(bmp, 22)), height); // positive: bottom-up
    QCOMPARE(u16(bmp, 26), quint16(1));     // planes
    QCOMPARE(u16(bmp, 28), quint16(bits));
    QCOMPARE(u32(bmp, 30), 0u); // BI_RGB
    // A colour-used count of 0 means a full table for the depth.
    const quint32 used = u32(bmp, 46);
    QCOMPARE(used == 0 && bits <= 8 ? 1 << bits : int(used), tableEntries);

    const QImage image = loadSource(name);
    QCOMPARE(image.size(), QSize(width, height));
}

void TestAssetPictures::resourcesHoldTheFiles_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : allNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestAssetPictures::resourcesHoldTheFiles()
{
    QFETCH(QString, name);
    const QByteArray stored = readBytes(sourcePath(name));
    QVERIFY(!stored.isEmpty());
    QCOMPARE(readBytes(":/pictures/" + name), stored);

    const QImage fromFile = loadSource(name);
    const QImage fromResource(":/pictures/" + name);
    QVERIFY2(!fromResource.isNull(), qPrintable(name));
    QCOMPARE(fromResource.size(), fromFile.size());
    for (int y = 0; y < fromFile.height(); ++y)
        for (int x = 0; x < fromFile.width(); ++x)
            QCOMPARE(rgbAt(fromResource, x, y), rgbAt(fromFile, x, y));
}

// The build compiles in what the drawing program wrote: each picture that the program reads
// by name is there, at both scales, and nothing else is.
void TestAssetPictures::resourcesAreTheNamedPictures()
{
    QStringList compiled = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    compiled.sort();
    QStringList named = allNames();
    named.sort();
    QCOMPARE(compiled, named);
    QCOMPARE(named.size(), 2 * SlotKindCount + 1);
}

void TestAssetPictures::blankTileShape_data()
{
    addScales("BlankTile");
}

void TestAssetPictures::blankTileShape()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage tile = loadSource(name);
    const int last = 54 * scale - 1;
    const int middle = 27 * scale - 1;
    expectWhiteCorners(tile);
    QCOMPARE(rgbAt(tile, 0, last), White);

    // No white inside the bubble: every white pixel reaches the border.
    QCOMPARE(int(borderWhite(tile).size()), countWhite(tile));
    QVERIFY(countWhite(tile) > 0);

    // The bubble touches all four sides, at their middles.
    QVERIFY(rgbAt(tile, middle, 0) != White);
    QVERIFY(rgbAt(tile, middle, last) != White);
    QVERIFY(rgbAt(tile, 0, middle) != White);
    QVERIFY(rgbAt(tile, last, middle) != White);

    // Where the icon goes: 32 pixels square at (11, 10), at each scale.
    for (int y = 10 * scale; y < 42 * scale; ++y)
        for (int x = 11 * scale; x < 43 * scale; ++x)
            QVERIFY2(rgbAt(tile, x, y) != White,
                     qPrintable(QString("white at %1,%2").arg(x).arg(y)));
}

void TestAssetPictures::blankTileLightest_data()
{
    addScales("BlankTile");
}

void TestAssetPictures::blankTileLightest()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage tile = loadSource(name);
    int lightestSum = -1;
    QSet<QRgb> lightest;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb c = rgbAt(tile, x, y);
            if (c == White)
                continue;
            const int sum = qRed(c) + qGreen(c) + qBlue(c);
            if (sum > lightestSum) {
                lightestSum = sum;
                lightest.clear();
            }
            if (sum == lightestSum)
                lightest.insert(c);
        }
    QCOMPARE(lightest.size(), 1);
    QCOMPARE(*lightest.begin(), QRgb(0xF7FFF7)); // (247,255,247)

    // Light colours: the icon area, the bubble's middle, is light on average.
    qint64 sum = 0;
    const int area = 32 * 32 * scale * scale;
    for (int y = 10 * scale; y < 42 * scale; ++y)
        for (int x = 11 * scale; x < 43 * scale; ++x)
            sum += qGray(tile.pixel(x, y));
    QVERIFY2(sum / area >= 200, qPrintable(QString::number(sum / area)));
}

void TestAssetPictures::blankTileRimIsShadedGrey_data()
{
    addScales("BlankTile");
}

void TestAssetPictures::blankTileRimIsShadedGrey()
{
    // The bubble's outermost pixels (next to the white outside) are grey, never
    // near-white (which would show as a halo on the window), and darker at the
    // bottom right than at the top left.
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage tile = loadSource(name);
    int topLeft = 0, bottomRight = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const QRgb c = rgbAt(tile, x, y);
            bool edge = false;
            for (QPoint n :
                 {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1), QPoint(x, y - 1)})
                edge |= tile.rect().contains(n) && rgbAt(tile, n.x(), n.y()) == White;
            if (c == White || !edge)
                continue;
            const int spread =
                std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)});
            QVERIFY2(spread <= 24, qPrintable(QString("not grey at %1,%2").arg(x).arg(y)));
            QVERIFY2(qGray(c) <= 200, qPrintable(QString("too light at %1,%2").arg(x).arg(y)));
            if (x + y < 40 * scale)
                topLeft = std::max(topLeft, qGray(c));
            if (x + y > 66 * scale)
                bottomRight = std::max(bottomRight, qGray(c));
        }
    QVERIFY2(bottomRight + 20 < topLeft,
             qPrintable(QString("%1 vs %2").arg(bottomRight).arg(topLeft)));
}

void TestAssetPictures::iconsWithoutWhite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const char *base : {"KindFxe", "KindBin"})
        for (int scale : {1, 2})
            QTest::newRow(qPrintable(atScale(base, scale))) << atScale(base, scale) << scale;
}

void TestAssetPictures::iconsWithoutWhite()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage icon = loadSource(name);
    const int last = 32 * scale - 1;
    QCOMPARE(countWhite(icon), 0);
    const QRgb background = qRgb(248, 248, 248) & 0xFFFFFF;
    QCOMPARE(rgbAt(icon, 0, 0), background);
    QCOMPARE(rgbAt(icon, last, 0), background);
    QCOMPARE(rgbAt(icon, 0, last), background);
    QCOMPARE(rgbAt(icon, last, last), background);
    int figure = 0;
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x)
            figure += rgbAt(icon, x, y) != background;
    QVERIFY2(figure >= 300 * scale * scale, qPrintable(QString::number(figure)));
}

void TestAssetPictures::menuIconUsesTwoWhiteEntries_data()
{
    addScales("KindMenu");
}

void TestAssetPictures::menuIconUsesTwoWhiteEntries()
{
    QFETCH(QString, name);
    const QByteArray bmp = readBytes(sourcePath(name));
    const QList<QRgb> table = storedColourTable(bmp, 256);
    QList<int> whiteEntries;
    for (int i = 0; i < table.size(); ++i)
        if ((table[i] & 0xFFFFFF) == White)
            whiteEntries << i;
    QCOMPARE(whiteEntries.size(), 2);

    const QImage icon = loadSource(name);
    expectWhiteCorners(icon);
    QSet<int> backgroundIndices;
    for (const QPoint &p : borderWhite(icon))
        backgroundIndices.insert(storedIndex(bmp, p.x(), p.y()));
    QCOMPARE(backgroundIndices, QSet<int>(whiteEntries.begin(), whiteEntries.end()));
    // What QImage reads agrees with the bytes: both entries read as white.
    for (const QPoint &p : borderWhite(icon))
        QCOMPARE(rgbAt(icon, p.x(), p.y()), White);
}

void TestAssetPictures::euroFwTrail_data()
{
    addScales("KindEuroFw");
}

void TestAssetPictures::euroFwTrail()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage icon = loadSource(name);
    const int last = 32 * scale - 1;
    const QSet<QRgb> trail{0xE0E0E0, 0xE2E2E4, 0xE4E4E8, 0xE6E6EA, 0xE8E8EC, 0xEAEAF0, 0xECECF2,
                           0xEEEEF4, 0xF0F0F6, 0xF0F0F8, 0xF2F2F8, 0xF4F4F8, 0xF6F6F8, 0xF8F8F8};
    QCOMPARE(trail.size(), 14);

    QCOMPARE(rgbAt(icon, 0, last), QRgb(0xF0F0F8)); // (240,240,248)
    QCOMPARE(rgbAt(icon, 0, 0), White);
    QCOMPARE(rgbAt(icon, last, 0), White);
    QCOMPARE(rgbAt(icon, last, last), White);

    // The light non-white colours are exactly the trail's 14 shades.
    QSet<QRgb> light;
    for (int y = 0; y <= last; ++y)
        for (int x = 0; x <= last; ++x) {
            const QRgb c = rgbAt(icon, x, y);
            if (c != White && std::min({qRed(c), qGreen(c), qBlue(c)}) >= 224)
                light.insert(c);
        }
    QCOMPARE(light, trail);

    // The trail runs unbroken from the corner to the figure.
    QSet<QPoint> seen;
    QList<QPoint> todo{QPoint(0, last)};
    bool touchesFigure = false;
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        if (!icon.rect().contains(p) || seen.contains(p))
            continue;
        const QRgb c = rgbAt(icon, p.x(), p.y());
        if (!trail.contains(c)) {
            touchesFigure |= c != White;
            continue;
        }
        seen.insert(p);
        todo << p + QPoint(1, 0) << p - QPoint(1, 0) << p + QPoint(0, 1) << p - QPoint(0, 1);
    }
    QVERIFY(touchesFigure);
    // White surrounds the rest: most of the picture's border is white.
    QVERIFY(borderWhite(icon).size() > 200 * scale * scale);
}

void TestAssetPictures::enclosedWhite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");
    for (const char *base : {"KindPacrom", "KindExplorer"})
        for (int scale : {1, 2})
            QTest::newRow(qPrintable(atScale(base, scale))) << atScale(base, scale) << scale;
}

void TestAssetPictures::enclosedWhite()
{
    // White around the figure, and a few white pixels inside it (an eye, a
    // glint) that do not reach the border.
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QImage icon = loadSource(name);
    expectWhiteCorners(icon);
    const int area = scale * scale;
    const int enclosed = countWhite(icon) - int(borderWhite(icon).size());
    QVERIFY2(enclosed >= 3 * area && enclosed <= 40 * area, qPrintable(QString::number(enclosed)));
    QVERIFY(borderWhite(icon).size() > 100 * area);
}

void TestAssetPictures::yaflIsBlackOnWhite_data()
{
    addScales("KindYafl");
}

void TestAssetPictures::yaflIsBlackOnWhite()
{
    QFETCH(QString, name);
    QFETCH(int, scale);
    const QByteArray bmp = readBytes(sourcePath(name));
    // Two table entries: black, then white, each as B, G, R, 0.
    QCOMPARE(bmp.mid(54, 8), QByteArray("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8));

    const QImage icon = loadSource(name);
    expectWhiteCorners(icon);
    int black = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb c = rgbAt(icon, x, y);
            QVERIFY(c == White || c == 0);
            black += c == 0;
        }
    QVERIFY2(black >= 100 * scale * scale && black <= 700 * scale * scale,
             qPrintable(QString::number(black)));
}

void TestAssetPictures::doubleScaleIsDrawnAnew_data()
{
    QTest::addColumn<QString>("base");
    for (const QString &base : TPictureNames::WindowPictures())
        QTest::newRow(qPrintable(base)) << base;
}

// The picture at scale 2 is drawn at that resolution: a pixel enlargement of the one at scale 1
// would repeat each of its pixels as a uniform 2x2 block.
void TestAssetPictures::doubleScaleIsDrawnAnew()
{
    QFETCH(QString, base);
    const QImage single = loadSource(atScale(base, 1));
    const QImage twice = loadSource(atScale(base, 2));
    QCOMPARE(twice.size(), single.size() * 2);
    int mixedBlocks = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            QSet<QRgb> block;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    block.insert(rgbAt(twice, 2 * x + dx, 2 * y + dy));
                }
            mixedBlocks += block.size() > 1;
        }
    // Every picture has slanted or round edges somewhere, which a drawing at twice the
    // resolution steps more finely; the sheet of the menu icon, all straight lines but its
    // folded corner, has the fewest of them.
    const int blocks = single.width() * single.height();
    QVERIFY2(mixedBlocks * 64 > blocks,
             qPrintable(QStringLiteral("%1 of %2 blocks mixed").arg(mixedBlocks).arg(blocks)));
}

void TestAssetPictures::mainIconBytes()
{
    const QByteArray ico = readBytes(sourcePath("MainIcon.ico"));
    QCOMPARE(ico.size(), 766); // 6 + 16 + 40 + 64 + 512 + 128

    // The directory: reserved, type 1 (icon), one image.
    QCOMPARE(u16(ico, 0), quint16(0));
    QCOMPARE(u16(ico, 2), quint16(1));
    QCOMPARE(u16(ico, 4), quint16(1));
    // Its one entry: 32x32, 16 colours, 1 plane, 4 bits, 744 bytes at offset 22.
    QCOMPARE(uchar(ico[6]), uchar(32));
    QCOMPARE(uchar(ico[7]), uchar(32));
    QCOMPARE(uchar(ico[8]), uchar(16));
    QCOMPARE(uchar(ico[9]), uchar(0));
    QCOMPARE(u16(ico, 10), quint16(1));
    QCOMPARE(u16(ico, 12), quint16(4));
    QCOMPARE(u32(ico, 14), 744u);
    QCOMPARE(u32(ico, 18), 22u);

    // The image header: twice the height (colour rows plus mask rows).
    QCOMPARE(u32(ico, 22), 40u);
    QCOMPARE(u32(ico, 26), 32u);
    QCOMPARE(u32(ico, 30), 64u);
    QCOMPARE(u16(ico, 34), quint16(1));
    QCOMPARE(u16(ico, 36), quint16(4));
    QCOMPARE(u32(ico, 38), 0u);

    const QByteArray palette("\x00\x00\x00\x00"
                             "\x00\x00\x80\x00"
                             "\x00\x80\x00\x00"
                             "\x00\x80\x80\x00"
                             "\x80\x00\x00\x00"
                             "\x80\x00\x80\x00"
                             "\x80\x80\x00\x00"
                             "\xC0\xC0\xC0\x00"
                             "\x80\x80\x80\x00"
                             "\x00\x00\xFF\x00"
                             "\x00\xFF\x00\x00"
                             "\x00\xFF\xFF\x00"
                             "\xFF\x00\x00\x00"
                             "\xFF\x00\xFF\x00"
                             "\xFF\xFF\x00\x00"
                             "\xFF\xFF\xFF\x00",
                             64);
    QCOMPARE(ico.mid(62, 64), palette);

    // The AND mask, 32 rows of 4 bytes, is all zero: fully opaque.
    QCOMPARE(ico.mid(638, 128), QByteArray(128, '\0'));

    // A real picture: several colours in use.
    QSet<int> used;
    for (int i = 126; i < 638; ++i) {
        used.insert(uchar(ico[i]) >> 4);
        used.insert(uchar(ico[i]) & 0x0F);
    }
    QVERIFY2(used.size() >= 4, qPrintable(QString::number(used.size())));
}

namespace {

const QList<int> IconSizes = TPictureNames::DesktopIconSizes();
const QStringList DesktopIcons{"zir-eruvu", "application-x-zir-eruvu-menu"};

QImage desktopIcon(const QString &icon, int size)
{
    return loadSource(QStringLiteral("icons/%1-%2.png").arg(icon).arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestAssetPictures::desktopIcons_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("size");
    for (const QString &icon : DesktopIcons)
        for (int size : IconSizes)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(icon).arg(size))) << icon << size;
}

void TestAssetPictures::desktopIcons()
{
    // Square at its size, see-through around the figure, solid in its middle.
    QFETCH(QString, icon);
    QFETCH(int, size);
    const QImage image = desktopIcon(icon, size);
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    const int last = size - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY2(opaque >= size * size / 2, qPrintable(QString::number(opaque)));
}

void TestAssetPictures::desktopIconsAreDrawnAtEachSize_data()
{
    QTest::addColumn<QString>("icon");
    for (const QString &icon : DesktopIcons)
        QTest::newRow(qPrintable(icon)) << icon;
}

void TestAssetPictures::desktopIconsAreDrawnAtEachSize()
{
    QFETCH(QString, icon);
    for (int size : IconSizes) {
        const QImage large = desktopIcon(icon, size);
        // Not a pixel enlargement of a smaller icon: that would match it block for block.
        for (int smaller : IconSizes) {
            if (smaller >= size || size % smaller)
                continue;
            const QImage small = desktopIcon(icon, smaller);
            const int factor = size / smaller;
            int differing = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    differing += large.pixel(x, y) != small.pixel(x / factor, y / factor);
            QVERIFY2(
                differing * 50 > size * size,
                qPrintable(QStringLiteral("%1 px is the %2 px enlarged").arg(size).arg(smaller)));
        }
        // Nor a smooth enlargement: the outline stays a pixel or two wide at every size, where
        // an enlarged one blurs over several pixels.
        int partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const int alpha = qAlpha(large.pixel(x, y));
                partial += alpha > 0 && alpha < 255;
            }
        QVERIFY2(
            partial <= 10 * size,
            qPrintable(QStringLiteral("%1 px: %2 half-covered pixels").arg(size).arg(partial)));
    }
}

QTEST_GUILESS_MAIN(TestAssetPictures)
#include "tst_asset_pictures.moc"
