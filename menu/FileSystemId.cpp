/*
 * Turns a folder's name into a record of the mount that holds it, and compares two such records.
 * The name is made canonical, then looked up in a mount table; a label is sought only on a
 * FAT-family mount. HoldsFolder repeats the lookup on the table it is given and leaves the
 * comparison to IsSameAs.
 */
#include "FileSystemId.h"

#include "CardMount.h"
#include "FileName.h"

#include <climits>
#include <cstdlib>

namespace {

// The canonical name of an existing folder, or nothing.
std::optional<QString> Canonical(const QString &folder)
{
    const std::optional<QByteArray> native = NativeFileName(folder);
    char resolved[PATH_MAX];
    // realpath also follows links, so the mount found is that of the link's target; for a folder
    // that is gone it fails.
    if (!native || native->isEmpty() || !realpath(native->constData(), resolved))
        return std::nullopt;
    return FileNameFromNative(resolved);
}

} // namespace

std::optional<TFileSystemId> TFileSystemId::OfFolder(const QString &folder,
                                                     const QByteArray &mountInfo,
                                                     const TDeviceProbe &typeProbe,
                                                     const TDeviceProbe &labelProbe)
{
    const std::optional<QString> canonical = Canonical(folder);
    if (!canonical)
        return std::nullopt;
    const std::optional<TMount> holder = MountHolding(*canonical, ParseMountTable(mountInfo));
    if (!holder)
        return std::nullopt;
    TFileSystemId id;
    id.Mount = *holder;
    id.Fat = IsFatFamily(*holder, typeProbe);
    if (id.Fat && labelProbe)
        id.VolumeLabel = QString::fromUtf8(labelProbe(holder->Device, holder->Source)).trimmed();
    return id;
}

std::optional<TFileSystemId> TFileSystemId::OfFolder(const QString &folder)
{
    return OfFolder(folder, ReadMountTable(), FileSystemOnDevice, LabelOnDevice);
}

bool TFileSystemId::IsSameAs(const TFileSystemId &other) const
{
    const TMount &a = Mount;
    const TMount &b = other.Mount;
    // Two devices without a block device match whatever their numbers, such as 0:50 and 0:57; 8:1
    // and 8:17 do not.
    const bool sameDevice = a.Device == b.Device || (!HasBlockDevice(a) && !HasBlockDevice(b));
    return a.MountPoint == b.MountPoint && a.Root == b.Root && a.Type == b.Type &&
           a.Source == b.Source && sameDevice;
}

bool TFileSystemId::HoldsFolder(const QString &folder, const QByteArray &mountInfo) const
{
    // No probes are needed: IsSameAs compares neither the FAT flag nor the label.
    const std::optional<TFileSystemId> now = OfFolder(folder, mountInfo);
    return now && IsSameAs(*now);
}
