#pragma once

#include <QByteArray>
#include <QImage>

// Writes uncompressed, bottom-up Windows bitmaps with a plain BITMAPINFOHEADER.
// We write the bytes ourselves so that the stored depth and colour table are
// exactly the ones we chose, whatever the image library would prefer.
class TBmpEncoder
{
public:
    // 24 bits per pixel, no colour table.
    static QByteArray encode24(const QImage &image);
    // 8 or 1 bits per pixel from an indexed image whose colour table has
    // exactly 256 or 2 entries; the indices are written as they are.
    static QByteArray encodeIndexed(const QImage &indexed, int bitsPerPixel);

private:
    static int rowStride(int width, int bitsPerPixel);
    static QByteArray headers(const QImage &image, int bitsPerPixel, int colourCount);
};
