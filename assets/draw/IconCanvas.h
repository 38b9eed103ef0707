#pragma once

#include <QImage>
#include <QPainter>

// A transparent drawing surface for one icon figure, and the step that flattens the figure onto
// a background without inventing near-white fringes. The figure is always drawn in the
// coordinates of the 32x32 icon; at scale 2 the surface holds 64x64 pixels and the painter draws
// the same shapes at twice the resolution, so edges are antialiased anew instead of enlarged.
class TIconCanvas
{
public:
    static constexpr int Size = 32;

    explicit TIconCanvas(int scale = 1);

    int scale() const { return m_scale; }
    QImage &image() { return m_image; }
    // A painter with antialiasing on; the caller ends it before flattening.
    QPainter *painter() { return &m_painter; }

    // Pixels at least half covered by the figure take its colour, the edge ones
    // darkened slightly towards grey; the rest take `background` from the
    // same position. Smooth shading inside the figure is kept as drawn.
    QImage flatten(const QImage &background);
    static QImage filled(QRgb colour, int scale = 1);

private:
    int m_scale;
    QImage m_image;
    QPainter m_painter;
};
