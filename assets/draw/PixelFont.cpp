#include "PixelFont.h"

namespace {

// Each glyph is a list of rows; '#' marks a set pixel.
const char *const Small0[] = {"###", "#.#", "#.#", "#.#", "###"};
const char *const Small1[] = {".#.", "##.", ".#.", ".#.", "###"};
const char *const LargeF[] = {"#####", "##...", "##...", "####.", "##...", "##...", "##..."};
const char *const LargeX[] = {"##.##", "##.##", ".###.", "..#..", ".###.", "##.##", "##.##"};
const char *const LargeE[] = {"#####", "##...", "##...", "####.", "##...", "##...", "#####"};

// The glyphs at scale 2 whose strokes are not straight: rounded, or slanted in finer steps.
const char *const Small0x2[] = {".####.", "######", "##..##", "##..##", "##..##",
                                "##..##", "##..##", "##..##", "######", ".####."};
const char *const Small1x2[] = {"..##..", ".###..", "####..", "..##..", "..##..",
                                "..##..", "..##..", "..##..", "######", "######"};
const char *const LargeXx2[] = {"###....###", "###....###", "####..####", ".###..###.",
                                "..######..", "...####...", "....##....", "....##....",
                                "...####...", "..######..", ".###..###.", "####..####",
                                "###....###", "###....###"};

int cellWidth(TPixelFont::TSize size)
{
    return size == TPixelFont::Small ? 3 : 5;
}
int cellHeight(TPixelFont::TSize size)
{
    return size == TPixelFont::Small ? 5 : 7;
}

} // namespace

const char *const *TPixelFont::glyph(QChar letter, TSize size, int scale)
{
    if (size == Small) {
        if (scale == 2)
            return letter == '0' ? Small0x2 : letter == '1' ? Small1x2 : nullptr;
        return letter == '0' ? Small0 : letter == '1' ? Small1 : nullptr;
    }
    switch (letter.unicode()) {
    case 'F':
        return LargeF;
    case 'X':
        return scale == 2 ? LargeXx2 : LargeX;
    case 'E':
        return LargeE;
    default:
        return nullptr;
    }
}

int TPixelFont::width(const QString &text, TSize size)
{
    return text.isEmpty() ? 0 : int(text.size()) * (cellWidth(size) + 1) - 1;
}

void TPixelFont::draw(QImage &image, int x, int y, const QString &text, QColor colour, TSize size,
                      int scale)
{
    const int w = cellWidth(size);
    const int h = cellHeight(size);
    for (QChar letter : text) {
        if (const char *const *rows = glyph(letter, size, scale)) {
            // A glyph of its own has the full resolution; the others, all straight strokes, are
            // the same shape with each pixel a square of `scale` pixels.
            const bool own = rows != glyph(letter, size, 1);
            const int step = own ? 1 : scale;
            for (int row = 0; row < h * scale; ++row)
                for (int col = 0; col < w * scale; ++col)
                    if (rows[row / step][col / step] == '#' && image.valid(x + col, y + row))
                        image.setPixel(x + col, y + row, colour.rgb());
        }
        x += (w + 1) * scale;
    }
}
