// The drawing program against the committed artwork, so that the two never drift apart: the
// window's pictures byte for byte, the desktop icons and the contact sheet, which Qt antialiases
// and fills with gradients, within what the processor's drawing paths may round differently.

#include "PictureDifference.h"
#include "PictureNames.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace {

// The window's pictures: the tile and kinds at both scales, the main icon after the first.
QStringList windowPictures()
{
    QStringList names;
    for (int scale : TPictureNames::Scales) {
        for (const QString &base : TPictureNames::WindowPictures())
            names << TPictureNames::File(base, scale);
        if (scale == 1)
            names << QStringLiteral("MainIcon.ico");
    }
    return names;
}

// The window's pictures, then the desktop icons of the program and of its menu files.
QStringList allNames()
{
    QStringList names = windowPictures();
    for (int size : TPictureNames::DesktopIconSizes()) {
        names << QStringLiteral("icons/zir-eruvu-%1.png").arg(size)
              << QStringLiteral("icons/application-x-zir-eruvu-menu-%1.png").arg(size);
    }
    return names;
}

// A desktop icon may differ from the committed one by a few steps of a channel, at a few pixels:
// the rounding of another processor's antialiasing and gradient paths, never a change of the art.
constexpr int IconSteps = 4;

int iconPixels(const QSize &size)
{
    return std::max(8, size.width() * size.height() / 64);
}

bool closeEnough(const QImage &drawn, const QImage &committed, QString &why)
{
    const TPictureDifference difference = TPictureDifference::Between(drawn, committed);
    why = difference.Describe();
    return difference.Within(IconSteps, iconPixels(committed.size()));
}

QImage readPng(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "PNG");
}

// Changes to an icon that the comparison must catch, and the kind of noise it must let pass.
enum class TChange
{
    OneStepAtFourPixels,
    MovedOnePixel,
    RowMovedOnePixel,
    ColourChanged,
    TwoStepsDarker
};

// The colour that covers the most opaque pixels of the picture.
QRgb commonestColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y)];
    QRgb best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(best))
            best = it.key();
    return best;
}

QImage changed(const QImage &original, TChange change)
{
    QImage image = original.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    switch (change) {
    case TChange::OneStepAtFourPixels:
        for (int i = 0; i < 4; ++i) {
            const QPoint at(w / 2 + i, w / 2);
            const QRgb c = image.pixel(at);
            image.setPixel(at, qRgba(qRed(c) ^ 1, qGreen(c), qBlue(c), qAlpha(c)));
        }
        break;
    case TChange::MovedOnePixel:
        for (int y = 0; y < image.height(); ++y)
            for (int x = w - 1; x >= 0; --x)
                image.setPixel(x, y, x > 0 ? image.pixel(x - 1, y) : 0u);
        break;
    case TChange::RowMovedOnePixel:
        for (int x = w - 1; x > 0; --x)
            image.setPixel(x, w / 2, image.pixel(x - 1, w / 2));
        break;
    case TChange::ColourChanged: {
        const QRgb from = commonestColour(image);
        const QRgb to =
            qRgb(qRed(from), qGreen(from), qBlue(from) < 128 ? qBlue(from) + 12 : qBlue(from) - 12);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < w; ++x)
                if (image.pixel(x, y) == from)
                    image.setPixel(x, y, to);
        break;
    }
    case TChange::TwoStepsDarker:
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = image.pixel(x, y);
                image.setPixel(x, y,
                               qRgba(std::max(0, qRed(c) - 2), std::max(0, qGreen(c) - 2),
                                     std::max(0, qBlue(c) - 2), qAlpha(c)));
            }
        break;
    }
    return image;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

struct TRun
{
    int exitCode;
    QByteArray errors;
};

TRun runDrawAssets(const QStringList &arguments)
{
    QProcess process;
    process.start(ZIR_DRAW_ASSETS, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.readAllStandardError()};
    return {process.exitCode(), process.readAllStandardError()};
}

} // namespace

class TestDrawAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawsTheCommittedFiles_data();
    void drawsTheCommittedFiles();
    void iconComparisonCatchesChangedArt_data();
    void iconComparisonCatchesChangedArt();
    void writesNothingElse();
    void contactSheet();
    void failures_data();
    void failures();

private:
    QTemporaryDir m_drawn;
};

void TestDrawAssets::initTestCase()
{
    QVERIFY(m_drawn.isValid());
    const TRun run = runDrawAssets({m_drawn.path()});
    QVERIFY2(run.exitCode == 0, run.errors.constData());
}

void TestDrawAssets::drawsTheCommittedFiles_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : allNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestDrawAssets::drawsTheCommittedFiles()
{
    QFETCH(QString, name);
    const QByteArray committed = readBytes(ZIR_ASSETS_DIR "/" + name);
    const QByteArray drawn = readBytes(m_drawn.filePath(name));
    QVERIFY(!committed.isEmpty());
    // The window's pictures are the files themselves; a PNG is its picture, whatever the
    // compressor made of it.
    QString why = QStringLiteral("the bytes differ");
    const bool same = name.endsWith(".png") ? closeEnough(readPng(drawn), readPng(committed), why)
                                            : drawn == committed;
    QVERIFY2(same, qPrintable(name + " differs from what draw-assets draws (" + why +
                              "); run `make assets`"));
}

