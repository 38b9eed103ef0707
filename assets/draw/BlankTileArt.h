#pragma once

#include <QImage>

// The empty slot tile: a glossy bubble filling the 54x54 square, or at scale 2 the 108x108 one of
// screens with twice the pixel density, each pixel shaded at its own place on the bubble.
//
// Exact white is the see-through colour of a tile, so the bubble must hold no
// white and its outside nothing else. The bubble's edge is blended towards a
// mid grey instead of white: an unselected tile is drawn on the window's grey
// with its white left out, and a light fringe would show there as a halo.
class TBlankTileArt
{
public:
    static constexpr int Size = 54;
    // The lightest colour of the bubble, the core of its highlight.
    static constexpr QRgb Lightest = 0xFFF7FFF7; // (247,255,247)

    static QImage draw(int scale = 1);

private:
    static double coverage(int x, int y, int scale);
    static QRgb shade(double px, double py);
    static QRgb capLightness(QRgb colour);
};
