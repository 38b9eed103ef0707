#pragma once

#include <QtGlobal>

// What one entry of the boot menu boots. The code is stored unchanged in the menu file.
enum TSlotKind : quint8
{
    skNothing = 0,
    skFxe = 1,    // an FXE program at the slot's path
    skBin = 2,    // a BIN image at the slot's path
    skMenu = 3,   // a further menu file at the slot's path
    skEuroFw = 4, // the fixed targets of the boot loader: no path
    skPacrom = 5,
    skYafl = 6,
    skExplorer = 7,
};

constexpr int SlotCount = 9;
constexpr int MaxPathLength = 32;
constexpr int MaxNameLength = 8;
constexpr int MenuFileSize = 372;

// Only these kinds boot something found on the memory card, so only they carry a path and a name.
constexpr bool TakesPath(TSlotKind kind)
{
    return kind == skFxe || kind == skBin || kind == skMenu;
}
