/*
 * Carries an edit into the bytes of an existing menu. The edited menu is encoded in full first,
 * then a value that differs between the two menus has its whole field copied from that encoding to
 * the same offset. The work is done on a copy, whose length never changes.
 */
#include "MenuPatch.h"

#include "MenuFile.h"
#include "MenuLayout.h"

#include <stdexcept>
#include <string>

namespace {

using namespace MenuLayout;

// The bytes of one field of the image, taken from the full encoding of the edited menu.
void Take(QByteArray &image, const QByteArray &encoded, int offset, int width)
{
    image.replace(offset, width, encoded.mid(offset, width));
}

void PatchOptions(QByteArray &image, const QByteArray &encoded, const TBootMenu &before,
                  const TBootMenu &after)
{
    // With icons on in both menus, byte 1 would compare equal and stay 1 after SMC is turned off,
    // so this flag forces the copy.
    const bool smcTurnedOff = before.InitSmcOnBoot && !after.InitSmcOnBoot;
    if (before.InitSmcOnBoot != after.InitSmcOnBoot)
        Take(image, encoded, 0, 1);
    if (before.LoadFxeIcons != after.LoadFxeIcons || smcTurnedOff)
        Take(image, encoded, 1, 1);
    if (before.LoadBootGif != after.LoadBootGif || smcTurnedOff)
        Take(image, encoded, 2, 1);
}

void PatchSlot(QByteArray &image, const QByteArray &encoded, int n, const TMenuSlot &before,
               const TMenuSlot &after)
{
    // Slots count from 1: slot 3 has its kind at offset 5, its path at 76 to 107 and its name at
    // 316 to 323.
    if (before.Kind != after.Kind)
        Take(image, encoded, KindsOffset + n - 1, 1);
    if (before.Path != after.Path)
        Take(image, encoded, PathsOffset + (n - 1) * MaxPathLength, MaxPathLength);
    if (before.Name != after.Name)
        Take(image, encoded, NamesOffset + (n - 1) * MaxNameLength, MaxNameLength);
}

} // namespace

QByteArray PatchBootMenuImage(const QByteArray &image, const TBootMenu &before,
                              const TBootMenu &after)
{
    // The fixed offsets fit only an image of full length.
    if (image.size() != MenuFileSize)
        throw std::invalid_argument("a menu image of " + std::to_string(image.size()) +
                                    " bytes cannot be patched");
    const QByteArray encoded = EncodeBootMenu(after);
    QByteArray patched = image;
    PatchOptions(patched, encoded, before, after);
    for (int n = 1; n <= SlotCount; ++n)
        PatchSlot(patched, encoded, n, before.Slots[n], after.Slots[n]);
    return patched;
}
