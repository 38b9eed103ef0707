#include "KindIconArt.h"

#include "IconCanvas.h"
#include "PaletteBuilder.h"
#include "PixelFont.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb White = 0xFFFFFFFF;

QImage whiteBackground(int scale)
{
    return TIconCanvas::filled(White, scale);
}

} // namespace

QImage TKindIconArt::withoutWhite(QImage image)
{
    // These icons cover the tile's bubble completely, so a white pixel would
    // punch a hole into it; a highlight stays just short of white.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000) == White)
                image.setPixel(x, y, qRgb(252, 252, 252));
    return image;
}

QImage TKindIconArt::fxe(int scale)
{
    TIconCanvas canvas(scale);
    QPainter *p = canvas.painter();
    // The window: dark frame, blue title bar, dark client area like a game screen.
    p->setBrush(QColor(36, 48, 86));
    p->drawRoundedRect(QRectF(1, 3, 30, 26), 2.5, 2.5);
    QLinearGradient bar(0, 4, 0, 9);
    bar.setColorAt(0, QColor(96, 150, 236));
    bar.setColorAt(1, QColor(40, 86, 190));
    p->setBrush(bar);
    p->drawRect(QRectF(2, 4, 28, 5));
    p->setBrush(QColor(226, 72, 56));
    p->drawRect(QRectF(25, 5, 3, 3));
    QLinearGradient screen(0, 10, 0, 28);
    screen.setColorAt(0, QColor(28, 40, 84));
    screen.setColorAt(1, QColor(12, 18, 44));
    p->setBrush(screen);
    p->drawRect(QRectF(2, 10, 28, 18));
    QImage image = canvas.flatten(TIconCanvas::filled(LightBackground, scale));

    const QString label = "FXE";
    const int left = (32 - TPixelFont::width(label, TPixelFont::Large)) / 2;
    TPixelFont::draw(image, (left + 1) * scale, 13 * scale, label, QColor(120, 60, 0),
                     TPixelFont::Large, scale);
    TPixelFont::draw(image, left * scale, 12 * scale, label, QColor(255, 200, 40),
                     TPixelFont::Large, scale);
    // A dotted line of the game screen, one dot a square of the icon's pixels.
    for (int x = 6; x < 26; x += 3)
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                image.setPixel(x * scale + dx, 24 * scale + dy, qRgb(90, 200, 120));
    return withoutWhite(image);
}

QImage TKindIconArt::bin(int scale)
{
    TIconCanvas canvas(scale);
    QPainter *p = canvas.painter();
    const QPointF centre(16, 14);
    p->setBrush(QColor(110, 116, 130));
    p->drawEllipse(centre, 13.5, 13.5);
    QConicalGradient sheen(centre, 30);
    sheen.setColorAt(0.00, QColor(214, 220, 232));
    sheen.setColorAt(0.15, QColor(170, 220, 240));
    sheen.setColorAt(0.30, QColor(236, 236, 244));
    sheen.setColorAt(0.45, QColor(238, 196, 226));
    sheen.setColorAt(0.60, QColor(196, 204, 220));
    sheen.setColorAt(0.75, QColor(242, 236, 176));
    sheen.setColorAt(0.90, QColor(186, 226, 214));
    sheen.setColorAt(1.00, QColor(214, 220, 232));
    p->setBrush(sheen);
    p->drawEllipse(centre, 12.5, 12.5);
    p->setBrush(QColor(170, 176, 190));
    p->drawEllipse(centre, 4.5, 4.5);
    p->setBrush(QColor(120, 126, 140));
    p->drawEllipse(centre, 2.5, 2.5);
    p->setCompositionMode(QPainter::CompositionMode_Clear);
    p->drawEllipse(centre, 1.6, 1.6);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The tag that says "binary".
    p->setBrush(QColor(24, 34, 52));
    p->drawRoundedRect(QRectF(7, 22, 18, 9), 1.5, 1.5);
    QImage image = canvas.flatten(TIconCanvas::filled(LightBackground, scale));
    TPixelFont::draw(image, 9 * scale, 24 * scale, "0101", QColor(96, 236, 132), TPixelFont::Small,
                     scale);
    return withoutWhite(image);
}

