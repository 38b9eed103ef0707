/*
 * Judges from a mount table whether a path lies on a FAT-family file system mounted with its own
 * root, and reads that volume's label and ID. The functions that take a table and probes make the
 * decisions; those whose names end in Of hand them this process's mount table and the real probes.
 * A probe looks in udev's record first and turns to libblkid only when the record has no answer.
 * The loaded library is state shared by the threads, kept behind a mutex.
 */
#include "CardMount.h"

#include "FileName.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <blkid/blkid.h>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>

QString FatMountRoot(const QString &canonicalPath, const QByteArray &mountInfo,
                     const TDeviceProbe &probe)
{
    const std::optional<TMount> holder = MountHolding(canonicalPath, ParseMountTable(mountInfo));
    // A bind mount of the card's folder /games has Root "/games" and gives an empty result, though
    // its file system is FAT.
    if (!holder || holder->Root != "/" || !IsFatFamily(*holder, probe))
        return {};
    return holder->MountPoint;
}

QString FatMountRootOf(const QString &fileName)
{
    const std::optional<QByteArray> native = NativeFileName(fileName);
    char resolved[PATH_MAX];
    // Links are resolved first, since a link in the home folder that leads to the card would
    // otherwise be matched against the home folder's mount. realpath fails for a file that does
    // not exist, and the result is then empty.
    if (!native || !realpath(native->constData(), resolved))
        return {};
    const QString canonical = FileNameFromNative(resolved);
    return FatMountRoot(canonical, ReadMountTable(), FileSystemOnDevice);
}

namespace {

// The few calls of libblkid that a probe makes. The library is opened when a device is first
// looked at rather than linked: most runs never look at one, and a library that is not loaded
// costs the start nothing. The declarations of its header keep the calls' types honest.
struct TBlkid
{
    decltype(&blkid_new_probe_from_filename) NewProbeFromFilename;
    decltype(&blkid_probe_enable_superblocks) EnableSuperblocks;
    decltype(&blkid_probe_set_superblocks_flags) SetSuperblocksFlags;
    decltype(&blkid_do_safeprobe) DoSafeProbe;
    decltype(&blkid_probe_lookup_value) LookupValue;
    decltype(&blkid_free_probe) FreeProbe;
};

// T is deduced from the member passed in, so the untyped address from dlsym takes the type
// declared in the header.
template <class T> bool Resolve(void *library, const char *name, T &function)
{
    function = reinterpret_cast<T>(dlsym(library, name));
    return function != nullptr;
}

std::optional<TBlkid> Open(const char *library)
{
    // RTLD_NOW makes a library with unresolved symbols fail here rather than in the middle of a
    // probe; RTLD_LOCAL keeps its names out of the symbol search of others.
    void *handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    TBlkid calls{};
    // All the calls must be found or none is used. On success the handle stays open, because the
    // pointers lead into the library and would dangle after dlclose.
    if (Resolve(handle, "blkid_new_probe_from_filename", calls.NewProbeFromFilename) &&
        Resolve(handle, "blkid_probe_enable_superblocks", calls.EnableSuperblocks) &&
        Resolve(handle, "blkid_probe_set_superblocks_flags", calls.SetSuperblocksFlags) &&
        Resolve(handle, "blkid_do_safeprobe", calls.DoSafeProbe) &&
        Resolve(handle, "blkid_probe_lookup_value", calls.LookupValue) &&
        Resolve(handle, "blkid_free_probe", calls.FreeProbe))
        return calls;
    dlclose(handle);
    return std::nullopt;
}

// Each library is opened once by its name and kept; so is a failure to open it, which is not tried
// again. A probe may run on the card's worker thread as well as on the window's.
const std::optional<TBlkid> &Library(const char *name)
{
    static QMutex guard;
    static std::map<std::string, std::optional<TBlkid>> opened;
    // Held while the library is opened too, so two threads cannot load it at once. The reference
    // returned outlives the lock: a std::map does not move its elements on insertion, and nothing
    // is erased here.
    const QMutexLocker lock(&guard);
    const auto found = opened.find(name);
    if (found != opened.end())
        return found->second;
    return opened.emplace(name, Open(name)).first->second;
}

// A value of what a device holds: udev has looked at every block device already and lets anyone
// read what it found; else the device itself, where this user may read it.
QByteArray ProbeDevice(const QByteArray &device, const QByteArray &source, const char *udevKey,
                       const char *blkidName)
{
    // For device "8:17" the record is /run/udev/data/b8:17, and its line "E:ID_FS_TYPE=vfat"
    // yields "vfat". A key that is present with an empty value also ends the search; a missing key
    // or record leads on to the superblock.
    QFile record(QStringLiteral("/run/udev/data/b") + QString::fromLatin1(device));
    const QByteArray prefix = QByteArray("E:") + udevKey + '=';
    if (record.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : record.readAll().split('\n')) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
    }
    return SuperblockValue(source, blkidName);
}

} // namespace

