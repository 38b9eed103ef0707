#pragma once

#include <QtGlobal>
#include <array>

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

// Everything the program knows of each kind, in the order of the codes. This is the one place
// that lists the kinds: their count, the reader's range check, the words for them, the window's
// controls, the tile pictures and the file types that a slot boots all follow it.
struct TSlotKindInfo
{
    TSlotKind Kind;
    const char *Caption;   // as the window's options call it; translated where the window shows it
    const char *Keyword;   // one lower-case word, for menu descriptions in JSON
    bool TakesPath;        // boots something found on the memory card, at the slot's path
    const char *Picture;   // the name of its icon among the program's pictures; none for Nothing
    const char *Extension; // of the files that it boots, without the dot; only kinds with a path
};

inline constexpr std::array<TSlotKindInfo, 8> SlotKinds = {{
    {skNothing, QT_TRANSLATE_NOOP("SlotText", "Nothing"), "nothing", false, nullptr, nullptr},
    {skFxe, "FXE", "fxe", true, "KindFxe", "fxe"},
    {skBin, "BIN", "bin", true, "KindBin", "bin"},
    {skMenu, "RBM", "menu", true, "KindMenu", "rbm"},
    {skEuroFw, QT_TRANSLATE_NOOP("SlotText", "Euro Fw"), "euroFw", false, "KindEuroFw", nullptr},
    {skPacrom, QT_TRANSLATE_NOOP("SlotText", "Pacrom"), "pacrom", false, "KindPacrom", nullptr},
    {skYafl, QT_TRANSLATE_NOOP("SlotText", "Yafl / Wind-ups"), "yafl", false, "KindYafl", nullptr},
    {skExplorer, QT_TRANSLATE_NOOP("SlotText", "Explorer"), "explorer", false, "KindExplorer",
     nullptr},
}};

constexpr int SlotKindCount = int(SlotKinds.size());

namespace SlotKindCheck {
constexpr bool RowsFollowCodes()
{
    for (int code = 0; code < SlotKindCount; ++code) {
        if (SlotKinds[code].Kind != code)
            return false;
    }
    return true;
}
static_assert(RowsFollowCodes(), "SlotKinds must list every kind once, in the order of the codes");
static_assert(SlotKinds.back().Kind == skExplorer, "a kind after the last row has no row");

// A file dropped on a tile or picked on the card finds its kind by its extension, so exactly the
// kinds that take a path name one; and every kind but Nothing has an icon to stamp on its tile.
constexpr bool ColumnsFollowKinds()
{
    for (const TSlotKindInfo &info : SlotKinds) {
        if (bool(info.Extension) != info.TakesPath)
            return false;
        if (bool(info.Picture) != (info.Kind != skNothing))
            return false;
    }
    return true;
}
static_assert(ColumnsFollowKinds(), "a kind's extension and picture do not follow the kind");
} // namespace SlotKindCheck

// Whether a byte of a menu file is the code of a kind.
constexpr bool IsSlotKindCode(int code)
{
    return code >= 0 && code < SlotKindCount;
}

constexpr const TSlotKindInfo &SlotKindInfo(TSlotKind kind)
{
    return SlotKinds[kind];
}

// Only these kinds boot something found on the memory card, so only they carry a path and a name.
constexpr bool TakesPath(TSlotKind kind)
{
    return SlotKindInfo(kind).TakesPath;
}
