#pragma once

#include <QImage>
#include <QList>

// The program's 32x32, 16-colour icon: the boot menu's nine bubbles, the
// centre one picked out, on a dark blue square. Fully opaque.
class TMainIconArt
{
public:
    // The standard 16-colour palette of Windows, in its usual order.
    static QList<QRgb> windowsPalette();

    // An indexed image with the 16 entries of windowsPalette().
    static QImage draw();

private:
    static QImage drawFullColour();
};
