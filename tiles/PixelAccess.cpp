/*
 * Converts between QImage's pixel values and TColor, which orders the colour bytes the other way
 * round.
 */
#include "PixelAccess.h"

TColor ReadPixel(const QImage &picture, int x, int y)
{
    const QRgb rgb = picture.pixel(x, y);
    return RgbToColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void WritePixel(QImage &picture, int x, int y, TColor color)
{
    // On an indexed picture setPixel takes a table index, not a colour.
    if (picture.format() != QImage::Format_RGB32)
        picture.convertTo(QImage::Format_RGB32);
    picture.setPixel(x, y, qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
}
