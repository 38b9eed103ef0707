#pragma once

#ifdef __linux__
#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// What a file carries besides its content, owner and permissions: its extended attributes (the
// access control list is one of them, system.posix_acl_access) and the inode flags that can be
// set (no-dump, no-atime-update and the like; see chattr(1)).
struct TFileAttributes
{
    QList<std::pair<QByteArray, QByteArray>> Extended; // name, value
    std::optional<int> Flags;                          // none where the file system has no flags
};

// Why attributes could not be read or given: the system's error code and what was being done.
struct TAttributeFailure
{
    int Code = 0;
    QString What;
};

// The attributes of the open file. A file system that keeps none of them is no failure.
std::optional<TAttributeFailure> ReadFileAttributes(int fd, TFileAttributes &attributes);

// Gives the open file exactly those attributes: the ones it has and the other does not (an access
// control list inherited from the folder, say) are taken away. Append-only and immutable are
// never given, the writer refuses such files before.
std::optional<TAttributeFailure> GiveFileAttributes(int fd, const TFileAttributes &attributes);
#endif