QByteArray SuperblockValue(const QByteArray &source, const char *name, const char *library)
{
    // A source such as "fusefat" is a name, not a path, and would be opened relative to the
    // working folder.
    if (!source.startsWith('/'))
        return {};
    const std::optional<TBlkid> &blkid = Library(library);
    if (!blkid)
        return {};
    blkid_probe probe = blkid->NewProbeFromFilename(source.constData());
    if (!probe)
        return {};
    QByteArray found;
    const char *value = nullptr;
    blkid->EnableSuperblocks(probe, 1);
    // Only values switched on here can be looked up afterwards, so asking for another kind needs
    // its flag added.
    blkid->SetSuperblocksFlags(probe, BLKID_SUBLKS_TYPE | BLKID_SUBLKS_LABEL | BLKID_SUBLKS_UUID);
    // The safe probe returns 0 only for an unambiguous result; nothing found, conflicting
    // signatures and errors all leave the value empty.
    if (blkid->DoSafeProbe(probe) == 0 && blkid->LookupValue(probe, name, &value, nullptr) == 0 &&
        value)
        found = value;
    // value points into the probe's own memory, so it has to be copied into found before this.
    blkid->FreeProbe(probe);
    return found;
}

QByteArray FileSystemOnDevice(const QByteArray &device, const QByteArray &source)
{
    return ProbeDevice(device, source, "ID_FS_TYPE", "TYPE");
}

QByteArray LabelOnDevice(const QByteArray &device, const QByteArray &source)
{
    return ProbeDevice(device, source, "ID_FS_LABEL", "LABEL");
}

QByteArray VolumeIdOnDevice(const QByteArray &device, const QByteArray &source)
{
    return ProbeDevice(device, source, "ID_FS_UUID", "UUID");
}

bool NamesDevice(const TMount &mount)
{
    return HasBlockDevice(mount) || mount.Source.startsWith('/');
}

TCardVolume CardVolume(const QString &root, const QList<TMount> &mounts,
                       const TDeviceProbe &labelProbe, const TDeviceProbe &idProbe)
{
    const std::optional<TMount> mounted = MountAt(root, mounts);
    if (!mounted || mounted->Root != "/" || !IsFatFamily(*mounted, FileSystemOnDevice) ||
        !NamesDevice(*mounted))
        return {};
    TCardVolume volume;
    // Without a probe Label stays unset, which means unknown; a probe that answers with nothing
    // sets it to an empty string. Padding is trimmed, so "CARD   " becomes "CARD".
    if (labelProbe)
        volume.Label = QString::fromUtf8(labelProbe(mounted->Device, mounted->Source)).trimmed();
    if (idProbe)
        volume.VolumeId = idProbe(mounted->Device, mounted->Source);
    return volume;
}

TCardVolume CardVolumeOf(const QString &root)
{
    if (root.isEmpty())
        return {};
    return CardVolume(root, ParseMountTable(ReadMountTable()), LabelOnDevice, VolumeIdOnDevice);
}

bool IsFatMountRoot(const QString &root, const QList<TMount> &mounts, const TDeviceProbe &probe)
{
    const std::optional<TMount> mounted = MountAt(root, mounts);
    return mounted && mounted->Root == "/" && IsFatFamily(*mounted, probe);
}

bool HoldsConsoleFolders(const QString &root)
{
    const std::optional<QByteArray> native = NativeFileName(root);
    DIR *folder = native ? opendir(native->constData()) : nullptr;
    if (!folder)
        return false;
    bool found = false;
    // The entries are compared one by one because a single lookup of "gpmm" could miss "GpMm"
    // where the file system minds case.
    while (const dirent *entry = readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name.compare("gpmm", Qt::CaseInsensitive) != 0 &&
            name.compare("gpetc", Qt::CaseInsensitive) != 0)
            continue;
        struct stat status;
        // Flag 0 follows links, so a link to a folder counts. A plain file named GPMM does not,
        // and the search goes on past it.
        if (fstatat(dirfd(folder), entry->d_name, &status, 0) == 0 && S_ISDIR(status.st_mode)) {
            found = true;
            break;
        }
    }
    closedir(folder);
    return found;
}

QStringList ConsoleCardRoots(const QList<TMount> &mounts, const TDeviceProbe &probe,
                             const std::function<bool(const QString &)> &hasConsoleFolders)
{
    QStringList roots;
    for (const TMount &mount : mounts) {
        // The whole table is passed, not just this mount, so that MountAt decides which of several
        // mounts on one point is judged. The folders are read last, only for mounts that passed.
        if (roots.contains(mount.MountPoint) || !IsFatMountRoot(mount.MountPoint, mounts, probe))
            continue;
        if (hasConsoleFolders(mount.MountPoint))
            roots.append(mount.MountPoint);
    }
    return roots;
}

QString FatVolumeLabel(const QString &root, const QByteArray &mountInfo,
                       const TDeviceProbe &labelProbe)
{
    const std::optional<TMount> mounted = MountAt(root, ParseMountTable(mountInfo));
    // An empty labelProbe must be caught here, since calling an empty std::function throws. Unlike
    // in CardVolume, an unknown label and an absent one both come back empty.
    if (!mounted || mounted->Root != "/" || !labelProbe ||
        !IsFatFamily(*mounted, FileSystemOnDevice))
        return {};
    return QString::fromUtf8(labelProbe(mounted->Device, mounted->Source)).trimmed();
}

QString FatVolumeLabelOf(const QString &root)
{
    if (root.isEmpty())
        return {};
    return FatVolumeLabel(root, ReadMountTable(), LabelOnDevice);
}
