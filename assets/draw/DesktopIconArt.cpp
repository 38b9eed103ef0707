#include "DesktopIconArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace {

// A painter on a transparent size x size picture whose coordinates run from 0 to 32, the grid
// that the outlines below are given in.
QImage blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void beginOnGrid(QPainter &p, QImage &image)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(image.width() / 32.0, image.height() / 32.0);
    p.setPen(Qt::NoPen);
}

// A glossy bubble: a white glint towards the upper left, the body colour, a darker rim.
void bubble(QPainter &p, QPointF centre, double radius, QColor body, QColor dark)
{
    QRadialGradient shading(centre - QPointF(radius / 2.5, radius / 2.5), radius * 1.6);
    shading.setColorAt(0, Qt::white);
    shading.setColorAt(0.25, body);
    shading.setColorAt(0.7, body);
    shading.setColorAt(1, dark);
    p.setBrush(shading);
    p.drawEllipse(centre, radius, radius);
}

// The boot menu's ring: eight bubbles from the top anticlockwise round a larger centre one.
void ring(QPainter &p, QPointF centre, double distance, double outer, double inner)
{
    for (int i = 0; i < 8; ++i) {
        const double angle = -M_PI / 2 - i * M_PI / 4;
        bubble(p, centre + QPointF(distance * std::cos(angle), distance * std::sin(angle)), outer,
               QColor(0, 230, 255), QColor(0, 110, 128));
    }
    bubble(p, centre, inner, QColor(255, 226, 0), QColor(150, 120, 0));
}

} // namespace

QImage TDesktopIconArt::program(int size)
{
    QImage image = blank(size);
    QPainter p;
    beginOnGrid(p, image);
    QLinearGradient night(0, 1, 0, 31);
    night.setColorAt(0, QColor(0, 0, 150));
    night.setColorAt(1, QColor(0, 0, 96));
    p.setBrush(night);
    p.setPen(QPen(QColor(40, 60, 255), 1.0));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    p.setPen(Qt::NoPen);
    ring(p, QPointF(16, 16), 10, 3.6, 5.0);
    p.end();
    return image;
}

QImage TDesktopIconArt::menuFile(int size)
{
    QImage image = blank(size);
    QPainter p;
    beginOnGrid(p, image);
    // A sheet with its upper right corner folded over.
    QPainterPath sheet;
    sheet.moveTo(5, 1.5);
    sheet.lineTo(21, 1.5);
    sheet.lineTo(27, 7.5);
    sheet.lineTo(27, 30.5);
    sheet.lineTo(5, 30.5);
    sheet.closeSubpath();
    QLinearGradient paper(0, 1.5, 0, 30.5);
    paper.setColorAt(0, QColor(252, 252, 246));
    paper.setColorAt(1, QColor(222, 224, 214));
    p.setBrush(paper);
    p.setPen(QPen(QColor(96, 100, 116), 1.0));
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(21, 1.5);
    fold.lineTo(21, 7.5);
    fold.lineTo(27, 7.5);
    fold.closeSubpath();
    p.setBrush(QColor(200, 202, 194));
    p.drawPath(fold);
    p.setPen(Qt::NoPen);
    ring(p, QPointF(16, 18.5), 6.8, 2.3, 3.1);
    p.end();
    return image;
}
