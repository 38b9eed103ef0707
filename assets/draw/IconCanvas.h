#pragma once

#include <QImage>
#include <QPainter>

// A 32x32 transparent drawing surface for one icon figure, and the step that
// flattens the figure onto a background without inventing near-white fringes.
class TIconCanvas
{
public:
    static constexpr int Size = 32;

    TIconCanvas();

    QImage &image() { return m_image; }
    // A painter with antialiasing on; the caller ends it before flattening.
    QPainter *painter() { return &m_painter; }

    // Pixels at least half covered by the figure take its colour, the edge ones
    // darkened slightly towards grey; the rest take `background` from the
    // same position. Smooth shading inside the figure is kept as drawn.
    QImage flatten(const QImage &background);
    static QImage filled(QRgb colour);

private:
    QImage m_image;
    QPainter m_painter;
};
