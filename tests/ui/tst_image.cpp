// The picture control as it reaches the screen: opaque it draws every pixel of its picture,
// see-through it leaves out the pixels of the picture's bottom-left colour and the window's face
// shows there, worked out anew after the picture has been drawn into.

#include "ComposeTile.h"
#include "TImage.h"
#include "TilePictures.h"

#include <QApplication>
#include <QtTest>

namespace {

const QColor Face(0x40, 0x80, 0xC0);

// A 6x4 picture: red everywhere, its bottom-left pixel and one more pixel green.
QImage SmallPicture()
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixel(0, 3, qRgb(0, 255, 0));
    picture.setPixel(4, 1, qRgb(0, 255, 0));
    return picture;
}

} // namespace

class TestImage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void looksOfASlotTile();
    void seeThroughFollowsTheNewContent();
    void clickIsAReleaseOverTheControl();
    void warningIsDrawnOverThePictureOnly_data();
    void warningIsDrawnOverThePictureOnly();
    void doublePictureIsLeftAsideOnOrdinaryScreens_data();
    void doublePictureIsLeftAsideOnOrdinaryScreens();

private:
    QImage Screen();

    QWidget *Window = nullptr;
    TImage *Image = nullptr;
};

void TestImage::init()
{
    Window = new QWidget;
    Window->setFixedSize(80, 80);
    QPalette palette = Window->palette();
    palette.setColor(QPalette::Window, Face);
    Window->setPalette(palette);
    Window->setAutoFillBackground(true);
    Image = new TImage(Window);
    Image->setGeometry(10, 10, TileSize, TileSize);
    Image->SetPicture(LoadBlankTile());
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window));
}

void TestImage::cleanup()
{
    delete Window;
    Window = nullptr;
}

QImage TestImage::Screen()
{
    return Window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestImage::looksOfASlotTile()
{
    QImage tile = LoadBlankTile();
    ComposeTile(tile, LoadBlankTile(), LoadKindIcon(skPacrom));
    Image->SetPicture(tile);

    Image->SetTransparent(false);
    QImage screen = Screen();
    QCOMPARE(screen.pixel(10, 10), qRgb(255, 255, 255)); // white corner
    QCOMPARE(screen.pixel(10, 63), qRgb(255, 255, 255));
    QCOMPARE(screen.pixel(36, 36), tile.pixel(26, 26)); // bubble and icon
    QCOMPARE(screen.pixel(9, 9), Face.rgb());           // outside the control

    Image->SetTransparent(true);
    screen = Screen();
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            const QRgb own = tile.pixel(x, y);
            const QRgb expected = own == qRgb(255, 255, 255) ? Face.rgb() : own;
            QCOMPARE(screen.pixel(10 + x, 10 + y), expected);
        }
    }
}

// The see-through colour is the bottom-left pixel's: drawing a new colour there changes which
// pixels the window shows through.
void TestImage::seeThroughFollowsTheNewContent()
{
    Image->SetPicture(SmallPicture());
    Image->SetTransparent(true);
    QImage screen = Screen();
    QCOMPARE(screen.pixel(10, 13), Face.rgb());
    QCOMPARE(screen.pixel(14, 11), Face.rgb());
    QCOMPARE(screen.pixel(11, 11), QColor(Qt::red).rgb());

    Image->Canvas().setPixel(0, 3, QColor(Qt::red).rgb());
    screen = Screen();
    QCOMPARE(screen.pixel(11, 11), Face.rgb());      // red is now the see-through colour
    QCOMPARE(screen.pixel(14, 11), qRgb(0, 255, 0)); // and green is drawn
}

void TestImage::clickIsAReleaseOverTheControl()
{
    QSignalSpy clicks(Image, &TImage::Clicked);
    QTest::mouseClick(Image, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(Image, Qt::RightButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);
    // Pressed on the control but released outside it: no click, as with a button.
    QTest::mousePress(Image, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(Image, Qt::LeftButton, {}, QPoint(70, 70));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(Image->focusPolicy(), Qt::NoFocus);
}

void TestImage::warningIsDrawnOverThePictureOnly_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::newRow("opaque") << false;
    QTest::newRow("see-through") << true;
}

// The sign changes the screen in its corner and nowhere else, and never the picture, which is
// what the tile's kind made of it.
void TestImage::warningIsDrawnOverThePictureOnly()
{
    QFETCH(bool, transparent);
    QImage tile = LoadBlankTile();
    ComposeTile(tile, LoadBlankTile(), LoadKindIcon(skFxe));
    Image->SetPicture(tile);
    Image->SetTransparent(transparent);
    const QImage plain = Screen();

    Image->SetWarning(true);
    QVERIFY(Image->Warning());
    const QImage marked = Screen();
    QCOMPARE(Image->Picture(), tile);
    const QRect mark = Image->WarningRect().translated(Image->pos());
    QVERIFY(QRect(10, 10, TileSize, TileSize).contains(mark));
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == marked.pixel(x, y))
                continue;
            QVERIFY2(mark.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            ++changed;
        }
    }
    QVERIFY2(changed > mark.width() * mark.height() / 3, qPrintable(QString::number(changed)));

    Image->SetWarning(false);
    QCOMPARE(Screen(), plain);
}

void TestImage::doublePictureIsLeftAsideOnOrdinaryScreens_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::newRow("opaque") << false;
    QTest::newRow("see-through") << true;
}

// With one device pixel to a logical pixel, a control that also holds the picture of twice the
// resolution shows exactly what it shows without it.
void TestImage::doublePictureIsLeftAsideOnOrdinaryScreens()
{
    QFETCH(bool, transparent);
    QCOMPARE(Image->devicePixelRatioF(), 1.0);
    QImage tile = LoadBlankTile();
    ComposeTile(tile, LoadBlankTile(), LoadKindIcon(skExplorer));
    QImage tile2x = LoadBlankTile(2);
    ComposeTile(tile2x, LoadBlankTile(2), LoadKindIcon(skExplorer, 2), 2);
    Image->SetTransparent(transparent);
    Image->SetPicture(tile);
    const QImage single = Screen();

    Image->SetPicture(tile, tile2x);
    QCOMPARE(Image->Picture2x(), tile2x);
    QCOMPARE(Screen(), single);
    QCOMPARE(single.pixel(36, 36), tile.pixel(26, 26));
}

QTEST_MAIN(TestImage)
#include "tst_image.moc"
