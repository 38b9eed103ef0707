#include "ComposeTile.h"

#include "PixelAccess.h"

void ComposeTile(QImage &tile, const QImage &blankTile, const QImage &icon)
{
    for (int x = 0; x < TileSize; ++x) {
        for (int y = 0; y < TileSize; ++y)
            WritePixel(tile, x, y, ReadPixel(blankTile, x, y));
    }
    if (icon.isNull())
        return;
    for (int x = 0; x < IconSize; ++x) {
        for (int y = 0; y < IconSize; ++y) {
            const TColor c = ReadPixel(icon, x, y);
            if (c != clWhite)
                WritePixel(tile, x + IconLeft, y + IconTop, c);
        }
    }
}
