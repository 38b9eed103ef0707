#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>

// The seven 32x32 kind icons, each in the form in which it is stored:
// full colour (RGB32) for the 24-bit ones, indexed for the others.
//
// Exact white is left out when an icon is stamped on a tile, so white appears
// only where the bubble is meant to show through.
class TKindIconArt
{
public:
    // The light background of the two icons that hold no white.
    static constexpr QRgb LightBackground = 0xFFF8F8F8; // (248,248,248)

    static QImage fxe();      // a program window labelled FXE
    static QImage bin();      // a disc with a binary tag
    static QImage menu();     // a sheet with list rows
    static QImage euroFw();   // a firmware chip with a light trail
    static QImage pacrom();   // a game cartridge with a gem on its label
    static QImage yafl();     // a wind-up key, black on white
    static QImage explorer(); // a globe

    // The 14 shades of the euroFw trail, darkest first.
    static QList<QRgb> trailShades();

private:
    static QImage withoutWhite(QImage image);
    static void drawTrail(QImage &image);
    static QPainterPath land();
};
