// The window on a screen with two device pixels to each logical pixel (QT_SCALE_FACTOR=2): the
// tiles and kind icons come from the pictures drawn at twice the resolution, composed by the same
// rules at double scale, and a see-through tile still shows the window's face outside its bubble.

#include "ComposeTile.h"
#include "PixelAccess.h"
#include "TApplication.h"
#include "TilePictures.h"
#include "WindowTestSupport.h"

#include <QAction>
#include <QtTest>

using namespace WindowTest;

namespace {

// What a control shows, at the screen's full resolution.
QImage Shown(QWidget *control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Composed2x(TSlotKind kind)
{
    QImage tile = LoadBlankTile(2);
    ComposeTile(tile, LoadBlankTile(2), LoadKindIcon(kind, 2), 2);
    return tile;
}

// The first pixel where two pictures differ, or an empty text when they are alike.
QString FirstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (ReadPixel(a, x, y) != ReadPixel(b, x, y))
                return QStringLiteral("pixel (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(ReadPixel(a, x, y), 6, 16)
                    .arg(ReadPixel(b, x, y), 6, 16);
    return {};
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void screenHasTwoPixelsToOne();
    void kindIconsShowTheirDoublePictures_data();
    void kindIconsShowTheirDoublePictures();
    void selectedTileShowsTheDoubleComposition();
    void seeThroughTileLeavesOutItsWhiteAtDoubleScale();
    void warningSignIsDrawnOverTheDoublePicture();
    void cardButtonsHaveADoublePicture();

private:
    std::unique_ptr<TForm1> Form;
};

void TestHiDpi::init()
{
    Form = ShowForm();
}

void TestHiDpi::cleanup()
{
    Form.reset();
    Form1 = nullptr;
}

void TestHiDpi::screenHasTwoPixelsToOne()
{
    QCOMPARE(Form->devicePixelRatioF(), 2.0);
    // The window keeps its logical size; only its pixels are finer.
    QCOMPARE(Form->size(), QSize(651, 355));
    QCOMPARE(Form->Image1->size(), QSize(TileSize, TileSize));
}

void TestHiDpi::kindIconsShowTheirDoublePictures_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("kind");
    QTest::newRow("Image15 FXE") << "Image15" << int(skFxe);
    QTest::newRow("Image16 BIN") << "Image16" << int(skBin);
    QTest::newRow("Image12 RBM") << "Image12" << int(skMenu);
    QTest::newRow("Image13 Euro Fw") << "Image13" << int(skEuroFw);
    QTest::newRow("Image11 Pacrom") << "Image11" << int(skPacrom);
    QTest::newRow("Image10 Yafl") << "Image10" << int(skYafl);
    QTest::newRow("Image14 Explorer") << "Image14" << int(skExplorer);
}

void TestHiDpi::kindIconsShowTheirDoublePictures()
{
    QFETCH(QString, icon);
    QFETCH(int, kind);
    auto *control = Form->findChild<TImage *>(icon);
    QVERIFY(control);
    const QImage expected = LoadKindIcon(TSlotKind(kind), 2).convertToFormat(QImage::Format_RGB32);
    const QString difference = FirstDifference(Shown(control), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Slot 1 is selected and opaque: after Change it shows exactly the tile composed at scale 2.
void TestHiDpi::selectedTileShowsTheDoubleComposition()
{
    QString difference = FirstDifference(Shown(Form->Image1), Composed2x(skNothing));
    QVERIFY2(difference.isEmpty(), qPrintable("blank: " + difference));

    Click(Form->Image15);
    Click(Form->Button1);
    QCOMPARE(Form->Menu().Slots[1].Kind, skFxe);
    QTRY_VERIFY2((difference = FirstDifference(Shown(Form->Image1), Composed2x(skFxe))).isEmpty(),
                 qPrintable("FXE: " + difference));
    // Undo draws the blank tile again, at scale 2 too.
    QTest::keyClick(Form->Button1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form->Menu().Slots[1].Kind, skNothing);
    QTRY_VERIFY2(
        (difference = FirstDifference(Shown(Form->Image1), Composed2x(skNothing))).isEmpty(),
        qPrintable("after undo: " + difference));
}

// An unselected tile leaves out the pixels of its bottom-left colour, the white outside the
// bubble: there the window's face shows; inside, every pixel is the composed tile's.
void TestHiDpi::seeThroughTileLeavesOutItsWhiteAtDoubleScale()
{
    Click(Form->Image2);
    Click(Form->Image10);
    Click(Form->Button1);
    Click(Form->Image1); // slot 2 is no longer selected
    QVERIFY(Form->Image2->Transparent());

    const QImage expected = Composed2x(skYafl);
    const QImage shown = Shown(Form->Image2);
    QCOMPARE(shown.size(), expected.size());
    const TColor face = ReadPixel(Form->grab().toImage(), 2 * 96 - 4, 2 * 8);
    QVERIFY(face != clWhite);
    int seeThrough = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const TColor c = ReadPixel(expected, x, y);
            const TColor want = c == clWhite ? face : c;
            if (ReadPixel(shown, x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): %3 against %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(ReadPixel(shown, x, y), 6, 16)
                                     .arg(want, 6, 16)));
            seeThrough += c == clWhite;
        }
    QVERIFY(seeThrough > 0);
}

// The sign is drawn over the picture in logical coordinates, so at scale 2 it covers the same
// corner, drawn with the finer pixels; the rest of the tile stays the composed picture.
void TestHiDpi::warningSignIsDrawnOverTheDoublePicture()
{
    const QImage plain = Shown(Form->Image1);
    Form->Image1->SetWarning(true);
    const QImage marked = Shown(Form->Image1);
    const QRect mark(Form->Image1->WarningRect().topLeft() * 2,
                     Form->Image1->WarningRect().size() * 2);
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == marked.pixel(x, y))
                continue;
            QVERIFY2(mark.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            ++changed;
        }
    QVERIFY2(changed > mark.width() * mark.height() / 3, qPrintable(QString::number(changed)));
    Form->Image1->SetWarning(false);
    QCOMPARE(Shown(Form->Image1), plain);
}

// The card button inside a path box has its icon drawn at 32 pixels for this screen, rather than
// the 16-pixel one enlarged.
void TestHiDpi::cardButtonsHaveADoublePicture()
{
    QAction *choose = nullptr;
    for (QAction *action : Form->Edit1->actions()) {
        if (action->objectName() == QLatin1String("ChooseOnCard"))
            choose = action;
    }
    QVERIFY(choose);
    QVERIFY(choose->icon().availableSizes().contains(QSize(32, 32)));
    const QImage sharp =
        choose->icon().pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(sharp.size(), QSize(32, 32));
    int mixed = 0;
    for (int y = 0; y < 32; y += 2)
        for (int x = 0; x < 32; x += 2) {
            const QRgb c = sharp.pixel(x, y);
            mixed += sharp.pixel(x + 1, y) != c || sharp.pixel(x, y + 1) != c ||
                     sharp.pixel(x + 1, y + 1) != c;
        }
    QVERIFY2(mixed > 8, qPrintable(QString::number(mixed)));
}

int main(int argc, char *argv[])
{
    // Before the application exists, as a user's environment would set it.
    qputenv("QT_SCALE_FACTOR", "2");
    TApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
