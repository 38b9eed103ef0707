#pragma once

#include "SlotKind.h"

#include <QImage>

// The pictures compiled into the program, at scale 1 or at scale 2 (twice the resolution, for
// screens with twice the pixel density). The blank tile is decoded once: the tiles share its
// pixels until one is drawn into, which then gets its own (QImage copies on the first write).
QImage LoadBlankTile(int scale = 1);

// The icon of a kind; a null picture for the empty slot, which has none.
QImage LoadKindIcon(TSlotKind kind, int scale = 1);
