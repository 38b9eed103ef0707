/*
 * Makes one key colour of a picture transparent, working on a 32-bit copy.
 */
#include "TileLook.h"

QImage SeeThroughLook(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage look = picture.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop clears this very pixel; the forced alpha leaves only RGB to compare.
    const QRgb key = look.pixel(0, look.height() - 1) | 0xFF000000u;
    for (int y = 0; y < look.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(look.scanLine(y));
        for (int x = 0; x < look.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
        }
    }
    return look;
}