QImage TKindIconArt::menu(int scale)
{
    TIconCanvas canvas(scale);
    QPainter *p = canvas.painter();
    // A sheet with a folded top-right corner.
    QPainterPath sheet;
    sheet.moveTo(4.5, 1.5);
    sheet.lineTo(21.5, 1.5);
    sheet.lineTo(27.5, 7.5);
    sheet.lineTo(27.5, 30.5);
    sheet.lineTo(4.5, 30.5);
    sheet.closeSubpath();
    p->setPen(QPen(QColor(96, 100, 116), 1));
    p->setBrush(QColor(250, 250, 240));
    p->drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(21.5, 1.5);
    fold.lineTo(21.5, 7.5);
    fold.lineTo(27.5, 7.5);
    fold.closeSubpath();
    p->setBrush(QColor(214, 214, 204));
    p->drawPath(fold);
    p->setPen(Qt::NoPen);
    const QColor bullets[] = {QColor(220, 70, 60), QColor(250, 250, 240), QColor(60, 170, 80),
                              QColor(230, 160, 30), QColor(130, 90, 200)};
    for (int row = 0; row < 5; ++row) {
        const int y = 10 + row * 4;
        if (row == 1) {
            p->setBrush(QColor(60, 110, 210));
            p->drawRect(QRectF(6, y - 1, 20, 4));
        }
        p->setBrush(bullets[row]);
        p->drawRect(QRectF(8, y, 2, 2));
        p->setBrush(row == 1 ? QColor(226, 236, 252) : QColor(150, 154, 166));
        p->drawRect(QRectF(12, y, row % 2 ? 12 : 10, 2));
    }
    const QImage flat = canvas.flatten(whiteBackground(scale));

    // Two table entries hold white; the background uses both, in a checker.
    QImage indexed = TPaletteBuilder({White, White}).quantise(flat);
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            if (indexed.pixelIndex(x, y) == 0 && (x + y) % 2)
                indexed.setPixel(x, y, 1);
    return indexed;
}

QList<QRgb> TKindIconArt::trailShades()
{
    return {qRgb(224, 224, 224), qRgb(226, 226, 228), qRgb(228, 228, 232), qRgb(230, 230, 234),
            qRgb(232, 232, 236), qRgb(234, 234, 240), qRgb(236, 236, 242), qRgb(238, 238, 244),
            qRgb(240, 240, 246), qRgb(240, 240, 248), qRgb(242, 242, 248), qRgb(244, 244, 248),
            qRgb(246, 246, 248), qRgb(248, 248, 248)};
}

void TKindIconArt::drawTrail(QImage &image, int scale)
{
    // A band from the chip's lower-left corner to the picture's corner, darkest
    // at the chip, lighter along and across it. The corner pixel sits on the
    // band's middle line at full length, which gives it shade 9: (240,240,248).
    const QList<QRgb> shades = trailShades();
    const QPointF from(11.5, 19.5);
    const QPointF to(0.5, 31.5);
    const QPointF along = to - from;
    const double length2 = QPointF::dotProduct(along, along);
    const double halfWidth = 4.0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The pixel's centre in the coordinates of the 32x32 icon.
            const QPointF d = QPointF((x + 0.5) / scale, (y + 0.5) / scale) - from;
            const double t = QPointF::dotProduct(d, along) / length2;
            const double across =
                std::abs(d.x() * along.y() - d.y() * along.x()) / std::sqrt(length2);
            if (t < 0 || across > halfWidth)
                continue;
            const int level = std::clamp(int(std::lround(9 * t + 7 * across / halfWidth)), 0, 13);
            image.setPixel(x, y, shades[level]);
        }
}

