#include "PixelFont.h"

namespace {

// Each glyph is a list of rows; '#' marks a set pixel.
const char *const Small0[] = {"###", "#.#", "#.#", "#.#", "###"};
const char *const Small1[] = {".#.", "##.", ".#.", ".#.", "###"};
const char *const LargeF[] = {"#####", "##...", "##...", "####.", "##...", "##...", "##..."};
const char *const LargeX[] = {"##.##", "##.##", ".###.", "..#..", ".###.", "##.##", "##.##"};
const char *const LargeE[] = {"#####", "##...", "##...", "####.", "##...", "##...", "#####"};

int cellWidth(TPixelFont::TSize size)
{
    return size == TPixelFont::Small ? 3 : 5;
}
int cellHeight(TPixelFont::TSize size)
{
    return size == TPixelFont::Small ? 5 : 7;
}

} // namespace

const char *const *TPixelFont::glyph(QChar letter, TSize size)
{
    if (size == Small)
        return letter == '0' ? Small0 : letter == '1' ? Small1 : nullptr;
    switch (letter.unicode()) {
    case 'F':
        return LargeF;
    case 'X':
        return LargeX;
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

void TPixelFont::draw(QImage &image, int x, int y, const QString &text, QColor colour, TSize size)
{
    for (QChar letter : text) {
        if (const char *const *rows = glyph(letter, size)) {
            for (int row = 0; row < cellHeight(size); ++row)
                for (int col = 0; col < cellWidth(size); ++col)
                    if (rows[row][col] == '#' && image.valid(x + col, y + row))
                        image.setPixel(x + col, y + row, colour.rgb());
        }
        x += cellWidth(size) + 1;
    }
}
