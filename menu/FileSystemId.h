#pragma once

#include "MountTable.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Which file system holds a folder, as the mount table told at one moment. A memory card comes
// and goes while a menu of it is open: once pulled, its mount point is a bare folder on the local
// disk, where a save would seem to succeed and never reach the card. Comparing what holds the
// folder now with what held it when the menu was opened or saved tells the two apart.
class TFileSystemId
{
public:
    // The file system that holds the folder (made canonical first, so it must exist), as the table
    // (written as /proc/self/mountinfo writes it) tells; nothing when the folder cannot be found or
    // no mount holds it. typeProbe tells what a plain "fuseblk" device holds, and labelProbe gives
    // the volume label of a FAT-family file system; either may be left out.
    static std::optional<TFileSystemId> OfFolder(const QString &folder, const QByteArray &mountInfo,
                                                 const TDeviceProbe &typeProbe = {},
                                                 const TDeviceProbe &labelProbe = {});

    // The same with this process's mount table, asking udev's record and then libblkid.
    static std::optional<TFileSystemId> OfFolder(const QString &folder);

    // Whether two looks found the same file system: mounted at the same folder, of the same type
    // and source and showing the same folder of it, on the same device. A device of major 0 (FUSE,
    // tmpfs) has a number that the kernel makes up anew at each mount, so the same card unmounted
    // and mounted again at its folder still counts as the same; a real device must match.
    bool IsSameAs(const TFileSystemId &other) const;

    // Whether the folder now lies on this file system: false once it is gone or on another one.
    bool HoldsFolder(const QString &folder, const QByteArray &mountInfo) const;

    QString MountPoint() const { return Mount.MountPoint; }
    QByteArray Type() const { return Mount.Type; }
    QByteArray Source() const { return Mount.Source; }
    QByteArray Device() const { return Mount.Device; }
    // A FAT-family file system, such as a memory card carries.
    bool IsFat() const { return Fat; }
    // Its volume label when it is FAT and one was found; empty otherwise.
    QString Label() const { return VolumeLabel; }

private:
    TMount Mount;
    bool Fat = false;
    QString VolumeLabel;
};
