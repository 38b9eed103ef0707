#pragma once

#include "SlotKind.h"

// Where the fields of a menu file start; the writer and the reader share them.
namespace MenuLayout {
constexpr int KindsOffset = 3;
constexpr int PathsOffset = 12;
constexpr int NamesOffset = PathsOffset + SlotCount * MaxPathLength;
} // namespace MenuLayout
