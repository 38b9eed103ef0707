#pragma once

#include <QImage>
#include <QtGlobal>

// A colour as the tile code works with it: red in the low byte, then green, then blue, high
// byte 0.
using TColor = quint32;

constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor RgbToColor(int red, int green, int blue)
{
    return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}

// The exact RGB of one pixel. For a picture with a colour table this is the colour of the entry
// that the pixel uses, so two entries that hold the same colour read alike.
TColor ReadPixel(const QImage &picture, int x, int y);

// Stores the colour exactly; reading the pixel back gives the same value. A picture with a
// colour table is first turned into a true-colour one.
void WritePixel(QImage &picture, int x, int y, TColor color);
