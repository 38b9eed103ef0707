/*
 * Works out what dropping files on a slot tile would do, without touching the menu, and words the
 * messages about it. PlanTileDrop takes the slot order from DropSlotOrder and runs each file
 * through PlaceFile, which yields either slot content or a refusal sentence. The two Describe
 * functions turn the finished plan into text, while ForeignFileRefusals judges by file type alone
 * and needs no card.
 */
#include "TileDropPlan.h"

#include "Ansi.h"
#include "CardLookup.h"
#include "FileName.h"
#include "SlotText.h"

#include <QCoreApplication>

namespace {

QString ForeignFileRefusal(const QString &file)
{
    return QCoreApplication::translate(
               "TTileDropPlan",
               "\"%1\" is not a file that a slot boots: only FXE programs (.fxe), BIN images "
               "(.bin) and menu files (.rbm) are taken.")
        .arg(PrintableFileName(file));
}

// The slot for one accepted file, or the sentence that refuses it.
QString PlaceFile(const QString &file, TCardLookup &card, TMenuSlot &slot)
{
    const std::optional<TSlotKind> kind = DroppedFileKind(file);
    if (!kind)
        return ForeignFileRefusal(file);
    const TCardPath path = card.PathOf(file);
    if (!path.IsAccepted())
        return path.Refusal;
    // The slot is filled only after both checks pass; the empty string returned below is what
    // tells PlanTileDrop that the file was accepted.
    slot.Kind = *kind;
    slot.Path = path.Path;
    slot.Name = ToAnsi(SuggestSlotName(file));
    return {};
}

} // namespace

QList<int> DropSlotOrder(const TBootMenu &menu, int n)
{
    QList<int> order{n};
    for (int step = 1; step < SlotCount; ++step) {
        // Slots count from 1, so n is shifted down for the remainder and up again: with nine slots
        // and n = 8, steps 1, 2 and 3 give 9, 1 and 2.
        const int other = (n - 1 + step) % SlotCount + 1;
        if (menu.Slots[other].Kind == skNothing)
            order << other;
    }
    return order;
}

TTileDropPlan PlanTileDrop(const TBootMenu &menu, int n, const QStringList &files,
                           const TCard &card)
{
    TTileDropPlan plan;
    const QList<int> order = DropSlotOrder(menu, n);
    // One lookup for the whole drop: thousands of files from one folder read it once.
    TCardLookup lookup(card);
    for (const QString &file : files) {
        TMenuSlot slot;
        const QString refusal = PlaceFile(file, lookup, slot);
        // The number of fills so far is also the index of the next slot in order, so a refused
        // file uses none up.
        if (!refusal.isEmpty())
            plan.Refusals << refusal;
        else if (plan.Fills.size() < order.size())
            plan.Fills << TSlotFill{order[plan.Fills.size()], slot};
        else
            plan.Unplaced << file;
    }
    // Checked after the loop, so that Refusals covers every bad file and not just the first.
    if (plan.IsRefused()) {
        plan.Fills.clear();
        plan.Unplaced.clear();
    }
    return plan;
}

QStringList ForeignFileRefusals(const QStringList &files)
{
    QStringList refusals;
    for (const QString &file : files) {
        if (!DroppedFileKind(file))
            refusals << ForeignFileRefusal(file);
    }
    return refusals;
}

QString DescribeRefusedDrop(const TTileDropPlan &plan)
{
    if (!plan.IsRefused())
        return {};
    return QCoreApplication::translate("TTileDropPlan",
                                       "Nothing was dropped: %n file(s) cannot be put into a slot.",
                                       nullptr, int(plan.Refusals.size())) +
           QStringLiteral("\n\n") + plan.Refusals.join(u'\n');
}

QString DescribeUnplacedFiles(const TTileDropPlan &plan)
{
    if (plan.Unplaced.isEmpty())
        return {};
    QStringList names;
    for (const QString &file : plan.Unplaced)
        names << PrintableFileName(file);
    return QCoreApplication::translate("TTileDropPlan",
                                       "%n file(s) did not fit: no empty slot was left for them.",
                                       nullptr, int(plan.Unplaced.size())) +
           QStringLiteral("\n\n") + names.join(u'\n');
}
