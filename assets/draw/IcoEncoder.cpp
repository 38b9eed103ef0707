/*
 * Serialises a 16-colour picture into the bytes of an icon file, held in memory. The sizes are
 * worked out first because the directory entry, written ahead of the picture, states its length
 * and offset. Headers, colour table, colour rows and mask then follow in that fixed order, so the
 * sizes must match what is appended.
 */
#include "IcoEncoder.h"

#include "LittleEndian.h"

#include <stdexcept>

QByteArray TIcoEncoder::encode4(const QImage &indexed)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() != 16)
        throw std::invalid_argument("16-colour indexed picture expected");

    const int width = indexed.width();
    const int height = indexed.height();
    // Rows are padded to whole 32-bit words: a width of 32 gives 16 colour bytes and 4 mask bytes,
    // a width of 33 gives 20 and 8.
    const int colourStride = (width * 4 + 31) / 32 * 4;
    const int maskStride = (width + 31) / 32 * 4;
    const int dataSize = 40 + 16 * 4 + colourStride * height + maskStride * height;
    const int directorySize = 6 + 16;

    QByteArray bytes;
    putU16(bytes, 0); // reserved
    putU16(bytes, 1); // type: icon
    putU16(bytes, 1); // one image

    bytes.append(char(width));
    bytes.append(char(height));
    bytes.append(char(16)); // colours
    bytes.append(char(0));
    putU16(bytes, 1); // planes
    putU16(bytes, 4); // bits per pixel
    putU32(bytes, dataSize);
    putU32(bytes, directorySize);

    // The image's own header counts the colour rows and the mask rows together.
    putU32(bytes, 40);
    putU32(bytes, width);
    putU32(bytes, height * 2);
    putU16(bytes, 1);
    putU16(bytes, 4);
    putU32(bytes, 0);
    putU32(bytes, colourStride * height + maskStride * height);
    putU32(bytes, 0);
    putU32(bytes, 0);
    putU32(bytes, 0);
    putU32(bytes, 0);

    for (int i = 0; i < 16; ++i) {
        const QRgb c = indexed.color(i);
        bytes.append(char(qBlue(c)));
        bytes.append(char(qGreen(c)));
        bytes.append(char(qRed(c)));
        bytes.append(char(0));
    }
    // Rows go bottom up, two pixels to a byte with the left one in the high half: indices 5 and 10
    // become 0x5A.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourStride, '\0');
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < width; ++x)
            row[x / 2] = char(uchar(row[x / 2]) | ((line[x] & 0x0F) << (x % 2 ? 0 : 4)));
        bytes.append(row);
    }
    // An all-zero AND mask: every pixel is drawn.
    bytes.append(QByteArray(maskStride * height, '\0'));
    return bytes;
}
