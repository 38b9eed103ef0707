#include "IconCanvas.h"

#include <algorithm>

namespace {

// Half-covered outline pixels are blended with this instead of the background,
// so that an icon looks the same on white and on the pale tile.
constexpr int EdgeGrey = 150;

} // namespace

TIconCanvas::TIconCanvas(int scale)
    : m_scale(scale), m_image(Size * scale, Size * scale, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
    if (scale != 1)
        m_painter.scale(scale, scale);
}

QImage TIconCanvas::filled(QRgb colour, int scale)
{
    QImage image(Size * scale, Size * scale, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage TIconCanvas::flatten(const QImage &background)
{
    if (m_painter.isActive())
        m_painter.end();
    QImage result = background.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < m_image.height(); ++y) {
        // Premultiplied: each channel already holds colour * alpha / 255.
        const QRgb *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            const QRgb p = line[x];
            const int rest = 255 - qAlpha(p);
            if (qAlpha(p) < 128)
                continue;
            auto over = [rest](int premultiplied) {
                return std::min(255, premultiplied + (EdgeGrey * rest + 127) / 255);
            };
            result.setPixel(x, y, qRgb(over(qRed(p)), over(qGreen(p)), over(qBlue(p))));
        }
    }
    return result;
}
