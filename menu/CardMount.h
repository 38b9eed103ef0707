#pragma once

#include "MountTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Finding the card a menu file lies on. The card carries a FAT-family file system (vfat, exfat,
// msdos, or one of those through FUSE); a menu file opened or saved on one has the root of that
// file system as its card.

// The mount point of the FAT-family file system that holds the absolute, canonical path, looked
// up in a mount table written as /proc/self/mountinfo writes it; empty when the path lies on
// another file system, or when only a folder of a FAT file system is mounted there (then its
// root, which `gp:\` stands for, is not in sight).
// A plain "fuseblk" mount is a card when probe finds FAT or exFAT on its device.
QString FatMountRoot(const QString &canonicalPath, const QByteArray &mountInfo,
                     const TDeviceProbe &probe = {});

// The same for an existing file, with this process's mount table.
QString FatMountRootOf(const QString &fileName);

// Asks udev's record of the device, then the device itself through libblkid.
QByteArray FileSystemOnDevice(const QByteArray &device, const QByteArray &source);

// The volume label of the FAT-family file system mounted exactly at root, as the mount table
// (written as /proc/self/mountinfo writes it) and labelProbe tell; empty when root is not such a
// mount point or its file system has no label.
QString FatVolumeLabel(const QString &root, const QByteArray &mountInfo,
                       const TDeviceProbe &labelProbe);

// The same with this process's mount table, asking udev's record and then libblkid.
QString FatVolumeLabelOf(const QString &root);

// The label that udev's record of the device, or else libblkid on its source, finds.
QByteArray LabelOnDevice(const QByteArray &device, const QByteArray &source);

// The volume ID ("1234-ABCD" on FAT) that udev's record of the device, or else libblkid on its
// source, finds: it tells apart two cards with the same label.
QByteArray VolumeIdOnDevice(const QByteArray &device, const QByteArray &source);

// Whether the mount's file system can be asked for its label and volume ID: a mount that names no
// device (FUSE's own file systems name themselves, "fusefat") cannot, so there its label is
// unknown, not absent.
bool NamesDevice(const TMount &mount);

// What a card mounted at its root is: its label (none while unknown, empty when it has none) and
// its volume ID (empty while unknown).
struct TCardVolume
{
    std::optional<QString> Label;
    QByteArray VolumeId;
};

// The volume of the FAT-family file system mounted exactly at root in the table, found through
// the probes; nothing known when root is no such mount.
TCardVolume CardVolume(const QString &root, const QList<TMount> &mounts,
                       const TDeviceProbe &labelProbe, const TDeviceProbe &idProbe);

// The same with this process's mount table, asking udev's record and then libblkid.
TCardVolume CardVolumeOf(const QString &root);

// Whether root is where a FAT-family file system is mounted with its own root, as a card is.
bool IsFatMountRoot(const QString &root, const QList<TMount> &mounts,
                    const TDeviceProbe &probe = {});

// Whether the folder holds the console's own folders, GPMM or GPETC, in any case of letters.
bool HoldsConsoleFolders(const QString &root);

// The roots of the FAT-family file systems in the table that look like the console's cards: each
// holds the console's own folders, as hasConsoleFolders tells. A folder mounted over twice counts
// once.
QStringList ConsoleCardRoots(const QList<TMount> &mounts, const TDeviceProbe &probe,
                             const std::function<bool(const QString &)> &hasConsoleFolders);

// What libblkid reads from the superblock of the device or image file at the absolute path
// source: name is "TYPE" or "LABEL". The library is opened by its file name at the first call and
// kept; when it cannot be opened, nothing is known and the value is empty.
QByteArray SuperblockValue(const QByteArray &source, const char *name,
                           const char *library = "libblkid.so.1");
