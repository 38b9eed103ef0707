#include "BootMenu.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A slot number indexes the menu's memory: one from outside 1 to 9 is refused in every build,
// with an error that says which, rather than reading or writing past the nine slots.
int CheckedSlot(int n)
{
    if (n < 1 || n > SlotCount)
        throw std::out_of_range("slot " + std::to_string(n) + ": a menu has slots 1 to " +
                                std::to_string(SlotCount));
    return n;
}

} // namespace

TMenuSlot &TMenuSlots::operator[](int n)
{
    return Items[CheckedSlot(n) - 1];
}

const TMenuSlot &TMenuSlots::operator[](int n) const
{
    return Items[CheckedSlot(n) - 1];
}

void TBootMenu::SelectSlot(int n)
{
    Selected = CheckedSlot(n);
}

void TBootMenu::ChangeSlot(TSlotKind kind, const QByteArray &path, const QByteArray &name)
{
    TMenuSlot &slot = Slots[Selected];
    slot.Kind = kind;
    if (TakesPath(kind)) {
        slot.Path = path;
        slot.Name = name;
    }
}

void TBootMenu::AssignContent(const TBootMenu &other)
{
    const int selected = Selected;
    *this = other;
    Selected = selected;
}

void TBootMenu::SwapSlots(int a, int b)
{
    if (a != b) // a self-swap would move a slot's texts onto themselves
        std::swap(Slots[a], Slots[b]);
}

void TBootMenu::CopySlot(int from, int to)
{
    Slots[to] = Slots[from];
}

void TBootMenu::ClearSlot(int n)
{
    Slots[n] = TMenuSlot();
}
