#include "BootMenu.h"

#include <utility>

TMenuSlot &TMenuSlots::operator[](int n)
{
    Q_ASSERT(n >= 1 && n <= SlotCount);
    return Items[n - 1];
}

const TMenuSlot &TMenuSlots::operator[](int n) const
{
    Q_ASSERT(n >= 1 && n <= SlotCount);
    return Items[n - 1];
}

void TBootMenu::SelectSlot(int n)
{
    Q_ASSERT(n >= 1 && n <= SlotCount);
    Selected = n;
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
