#pragma once

#include <QImage>
#include <QList>

// The icons that desktops show, in full colour with transparency, drawn from their outlines at
// each size (a small size is never a shrunken large one, nor a large one an enlarged small one):
// the program's icon, the MainIcon motif of nine bubbles on a dark blue square with rounded
// corners, and the icon of its menu files, a sheet of paper bearing the ring of bubbles.
class TDesktopIconArt
{
public:
    static QImage program(int size);
    static QImage menuFile(int size);
};
