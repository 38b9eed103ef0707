#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How the program's pictures are named, for the program that draws them, the build that
// compiles them in, the tiles that read them and the tests that check them: the blank tile and
// the icon of each kind (named in the table of kinds), each a BMP file at scale 1 and again at
// twice the resolution, for screens with twice the pixel density; and the sizes at which the
// desktop icons are drawn and installed.
class TPictureNames
{
public:
    static constexpr int Scales[] = {1, 2};

    static QString BlankTile();

    // The name of a picture at a scale, as Qt names the pictures of denser screens:
    // "KindFxe" at scale 2 is "KindFxe@2x".
    static QString AtScale(const QString &base, int scale);

    // Its file among the pictures: "KindFxe@2x.bmp".
    static QString File(const QString &base, int scale);

    // The window's pictures at scale 1: the blank tile, then the kinds' icons in the order of
    // their codes.
    static QStringList WindowPictures();

    // The desktop icons' sizes, smallest first, as the build states them in ZIR_ICON_SIZES.
    static QList<int> DesktopIconSizes();
};