QImage TKindIconArt::euroFw(int scale)
{
    TIconCanvas canvas(scale);
    QPainter *p = canvas.painter();
    // Pins on all four sides, then the blue body with a ring of gold stars.
    p->setBrush(QColor(150, 154, 166));
    for (int i = 0; i < 4; ++i) {
        const double at = 13.5 + i * 4;
        p->drawRect(QRectF(at, 1, 2, 3));
        p->drawRect(QRectF(at, 19, 2, 3));
        p->drawRect(QRectF(10, at - 10, 3, 2));
        p->drawRect(QRectF(28, at - 10, 3, 2));
    }
    QLinearGradient body(0, 3, 0, 20);
    body.setColorAt(0, QColor(48, 80, 180));
    body.setColorAt(1, QColor(20, 40, 120));
    p->setBrush(body);
    p->setPen(QPen(QColor(14, 22, 70), 1));
    p->drawRoundedRect(QRectF(12.5, 3.5, 16, 16), 1.5, 1.5);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(255, 214, 40));
    const QPointF centre(20.5, 11.5);
    for (int i = 0; i < 12; ++i) {
        const double angle = i * M_PI / 6;
        p->drawEllipse(centre + QPointF(5 * std::cos(angle), 5 * std::sin(angle)), 0.9, 0.9);
    }
    QImage background = whiteBackground(scale);
    drawTrail(background, scale);
    QImage flat = canvas.flatten(background);

    QList<QRgb> fixed{White};
    fixed.append(trailShades());
    return TPaletteBuilder(fixed).quantise(flat);
}

QImage TKindIconArt::pacrom(int scale)
{
    TIconCanvas canvas(scale);
    QPainter *p = canvas.painter();
    // A game cartridge seen from the front: a grey shell with grip ridges at the top, gold
    // contacts at the bottom and a teal label.
    QLinearGradient shell(5, 0, 27, 0);
    shell.setColorAt(0, QColor(150, 152, 164));
    shell.setColorAt(1, QColor(104, 106, 120));
    p->setBrush(shell);
    p->setPen(QPen(QColor(52, 54, 66), 1));
    QPainterPath outline;
    outline.moveTo(5.5, 2.5);
    outline.lineTo(26.5, 2.5);
    outline.lineTo(26.5, 26.5);
    outline.lineTo(23.5, 29.5);
    outline.lineTo(5.5, 29.5);
    outline.closeSubpath();
    p->drawPath(outline);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(70, 72, 86));
    for (int i = 0; i < 4; ++i)
        p->drawRect(QRectF(9 + i * 4, 4, 2, 3));
    p->setBrush(QColor(214, 168, 40));
    for (int i = 0; i < 6; ++i)
        p->drawRect(QRectF(8 + i * 3, 26, 2, 3));
    QLinearGradient label(0, 9, 0, 23);
    label.setColorAt(0, QColor(40, 170, 160));
    label.setColorAt(1, QColor(16, 96, 110));
    p->setBrush(label);
    p->drawRoundedRect(QRectF(8, 9, 16, 14), 1.5, 1.5);
    drawGem(p, scale);
    const QImage flat = canvas.flatten(whiteBackground(scale));
    return TPaletteBuilder({White}).quantise(flat);
}

// A gem on the cartridge's label: white enclosed by it, drawn crisp so that it stays white. It is
// the diamond of pixels whose centres lie within 3.5 icon pixels of (16.5, 16.5), counting across
// plus down, so at scale 2 its edge is a finer staircase instead of a doubled one.
void TKindIconArt::drawGem(QPainter *p, int scale)
{
    p->save();
    p->resetTransform();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setBrush(QColor(White));
    const int size = TIconCanvas::Size * scale;
    for (int y = 0; y < size; ++y) {
        int first = size;
        int last = -1;
        for (int x = 0; x < size; ++x) {
            const double across = std::abs((x + 0.5) / scale - 16.5);
            const double down = std::abs((y + 0.5) / scale - 16.5);
            if (across + down <= 3.5) {
                first = std::min(first, x);
                last = x;
            }
        }
        if (last >= first)
            p->drawRect(first, y, last - first + 1, 1);
    }
    p->restore();
}

