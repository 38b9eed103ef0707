#pragma once

#include <QImage>

constexpr int TileSize = 54;
constexpr int IconSize = 32;
// The icon sits one row above the centre: 11 columns of margin each side, 10 rows above, 12 below.
constexpr int IconLeft = 11;
constexpr int IconTop = 10;

// Redraws a slot's tile whole: first every pixel of the blank tile, so nothing of the earlier
// content survives, then the kind's icon at (IconLeft, IconTop) with its exact-white pixels left
// out so the bubble shows through. A null icon (the empty slot) leaves the bare blank tile.
// Exact white is thus only ever where the blank tile has it, outside the bubble.
//
// At scale 2 the pictures are those of screens with twice the pixel density: a 108x108 tile from
// the 108x108 blank tile and a 64x64 icon at (22, 20), by the same rules.
void ComposeTile(QImage &tile, const QImage &blankTile, const QImage &icon, int scale = 1);
