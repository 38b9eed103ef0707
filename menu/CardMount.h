#pragma once

#include "MountTable.h"

#include <QByteArray>
#include <QString>
#include <functional>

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

// What libblkid reads from the superblock of the device or image file at the absolute path
// source: name is "TYPE" or "LABEL". The library is opened by its file name at the first call and
// kept; when it cannot be opened, nothing is known and the value is empty.
QByteArray SuperblockValue(const QByteArray &source, const char *name,
                           const char *library = "libblkid.so.1");
