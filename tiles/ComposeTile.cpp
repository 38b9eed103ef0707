/*
 * Paints a slot's tile pixel by pixel through ReadPixel and WritePixel, the blank tile first and
 * the icon over it.
 */
#include "ComposeTile.h"

#include "PixelAccess.h"

void ComposeTile(QImage &tile, const QImage &blankTile, const QImage &icon, int scale)
{
    // Blank tile and icon must come in this scale already; nothing is resized here.
    const int tileSize = TileSize * scale;
    for (int x = 0; x < tileSize; ++x) {
        for (int y = 0; y < tileSize; ++y)
            WritePixel(tile, x, y, ReadPixel(blankTile, x, y));
    }
    if (icon.isNull())
        return;
    const int iconSize = IconSize * scale;
    for (int x = 0; x < iconSize; ++x) {
        for (int y = 0; y < iconSize; ++y) {
            const TColor c = ReadPixel(icon, x, y);
            if (c != clWhite)
                WritePixel(tile, x + IconLeft * scale, y + IconTop * scale, c);
        }
    }
}
