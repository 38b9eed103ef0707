#include "IconCanvas.h"

#include <algorithm>

namespace {

// Half-covered outline pixels are blended with this instead of the background,
// so that an icon looks the same on white and on the pale tile.
constexpr int EdgeGrey = 150;

} // namespace

TIconCanvas::TIconCanvas() : m_image(Size, Size, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setPen(Qt::NoPen);
}

QImage TIconCanvas::filled(QRgb colour)
{
    QImage image(Size, Size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage TIconCanvas::flatten(const QImage &background)
{
    if (m_painter.isActive())
        m_painter.end();
    QImage result = background.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y) {
        // Premultiplied: each channel already holds colour * alpha / 255.
        const QRgb *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = 0; x < Size; ++x) {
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
