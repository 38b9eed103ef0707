#pragma once

#include "Card.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Finds `gp:\` paths on one card for the span of one check (a report, a tree, the marks of one
// menu). A name is first looked up exactly as spelt, which costs one call however big its folder
// is; only when that fails is the folder read, once for the whole check, and matched without
// regard to case as FAT matches names. Every step is taken beneath the card's folder: a link
// that leads out of the card, by an absolute target or by "..", is refused by the kernel before
// anything outside is touched, and counts as nothing there. On FAT, which finds a name in any
// case, the folder is read once as well, for the spelling the card gives the name.
class TCardLookup
{
public:
    explicit TCardLookup(const TCard &card);
    ~TCardLookup();
    TCardLookup(const TCardLookup &) = delete;
    TCardLookup &operator=(const TCardLookup &) = delete;

    const TCard &Card() const { return MemoryCard; }

    // path is a slot's path as the menu holds it (Windows-1252).
    TCardTarget Resolve(const QByteArray &path);

    // The `gp:\` path of a local file on the card, as TCard::PathOf gives it; the folders on the
    // way are read once for all the files of one drop, not once for each.
    TCardPath PathOf(const QString &localFile);

    // The entry of folder (relative to the card's root, "." for the root) that FAT would take
    // for name, or name itself where the folder holds none.
    QByteArray SpellingOf(const QByteArray &folder, const QByteArray &name);

    // A flag another thread may set to end the check early: a folder being read stops at once,
    // and what was read of it is neither used further nor kept for a later check.
    void StopWhen(const std::atomic<bool> *stop) { Stop = stop; }
    bool IsStopped() const { return Stop && Stop->load(std::memory_order_relaxed); }

    // The local folders that the check has looked in so far, the card's root first: where a
    // name that appears or goes would change what it found.
    QStringList FoldersLookedIn() const;

    // A folder's names as read once.
    struct TListing
    {
        QByteArray Names;                                // each name followed by a zero
        std::vector<std::pair<size_t, qsizetype>> Index; // folded name's hash, offset; sorted
        bool Refused = false; // the folder may not be read, so a name absent may still be there
    };

private:
    // The entry of the folder (relative to the card's root, "." for the root) that FAT would take
    // for name.
    // refused is set when the folder or the entry may not be looked at.
    std::optional<QByteArray> EntryFor(const QByteArray &folder, const QByteArray &name,
                                       bool &refused);
    // The folder's listing, read once for the check, or kept from an earlier one unless
    // readAgain.
    const TListing &ListingOf(const QByteArray &folder, bool readAgain = false);
    int OpenBeneath(const QByteArray &relative, int flags) const;

    TCard MemoryCard;
    int Root = -1;
    bool FoldsCase = false; // the card's file system finds names in any case
    // By folder, relative to the root. A folder that has not changed since an earlier check read
    // it is not read again.
    QHash<QByteArray, std::shared_ptr<const TListing>> Listings;
    QList<QByteArray> LookedIn; // relative to the root, in the order first looked in
    QSet<QByteArray> ReadNow;   // the folders read by this check rather than kept from another
    const std::atomic<bool> *Stop = nullptr;
};