QImage TKindIconArt::yafl(int scale)
{
    TIconCanvas canvas(scale);
    QPainter *p = canvas.painter();
    p->setBrush(Qt::black);
    // A toy's wind-up key: a bow of two wings that widen outwards, each with a
    // hole, on a hub; below it a collar and the shaft.
    QPainterPath bow;
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(16, 7.5);
        wing.lineTo(16 + side * 10, 1.5);
        wing.quadTo(16 + side * 16.5, 9, 16 + side * 10, 16.5);
        wing.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QPointF(16 + side * 9.5, 9), 2.2, 2.6);
        bow = bow.united(wing.subtracted(hole));
    }
    bow.addEllipse(QPointF(16, 9), 4, 4);
    p->drawPath(bow.simplified());
    p->drawRect(QRectF(14, 12, 4, 18));
    p->drawRoundedRect(QRectF(11, 15, 10, 3), 1, 1);
    p->drawRect(QRectF(12, 28, 8, 2));
    const QImage flat = canvas.flatten(whiteBackground(scale));

    QImage indexed(flat.size(), QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(0, 0, 0), White});
    for (int y = 0; y < flat.height(); ++y)
        for (int x = 0; x < flat.width(); ++x)
            indexed.setPixel(x, y, qGray(flat.pixel(x, y)) >= 128 ? 1 : 0);
    return indexed;
}

QImage TKindIconArt::explorer(int scale)
{
    TIconCanvas canvas(scale);
    QPainter *p = canvas.painter();
    const QPointF centre(16, 16);
    QRadialGradient ocean(centre + QPointF(-5, -6), 22);
    ocean.setColorAt(0, QColor(110, 190, 250));
    ocean.setColorAt(1, QColor(14, 56, 150));
    p->setBrush(ocean);
    p->setPen(QPen(QColor(16, 34, 90), 1));
    p->drawEllipse(centre, 15.5, 15.5);
    p->setPen(Qt::NoPen);
    QPainterPath disc;
    disc.addEllipse(centre, 14.8, 14.8);
    p->setBrush(QColor(70, 170, 66));
    p->drawPath(land().intersected(disc));
    // Meridians and parallels, faint, so that the ball reads as a globe.
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(QColor(200, 230, 255, 70), 1));
    p->drawEllipse(centre, 6.5, 14.8);
    p->drawLine(QPointF(16, 1.5), QPointF(16, 30.5));
    p->drawLine(QPointF(1.5, 16), QPointF(30.5, 16));
    p->drawLine(QPointF(4, 9), QPointF(28, 9));
    p->drawLine(QPointF(4, 23), QPointF(28, 23));
    p->setPen(Qt::NoPen);
    // A crisp white glint in the glass, away from the border.
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setBrush(QColor(White));
    p->drawRect(8, 6, 3, 2);
    p->drawRect(7, 8, 2, 2);
    const QImage flat = canvas.flatten(whiteBackground(scale));
    return TPaletteBuilder({White}).quantise(flat);
}

QPainterPath TKindIconArt::land()
{
    // Two continents, roughly the Americas on the left and Africa on the right.
    QPainterPath land;
    land.moveTo(4, 8);
    land.cubicTo(7, 4, 13, 4, 14, 7);
    land.cubicTo(15, 10, 11, 11, 10, 14);
    land.cubicTo(13, 16, 14, 19, 12, 23);
    land.cubicTo(11, 26, 9, 28, 8, 27);
    land.cubicTo(8, 22, 6, 19, 5, 16);
    land.cubicTo(3, 14, 2, 11, 4, 8);
    land.closeSubpath();
    land.moveTo(19, 5);
    land.cubicTo(22, 3, 27, 5, 28, 8);
    land.cubicTo(26, 9, 23, 9, 21, 10);
    land.cubicTo(24, 11, 28, 12, 27, 16);
    land.cubicTo(26, 20, 24, 22, 23, 26);
    land.cubicTo(21, 27, 20, 24, 20, 21);
    land.cubicTo(20, 18, 17, 16, 18, 12);
    land.cubicTo(18, 9, 17, 7, 19, 5);
    land.closeSubpath();
    return land;
}
