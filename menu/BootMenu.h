#pragma once

#include "SlotKind.h"

#include <QByteArray>
#include <array>

// One entry of the menu. Texts are single-byte Windows-1252, exactly as typed: no trimming, no
// check of form, and no length limit here (the edit boxes limit them, the writer cuts them).
struct TMenuSlot
{
    TSlotKind Kind = skNothing;
    QByteArray Path;
    QByteArray Name;

    bool operator==(const TMenuSlot &) const = default;
};

// The nine slots, numbered 1 to 9 as the user sees them: 1 is the centre, 2 to 9 run
// anticlockwise round the ring from the top.
class TMenuSlots
{
public:
    TMenuSlot &operator[](int n);
    const TMenuSlot &operator[](int n) const;

    bool operator==(const TMenuSlots &) const = default;

private:
    std::array<TMenuSlot, SlotCount> Items{};
};

// The boot menu being designed. The window owns the one instance for the whole run.
class TBootMenu
{
public:
    // The boot loader's general options. The window copies its three check boxes in here right
    // before each save; between saves these carry no meaning of their own.
    bool InitSmcOnBoot = false;
    bool LoadFxeIcons = false; // only counts together with InitSmcOnBoot
    bool LoadBootGif = false;  // only counts together with InitSmcOnBoot

    TMenuSlots Slots;

    int SelectedSlot() const { return Selected; }

    // n from 1 to 9. Only the selection changes; nothing of slot n is read back anywhere.
    void SelectSlot(int n);

    // Stores the kind in the selected slot. The path and name are taken only for kinds that boot
    // something at a path; other kinds keep the slot's earlier path and name, which the menu
    // file still carries.
    void ChangeSlot(TSlotKind kind, const QByteArray &path = {}, const QByteArray &name = {});

    // Takes the slots and the three options of the other menu; the selection stays, because it
    // belongs to the window's work and not to what the menu holds.
    void AssignContent(const TBootMenu &other);

    // Equal when everything matches, the selection included.
    bool operator==(const TBootMenu &) const = default;

    // Arranging the nine places: slots a and b trade kind, path and name; slot `to` becomes an
    // exact copy of slot `from`; slot n holds Nothing with empty texts, as a slot of a new menu.
    // They change no selection. A slot swapped or copied onto itself stays as it was.
    void SwapSlots(int a, int b);
    void CopySlot(int from, int to);
    void ClearSlot(int n);

private:
    int Selected = 1;
};
