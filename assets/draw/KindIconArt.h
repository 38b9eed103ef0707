#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>

// The seven kind icons, each in the form in which it is stored: full colour (RGB32) for the
// 24-bit ones, indexed for the others. Scale 1 gives the 32x32 pictures of ordinary screens,
// scale 2 the 64x64 ones of screens with twice the pixel density, drawn from the same shapes
// at that resolution.
//
// Exact white is left out when an icon is stamped on a tile, so white appears
// only where the bubble is meant to show through.
class TKindIconArt
{
public:
    // The light background of the two icons that hold no white.
    static constexpr QRgb LightBackground = 0xFFF8F8F8; // (248,248,248)

    static QImage fxe(int scale = 1);      // a program window labelled FXE
    static QImage bin(int scale = 1);      // a disc with a binary tag
    static QImage menu(int scale = 1);     // a sheet with list rows
    static QImage euroFw(int scale = 1);   // a firmware chip with a light trail
    static QImage pacrom(int scale = 1);   // a game cartridge with a gem on its label
    static QImage yafl(int scale = 1);     // a wind-up key, black on white
    static QImage explorer(int scale = 1); // a globe

    // The 14 shades of the euroFw trail, darkest first.
    static QList<QRgb> trailShades();

private:
    static QImage withoutWhite(QImage image);
    static void drawGem(QPainter *p, int scale);
    static void drawTrail(QImage &image, int scale);
    static QPainterPath land();
};
