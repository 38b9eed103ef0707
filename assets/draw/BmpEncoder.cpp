/*
 * Serialises a QImage into the bytes of a BMP file. Both encoders append the headers first and
 * then the rows, last row first. The headers state sizes and offsets before any pixel is written,
 * so the rows that follow must have the same depth and the same rowStride.
 */
#include "BmpEncoder.h"

#include "LittleEndian.h"

#include <stdexcept>

// For 54 pixels at 24 bits: 1296 + 31 = 1327, divided by 32 is 41, times 4 is 164 bytes, of which
// 162 hold pixels and 2 are padding.
int TBmpEncoder::rowStride(int width, int bitsPerPixel)
{
    // Every row is padded to a whole number of 32-bit words.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

QByteArray TBmpEncoder::headers(const QImage &image, int bitsPerPixel, int colourCount)
{
    const int fileHeaderSize = 14;
    const int infoHeaderSize = 40;
    // The pixels start at 54 without a colour table, at 62 with 2 colours and at 1078 with 256.
    const int pixelOffset = fileHeaderSize + infoHeaderSize + colourCount * 4;
    const int imageSize = rowStride(image.width(), bitsPerPixel) * image.height();
    const quint32 pixelsPerMetre = 2835; // 72 dots per inch

    QByteArray bytes;
    bytes.append("BM");
    putU32(bytes, pixelOffset + imageSize);
    putU16(bytes, 0);
    putU16(bytes, 0);
    putU32(bytes, pixelOffset);

    putU32(bytes, infoHeaderSize);
    putU32(bytes, image.width());
    putU32(bytes, image.height()); // positive: rows stored bottom-up
    putU16(bytes, 1);
    putU16(bytes, bitsPerPixel);
    putU32(bytes, 0); // BI_RGB, uncompressed
    putU32(bytes, imageSize);
    putU32(bytes, pixelsPerMetre);
    putU32(bytes, pixelsPerMetre);
    putU32(bytes, colourCount);
    putU32(bytes, 0);

    // Each entry takes four bytes, blue first and a zero last; the loop does nothing for 24 bits.
    for (int i = 0; i < colourCount; ++i) {
        const QRgb c = image.color(i);
        bytes.append(char(qBlue(c)));
        bytes.append(char(qGreen(c)));
        bytes.append(char(qRed(c)));
        bytes.append(char(0));
    }
    return bytes;
}

QByteArray TBmpEncoder::encode24(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes = headers(rgb, 24, 0);
    const int padding = rowStride(rgb.width(), 24) - rgb.width() * 3;
    for (int y = rgb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            bytes.append(char(qBlue(c)));
            bytes.append(char(qGreen(c)));
            bytes.append(char(qRed(c)));
        }
        bytes.append(QByteArray(padding, '\0'));
    }
    return bytes;
}

QByteArray TBmpEncoder::encodeIndexed(const QImage &indexed, int bitsPerPixel)
{
    const int colourCount = 1 << bitsPerPixel;
    // The headers reserve and write exactly this many colours, so a shorter table would leave
    // entries without a colour of their own.
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() != colourCount)
        throw std::invalid_argument("indexed picture with a full colour table expected");

    QByteArray bytes = headers(indexed, bitsPerPixel, colourCount);
    const int stride = rowStride(indexed.width(), bitsPerPixel);
    for (int y = indexed.height() - 1; y >= 0; --y) {
        // Starting from zeros lets pixels be merged in with OR and leaves the padding zero.
        QByteArray row(stride, '\0');
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            // Pixels are packed from the most significant bit of each byte.
            const int bit = x * bitsPerPixel;
            // At 1 bit, pixel 10 has bit 10 and shift 8 - 1 - 2 = 5, so it lands in byte 1 under
            // mask 0x20. At 8 bits the shift is 0 and each index fills its byte.
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = char(uchar(row[bit / 8]) | (line[x] << shift));
        }
        bytes.append(row);
    }
    return bytes;
}
