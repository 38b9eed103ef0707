#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One line of the kernel's mount table, as /proc/self/mountinfo writes it.
struct TMount
{
    int Id = 0;
    QString MountPoint; // as FileNameFromNative holds a name that is not UTF-8
    QByteArray Root;    // the folder of the file system that is mounted there
    QByteArray Type;    // "vfat", "fuse.fusefat", "fuseblk", ...
    QByteArray Device;  // major:minor; a major of 0 is a number the kernel made up (FUSE, tmpfs)
    QByteArray Source;  // the device's path, or whatever a FUSE file system calls itself
    QByteArray Options; // the file system's own options ("rw,user_id=1000,group_id=1000")

    bool operator==(const TMount &) const = default;
};

// What a block device holds ("vfat", "exfat", ...), given its major:minor number and the source
// named in the mount table; empty when that cannot be told.
using TDeviceProbe = std::function<QByteArray(const QByteArray &device, const QByteArray &source)>;

// Every mount of a table written as /proc/self/mountinfo writes it, in its order; lines that do
// not read as a mount are left out.
QList<TMount> ParseMountTable(const QByteArray &mountInfo);

// This process's mount table; empty when it cannot be read.
QByteArray ReadMountTable();

// The mount that holds an absolute, canonical path: the one with the longest mount point, the
// later of two at the same point, as that one covers the earlier.
std::optional<TMount> MountHolding(const QString &canonicalPath, const QList<TMount> &mounts);

// The mount whose mount point is exactly mountPoint, the later of two there.
std::optional<TMount> MountAt(const QString &mountPoint, const QList<TMount> &mounts);

// The kernel's FAT and exFAT, and the same through FUSE. A plain "fuseblk" mount names no file
// system, so probe (when given) tells what its device holds.
bool IsFatFamily(const TMount &mount, const TDeviceProbe &probe = {});

// Whether a real device holds the mount: a major number of 0 is one the kernel made up.
bool HasBlockDevice(const TMount &mount);

// The mount's device number as the C library's makedev() builds it, as UDisks2 gives it too.
quint64 DeviceNumber(const TMount &mount);

// A FUSE mount: one of a FUSE file system ("fuse.fusefat"), or of a block device (fuseblk).
bool IsFuseMount(const TMount &mount);

// A FUSE mount that the user with this uid started, and may end with fusermount -u: the kernel
// records who started it as user_id= among the file system's options.
bool IsFuseMountOf(const TMount &mount, uint uid);
