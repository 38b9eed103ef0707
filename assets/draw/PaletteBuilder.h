#pragma once

#include <QImage>
#include <QList>

// Turns a drawn full-colour picture into an 8-bit indexed one.
//
// The fixed colours take the first entries of the table, in the given order, and
// only pixels of exactly those colours use them: a fixed white therefore never
// swallows a near-white shade, and a shaded pixel never turns white. The other
// colours share the remaining entries (median cut when there are too many);
// unused entries are black.
class TPaletteBuilder
{
public:
    explicit TPaletteBuilder(QList<QRgb> fixedColours);

    QImage quantise(const QImage &picture, int tableSize = 256) const;

private:
    QList<QRgb> m_fixed;

    QList<QRgb> freeColours(const QImage &picture, int count) const;
    static int nearest(const QList<QRgb> &table, int from, QRgb colour);
};
