/*
 * Paints the icon with smooth shading first and then reduces it to a fixed table of 16 colours.
 * Each pixel takes the table entry at the smallest squared RGB distance, without dithering, so the
 * gradients fall into flat areas. The table attached to the result is the one searched, which
 * keeps pixel values and colours in step.
 */
#include "MainIconArt.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>
#include <climits>
#include <cmath>

QList<QRgb> TMainIconArt::windowsPalette()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage TMainIconArt::drawFullColour()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 31, 31);
    p.setPen(Qt::NoPen);

    // Glossy bubbles; the nearest of the 16 colours turns the smooth shading
    // into a white glint, a body colour and a darker shade.
    auto bubble = [&p](QPointF centre, double radius, QColor light, QColor body, QColor dark) {
        // The gradient starts up and left of the centre and reaches further than the bubble, so
        // only the lower right rim gets dark. For radius 5.2 it spans 8.32; the far rim lies about
        // 8.1 from its start, the near rim about 2.3.
        QRadialGradient shading(centre - QPointF(radius / 2.5, radius / 2.5), radius * 1.6);
        shading.setColorAt(0, light);
        shading.setColorAt(0.25, body);
        shading.setColorAt(0.7, body);
        shading.setColorAt(1, dark);
        p.setBrush(shading);
        p.drawEllipse(centre, radius, radius);
    };
    const QPointF centre(16, 16);
    for (int i = 0; i < 8; ++i) {
        // With y pointing down, -90 degrees is the top, and subtracting 45 leads to the upper
        // left.
        const double angle = -M_PI / 2 - i * M_PI / 4; // from the top, anticlockwise
        bubble(centre + QPointF(11 * std::cos(angle), 11 * std::sin(angle)), 3.8, Qt::white,
               QColor(0, 255, 255), QColor(0, 128, 128));
    }
    bubble(centre, 5.2, Qt::white, QColor(255, 255, 0), QColor(128, 128, 0));
    return image;
}

QImage TMainIconArt::draw()
{
    const QImage full = drawFullColour();
    const QList<QRgb> palette = windowsPalette();
    QImage indexed(32, 32, QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb c = full.pixel(x, y);
            int best = 0;
            int bestDistance = INT_MAX;
            for (int i = 0; i < palette.size(); ++i) {
                const int dr = qRed(palette[i]) - qRed(c);
                const int dg = qGreen(palette[i]) - qGreen(c);
                const int db = qBlue(palette[i]) - qBlue(c);
                const int distance = dr * dr + dg * dg + db * db;
                // On a tie the lower index wins. For example (0,200,200) is 6050 from (0,255,255)
                // but 10368 from (0,128,128), so it becomes entry 14.
                if (distance < bestDistance) {
                    best = i;
                    bestDistance = distance;
                }
            }
            indexed.setPixel(x, y, uint(best));
        }
    return indexed;
}
