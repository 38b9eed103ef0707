#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Tiny hand-made bitmap letters for the icons. The artwork must come out the
// same on every machine, so no system font is used for it.
class TPixelFont
{
public:
    enum TSize
    {
        Small,
        Large
    }; // 3x5 and 5x7 cells

    // Sets the pixels of `text` with its top-left corner at (x, y). At scale 2 the cells are twice
    // as wide and high; letters with slanted or round strokes have glyphs of their own there.
    static void draw(QImage &image, int x, int y, const QString &text, QColor colour, TSize size,
                     int scale = 1);
    // The width at scale 1.
    static int width(const QString &text, TSize size);

private:
    static const char *const *glyph(QChar letter, TSize size, int scale);
};
