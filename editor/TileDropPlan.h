#pragma once

#include "BootMenu.h"
#include "Card.h"
#include "SlotText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What local files dropped on a slot tile do to the menu, worked out before anything changes.
//
// Each file fills one slot: the first the slot it was dropped on, whatever that holds; the
// others the empty slots (kind Nothing) after it in slot order, going round from slot 9 to
// slot 1, so that nothing already set is overwritten except where the user aimed. Files left
// over once the empty slots run out are not placed and are told about.
//
// A drop is taken whole or not at all: when any file cannot be put into a slot (its type is not
// one a slot boots, it lies off the card, its gp:\ path is too long or holds a character that a
// menu file cannot hold), the drop is refused and the menu stays as it was, so the user never
// has to find out which half of a drop went in.

// One slot's new content.
struct TSlotFill
{
    int Slot = 0;
    TMenuSlot Content;

    bool operator==(const TSlotFill &) const = default;
};

struct TTileDropPlan
{
    QList<TSlotFill> Fills; // in the order of the files, the dropped-on slot first
    QStringList Refusals;   // one sentence for each file that no slot can take
    QStringList Unplaced;   // the files that found no empty slot, as given

    bool IsRefused() const { return !Refusals.isEmpty(); }
};

// The slots that files dropped on slot n fill, in order: n itself, then the empty slots after it.
QList<int> DropSlotOrder(const TBootMenu &menu, int n);

// The plan for files dropped on slot n, with their gp:\ paths on card.
TTileDropPlan PlanTileDrop(const TBootMenu &menu, int n, const QStringList &files,
                           const TCard &card);

// The sentences that refuse the files whose type no slot boots, whatever the card; empty when
// every file is of such a type.
QStringList ForeignFileRefusals(const QStringList &files);

// The message that refuses a drop, listing why for each file; the file names are plain text.
QString DescribeRefusedDrop(const TTileDropPlan &plan);

// The note on files that did not fit, naming them; empty when all fitted.
QString DescribeUnplacedFiles(const TTileDropPlan &plan);
