#pragma once

#include <QByteArray>
#include <QString>

// Finding the card a menu file lies on. The card carries a FAT-family file system (vfat, exfat,
// msdos); a menu file opened or saved on one has the root of that file system as its card.

// The mount point of the FAT-family file system that holds the absolute, canonical path, looked
// up in a mount table written as /proc/self/mountinfo writes it; empty when the path lies on
// another file system, or when only a folder of a FAT file system is mounted there (then its
// root, which `gp:\` stands for, is not in sight).
QString FatMountRoot(const QString &canonicalPath, const QByteArray &mountInfo);

// The same for an existing file, with this process's mount table.
QString FatMountRootOf(const QString &fileName);
