#include "CardLookup.h"

#include "Ansi.h"
#include "FileName.h"

#include <QList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString CardPrefix = QStringLiteral("gp:\\");

// Closes a descriptor however the lookup ends.
class TDescriptor
{
public:
    explicit TDescriptor(int fd) : Fd(fd) {}
    ~TDescriptor()
    {
        if (Fd >= 0)
            close(Fd);
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int Get() const { return Fd; }
    int Release()
    {
        const int fd = Fd;
        Fd = -1;
        return fd;
    }

private:
    int Fd;
};

QByteArray Join(const QByteArray &folder, const QByteArray &name)
{
    return folder == "." ? name : folder + '/' + name;
}

// The card's own file systems, FAT and exFAT, in the kernel or through FUSE: they find a name in
// any case, so an exact lookup does not tell how the card spells it.
bool IsCaseFolding(decltype(statfs::f_type) type)
{
    constexpr decltype(type) Msdos = 0x4d44;
    constexpr decltype(type) Exfat = 0x2011BAB0;
    constexpr decltype(type) Fuse = 0x65735546;
    return type == Msdos || type == Exfat || type == Fuse;
}

// The key under which names that differ only in case meet: the UTF-8 of the case-folded name,
// written into folded, which is reused. Most names on a card are ASCII, folded here without making
// a QString of each.
void Fold(const char *name, qsizetype size, QByteArray &folded)
{
    folded.resize(size);
    char *out = folded.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = name[i];
        if (uchar(c) >= 0x80) {
            folded = FileNameFromNative(QByteArray(name, size)).toCaseFolded().toUtf8();
            return;
        }
        out[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
}

bool IsUsableName(const QByteArray &name)
{
    // Never step out of the card, and never name a folder by itself.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') &&
           !name.contains('\0');
}

} // namespace

TCardLookup::TCardLookup(const TCard &card) : MemoryCard(card)
{
    if (!card.IsKnown())
        return;
    Root = open(card.NativeRootFolder().constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct statfs system;
    if (Root >= 0 && fstatfs(Root, &system) == 0)
        FoldsCase = IsCaseFolding(system.f_type);
}

TCardLookup::~TCardLookup()
{
    if (Root >= 0)
        close(Root);
}

// The kernel refuses, with EXDEV, any step that would leave the card: an absolute link, or ".."
// above its root; and magic links such as those of /proc.
int TCardLookup::OpenBeneath(const QByteArray &relative, int flags) const
{
    open_how how{};
    how.flags = quint64(flags | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    int fd;
    do {
        fd = int(syscall(SYS_openat2, Root, relative.constData(), &how, sizeof how));
    } while (fd < 0 && errno == EAGAIN);
    return fd;
}

namespace {

// Listings kept between checks, each with the folder's identity and times as they were read. A
// folder whose entries change gets a new modification time, so a listing whose folder still
// shows the same times is still right (the change time catches a tool that sets the modification
// time back). File systems keep times coarsely (FAT to two seconds), so only a folder whose
// entries were left alone for a while before it was read is kept: a change in the same tick as
// the reading could not be told apart.
struct TKeptListing
{
    dev_t Device;
    ino_t Inode;
    timespec Modified;
    timespec Changed;
    std::shared_ptr<const TCardLookup::TListing> Listing;
};

constexpr int KeptListings = 8;
constexpr time_t QuietSeconds = 3;
std::mutex KeptMutex;
std::vector<TKeptListing> Kept; // the most recently read last

bool SameTime(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::shared_ptr<const TCardLookup::TListing> KeptListingOf(const struct stat &folder)
{
    const std::lock_guard<std::mutex> lock(KeptMutex);
    for (const TKeptListing &kept : Kept) {
        if (kept.Device == folder.st_dev && kept.Inode == folder.st_ino &&
            SameTime(kept.Modified, folder.st_mtim) && SameTime(kept.Changed, folder.st_ctim))
            return kept.Listing;
    }
    return nullptr;
}

void Keep(const struct stat &folder, const timespec &readAt,
          std::shared_ptr<const TCardLookup::TListing> listing)
{
    if (readAt.tv_sec - folder.st_mtim.tv_sec < QuietSeconds)
        return;
    const std::lock_guard<std::mutex> lock(KeptMutex);
    std::erase_if(Kept, [&folder](const TKeptListing &kept) {
        return kept.Device == folder.st_dev && kept.Inode == folder.st_ino;
    });
    if (Kept.size() == KeptListings)
        Kept.erase(Kept.begin());
    Kept.push_back({folder.st_dev, folder.st_ino, folder.st_mtim, folder.st_ctim, listing});
}

// The names go into one block, and an index of their folded keys' hashes is sorted once, with no
// allocation for each name: a folder of 100,000 files is read in little more than the time the
// system takes to list it.
// A stop asked for is looked at every few hundred names, so that a folder of 100,000 files does
// not hold the check up.
std::shared_ptr<TCardLookup::TListing> Read(int folder, const TCardLookup &lookup)
{
    constexpr int NamesBetweenStops = 256;
    auto listing = std::make_shared<TCardLookup::TListing>();
    const int fd = folder < 0 ? -1 : dup(folder);
    DIR *entries = fd < 0 ? nullptr : fdopendir(fd);
    if (!entries) {
        if (fd >= 0)
            close(fd);
        listing->Refused = true;
        return listing;
    }
    QByteArray folded;
    int sinceStop = 0;
    while (const dirent *entry = readdir(entries)) {
        if (++sinceStop == NamesBetweenStops) {
            sinceStop = 0;
            if (lookup.IsStopped())
                break;
        }
        const qsizetype size = qsizetype(strlen(entry->d_name));
        if ((size == 1 && entry->d_name[0] == '.') ||
            (size == 2 && entry->d_name[0] == '.' && entry->d_name[1] == '.'))
            continue;
        Fold(entry->d_name, size, folded);
        listing->Index.push_back({qHash(folded), listing->Names.size()});
        listing->Names.append(entry->d_name, size + 1);
    }
    closedir(entries);
    std::sort(listing->Index.begin(), listing->Index.end());
    return listing;
}

} // namespace

const TCardLookup::TListing &TCardLookup::ListingOf(const QByteArray &folder, bool readAgain)
{
    const auto known = Listings.constFind(folder);
    if (known != Listings.constEnd())
        return **known;
    std::shared_ptr<const TListing> &listing = Listings[folder];
    // Looked at first without opening it for reading, so a kept listing costs one call.
    TDescriptor path(OpenBeneath(folder, O_PATH | O_DIRECTORY));
    struct stat status;
    if (path.Get() < 0 || fstat(path.Get(), &status) != 0) {
        listing = std::make_shared<TListing>();
        return *listing;
    }
    if (!readAgain)
        listing = KeptListingOf(status);
    if (!listing) {
        timespec readAt;
        clock_gettime(CLOCK_REALTIME, &readAt);
        TDescriptor fd(openat(path.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        listing = Read(fd.Get(), *this);
        // Half a listing must never stand for the folder in a later check.
        if (!IsStopped() && !listing->Refused)
            Keep(status, readAt, listing);
        ReadNow.insert(folder);
    }
    return *listing;
}

namespace {

// The entry of the listing that FAT would take for name: the exact spelling where the folder
// holds it, else the smallest that differs only in case.
std::optional<QByteArray> Match(const TCardLookup::TListing &listing, const QByteArray &name)
{
    QByteArray key;
    Fold(name.constData(), name.size(), key);
    const size_t hash = qHash(key);
    auto at = std::lower_bound(listing.Index.begin(), listing.Index.end(),
                               std::pair<size_t, qsizetype>(hash, 0));
    std::optional<QByteArray> best;
    QByteArray candidateKey;
    for (; at != listing.Index.end() && at->first == hash; ++at) {
        const QByteArray candidate(listing.Names.constData() + at->second);
        Fold(candidate.constData(), candidate.size(), candidateKey);
        if (candidateKey != key)
            continue;
        if (candidate == name)
            return name;
        if (!best || candidate < *best)
            best = candidate;
    }
    return best;
}

} // namespace

std::optional<QByteArray> TCardLookup::EntryFor(const QByteArray &folder, const QByteArray &name,
                                                bool &refused)
{
    if (!LookedIn.contains(folder))
        LookedIn.append(folder);
    TDescriptor exact(OpenBeneath(Join(folder, name), O_PATH | O_NOFOLLOW));
    if (exact.Get() < 0 && errno != ENOENT) {
        refused = errno == EACCES || errno == EPERM;
        return std::nullopt; // no folder, or one that may not be searched
    }
    if (exact.Get() >= 0 && !FoldsCase)
        return name;
    std::optional<QByteArray> entry = Match(ListingOf(folder), name);
    if (!entry && ListingOf(folder).Refused)
        refused = true;
    // The kernel may still find a name for a moment after its file has gone (FUSE keeps the
    // names it has looked up, in every case they were asked in), and a listing kept from an
    // earlier check may predate a new name: where the two disagree, the folder as it is now
    // decides.
    if (!entry && exact.Get() >= 0 && !ReadNow.contains(folder)) {
        Listings.remove(folder);
        entry = Match(ListingOf(folder, true), name);
    }
    return entry;
}

TCardPath TCardLookup::PathOf(const QString &localFile)
{
    return MemoryCard.PathOf(localFile, *this);
}

QByteArray TCardLookup::SpellingOf(const QByteArray &folder, const QByteArray &name)
{
    if (!IsUsableName(name))
        return name;
    bool refused = false;
    return EntryFor(folder, name, refused).value_or(name);
}

QStringList TCardLookup::FoldersLookedIn() const
{
    const QByteArray root = MemoryCard.NativeRootFolder();
    QStringList folders;
    for (const QByteArray &relative : LookedIn) {
        folders.append(FileNameFromNative(
            relative == "." ? root : (root.endsWith('/') ? root : root + '/') + relative));
    }
    return folders;
}

TCardTarget TCardLookup::Resolve(const QByteArray &path)
{
    const QString text = FromAnsi(path);
    if (!text.startsWith(CardPrefix, Qt::CaseInsensitive))
        return {TTargetState::NotOnCard, {}};
    if (Root < 0)
        return {TTargetState::Missing, {}}; // and never the working folder
    QList<QByteArray> names = text.mid(CardPrefix.size()).toUtf8().split('\\');
    // "gp:\" and "gp:\gpmm\" name folders: the last name is the one before the final separator.
    const bool endsWithSeparator = names.last().isEmpty();
    if (endsWithSeparator)
        names.removeLast();
    QByteArray relative = ".";
    for (const QByteArray &name : names) {
        if (!IsUsableName(name))
            return {TTargetState::Missing, {}};
        bool refused = false;
        const std::optional<QByteArray> entry = EntryFor(relative, name, refused);
        if (!entry)
            return {refused ? TTargetState::Unreadable : TTargetState::Missing, {}};
        relative = Join(relative, *entry);
    }
    TDescriptor fd(OpenBeneath(relative, O_PATH));
    struct stat status;
    if (fd.Get() < 0 || fstat(fd.Get(), &status) != 0)
        return {errno == EACCES ? TTargetState::Unreadable : TTargetState::Missing, {}};
    const QByteArray root = MemoryCard.NativeRootFolder();
    const QByteArray local =
        relative == "." ? root : (root.endsWith('/') ? root : root + '/') + relative;
    if (S_ISDIR(status.st_mode))
        return {TTargetState::Folder, FileNameFromNative(local)};
    if (endsWithSeparator)
        return {TTargetState::Missing, {}};
    if (!S_ISREG(status.st_mode))
        return {TTargetState::NotAFile, {}};
    // Asked of the file as it is, without opening it: the user running the check is the one
    // who would copy or start it.
    if (faccessat(fd.Get(), "", R_OK, AT_EMPTY_PATH | AT_EACCESS) != 0 && errno == EACCES)
        return {TTargetState::Unreadable, {}};
    return {TTargetState::Present, FileNameFromNative(local)};
}
