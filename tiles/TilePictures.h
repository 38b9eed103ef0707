#pragma once

#include "SlotKind.h"

#include <QImage>

// The pictures compiled into the program. Each call gives a picture of its own, so no two
// controls share one.
QImage LoadBlankTile();

// The icon of a kind; a null picture for the empty slot, which has none.
QImage LoadKindIcon(TSlotKind kind);
