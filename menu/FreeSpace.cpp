/*
 * Measures the room on a folder's file system, judges whether a new file fits, and words the
 * message when it does not. The measure is kept in bytes, but the judgement is made in whole
 * blocks. Card or disk is decided by a separate look at the mount table, so the wording does not
 * depend on the measure.
 */
#include "FreeSpace.h"

#include "CardMount.h"
#include "FileName.h"
#include "MountTable.h"

#include <QCoreApplication>
#include <QLocale>
#include <climits>
#include <cstdlib>
#include <sys/statvfs.h>

namespace {

// Whether the folder lies on a memory card's kind of file system, through FUSE too.
bool OnFatFamily(const QByteArray &folder)
{
    char resolved[PATH_MAX];
    // A folder that cannot be resolved is described as lying on a disk.
    if (!realpath(folder.constData(), resolved))
        return false;
    const std::optional<TMount> holder =
        MountHolding(FileNameFromNative(resolved), ParseMountTable(ReadMountTable()));
    return holder && IsFatFamily(*holder, FileSystemOnDevice);
}

} // namespace

std::optional<TFreeSpace> FreeSpaceIn(const QByteArray &folder)
{
    struct statvfs info
    {
    };
    // Zero blocks would otherwise pass for a full disk.
    if (::statvfs(folder.constData(), &info) != 0 || info.f_blocks == 0 || info.f_frsize == 0)
        return std::nullopt;
    // Both factors are widened first, so the product does not overflow where these types have 32
    // bits.
    return TFreeSpace{quint64(info.f_bavail) * quint64(info.f_frsize), quint64(info.f_frsize)};
}

bool LacksRoomFor(const TFreeSpace &space, qint64 size)
{
    if (space.BlockSize == 0)
        return false;
    // Rounds up: with blocks of 4096, a size of 4097 gives 8192 / 4096 = 2 blocks.
    const quint64 blocks = size <= 0 ? 1 : (quint64(size) + space.BlockSize - 1) / space.BlockSize;
    return space.Bytes / space.BlockSize < blocks;
}

QString ReadableSize(quint64 bytes)
{
    if (bytes < 1024)
        return QCoreApplication::translate("TFreeSpace", "%n bytes", nullptr, int(bytes));
    // Capped before the cast, since a larger number would turn negative.
    return QLocale().formattedDataSize(qint64(qMin<quint64>(bytes, quint64(LLONG_MAX))), 1,
                                       QLocale::DataSizeIecFormat);
}

QString FullDescription(const QString &systemText, const QByteArray &folder,
                        const std::optional<TFreeSpace> &space)
{
    const bool card = OnFatFamily(folder);
    if (!space)
        return card ? QCoreApplication::translate("TFreeSpace", "%1: the card is full")
                          .arg(systemText)
                    : QCoreApplication::translate("TFreeSpace", "%1: the disk is full")
                          .arg(systemText);
    const QString free = ReadableSize(space->Bytes);
    return card ? QCoreApplication::translate("TFreeSpace", "%1: the card is full; %2 free")
                      .arg(systemText, free)
                : QCoreApplication::translate("TFreeSpace", "%1: the disk is full; %2 free")
                      .arg(systemText, free);
}