void TestDrawAssets::iconComparisonCatchesChangedArt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TChange>("change");
    QTest::addColumn<bool>("passes");

    for (const QString &name : {QStringLiteral("icons/zir-eruvu-16.png"),
                                QStringLiteral("icons/application-x-zir-eruvu-menu-32.png"),
                                QStringLiteral("icons/zir-eruvu-256.png")}) {
        const auto row = [&](const char *what) {
            return &QTest::newRow(qPrintable(name + ", " + what));
        };
        *row("one step at four pixels") << name << TChange::OneStepAtFourPixels << true;
        *row("moved one pixel") << name << TChange::MovedOnePixel << false;
        *row("middle row moved one pixel") << name << TChange::RowMovedOnePixel << false;
        *row("commonest colour changed") << name << TChange::ColourChanged << false;
        *row("two steps darker") << name << TChange::TwoStepsDarker << false;
    }
}

// The tolerance lets through what another processor's rounding does to an icon, and nothing
// that a change of the drawing does.
void TestDrawAssets::iconComparisonCatchesChangedArt()
{
    QFETCH(QString, name);
    QFETCH(TChange, change);
    QFETCH(bool, passes);
    const QImage committed = readPng(readBytes(ZIR_ASSETS_DIR "/" + name));
    QVERIFY(!committed.isNull());
    const QImage other = changed(committed, change);
    QVERIFY(TPictureDifference::Between(other, committed).DifferingPixels > 0);
    QString why;
    QVERIFY2(closeEnough(other, committed, why) == passes, qPrintable(why));
}

void TestDrawAssets::writesNothingElse()
{
    QStringList written;
    QDirIterator files(m_drawn.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        written << QDir(m_drawn.path()).relativeFilePath(files.next());
    written.sort();
    QStringList expected = allNames();
    expected.sort();
    QCOMPARE(written, expected);
}

// The sheet shows each window picture enlarged six times and at its real size, copied pixel for
// pixel, so those compare exactly; the desktop icons are blended onto the light band by Qt and
// compare within a step or two where they are half transparent.
void TestDrawAssets::contactSheet()
{
    QTemporaryDir dir;
    const QString sheetPath = dir.filePath("sheet.png");
    const TRun run = runDrawAssets({"--contact-sheet", sheetPath, ZIR_ASSETS_DIR});
    QVERIFY2(run.exitCode == 0, run.errors.constData());
    const QImage sheet = QImage(sheetPath).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!sheet.isNull());
    QCOMPARE(sheet.size(), QSize(1200, 2820));

    // The window's pictures at their own scale, three to a row, in cells of 400 x 380 with a
    // margin of 12.
    QStringList onSheet = windowPictures();
    onSheet.removeIf([](const QString &name) { return name.contains(QLatin1String("@2x")); });
    QCOMPARE(onSheet.size(), 9);
    for (int i = 0; i < onSheet.size(); ++i) {
        const QImage picture =
            QImage(ZIR_ASSETS_DIR "/" + onSheet[i]).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!picture.isNull());
        const QPoint cell((i % 3) * 400 + 12, (i / 3) * 380 + 12);
        const QImage enlarged = sheet.copy(QRect(cell, picture.size() * 6));
        const QImage real =
            sheet.copy(QRect(cell + QPoint(picture.width() * 6 + 8, 0), picture.size()));
        QCOMPARE(real, picture);
        QCOMPARE(enlarged, picture.scaled(picture.size() * 6));
        QCOMPARE(TPictureDifference::Between(real, picture).DifferingPixels, 0);
    }

    // The light band of desktop icons: each size from the left, bottoms on a line.
    const QRgb light = qRgb(239, 239, 239);
    const QList<QPair<QString, int>> rows{{"zir-eruvu", 1740},
                                          {"application-x-zir-eruvu-menu", 2010}};
    for (const auto &[icon, top] : rows) {
        int left = 12;
        for (int size : TPictureNames::DesktopIconSizes()) {
            const QImage committed =
                QImage(ZIR_ASSETS_DIR + QStringLiteral("/icons/%1-%2.png").arg(icon).arg(size))
                    .convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!committed.isNull());
            QImage expected(committed.size(), QImage::Format_ARGB32);
            int halfCovered = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb c = committed.pixel(x, y);
                    const int a = qAlpha(c);
                    halfCovered += a > 0 && a < 255;
                    auto over = [a](int colour, int ground) {
                        return (colour * a + ground * (255 - a) + 127) / 255;
                    };
                    expected.setPixel(x, y,
                                      qRgb(over(qRed(c), qRed(light)),
                                           over(qGreen(c), qGreen(light)),
                                           over(qBlue(c), qBlue(light))));
                }
            const QImage shown = sheet.copy(left, top + 8 + 256 - size, size, size);
            const TPictureDifference difference = TPictureDifference::Between(shown, expected);
            QVERIFY2(difference.Within(2, halfCovered),
                     qPrintable(QStringLiteral("%1 at %2 px: ").arg(icon).arg(size) +
                                difference.Describe()));
            left += size + 12;
        }
    }
}

void TestDrawAssets::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("no arguments") << QStringList{} << 2;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2;
    QTest::newRow("sheet without output") << QStringList{"--contact-sheet"} << 2;
    // A folder below a regular file cannot be created, not even by root.
    QTest::newRow("folder under a file") << QStringList{ZIR_ASSETS_DIR "/BlankTile.bmp/sub"} << 1;
    QTest::newRow("sheet from missing pictures")
        << QStringList{"--contact-sheet", "/nonexistent-dir/sheet.png", "/nonexistent-dir"} << 1;
}

void TestDrawAssets::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const TRun run = runDrawAssets(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(!run.errors.isEmpty());
}

QTEST_GUILESS_MAIN(TestDrawAssets)
#include "tst_draw_assets.moc"
