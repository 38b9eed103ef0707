#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// The room left for new files on the file system that holds a folder, as statvfs tells it. A
// memory card is small and fills up; a save that finds no room says so in words, with what is
// left, instead of the bare error of the system call that failed.
struct TFreeSpace
{
    quint64 Bytes = 0;     // what this user may still fill: free blocks times their size
    quint64 BlockSize = 0; // the unit in which the file system hands out room
};

// Nothing when the file system cannot tell: statvfs fails, or it reports no blocks at all.
std::optional<TFreeSpace> FreeSpaceIn(const QByteArray &folder);

// Whether a new file of that size finds no room. A file takes whole blocks, at least one even
// when empty, and a replaced file's blocks are only freed once the new one has taken its place.
bool LacksRoomFor(const TFreeSpace &space, qint64 size);

// A number of bytes as a person reads it: "0 bytes", "512 bytes", "1.5 KiB", "3.2 MiB".
QString ReadableSize(quint64 bytes);

// Why a save found no room: the card is full when the folder lies on a FAT-family file system,
// the disk otherwise, with how much is free when that is known. systemText (the system's words
// for the error) comes first, as in every message of a failed save.
QString FullDescription(const QString &systemText, const QByteArray &folder,
                        const std::optional<TFreeSpace> &space);
