#pragma once

#include <QByteArray>
#include <QtGlobal>

// Files that are written under a temporary name in their target's folder and renamed onto the
// target once complete. The name holds the writing process's id, so that a file that a killed
// process left behind can be told from one that a running process is still writing:
// <prefix><pid>-<8 hex digits>.tmp. Each writer has its own prefix and so its own leftovers.

// A new temporary name in the folder, with this process's id and a random tag.
QByteArray NewTempName(const QByteArray &folder, const QByteArray &prefix);

// The process id in a name of the exact form <prefix><id>-<8 hex digits>.tmp, or 0.
qint64 TempOwnerPid(const QByteArray &name, const QByteArray &prefix);

// Whether a process of that id still runs (or runs as another user, whom we may not signal).
bool ProcessRuns(qint64 pid);

// Removes the files of that prefix in the folder that ended processes of this user left behind:
// a regular file of this user, of the exact name, of a size that sizeFits takes (null takes any).
// Anything else of that name is someone else's business.
void RemoveLeftovers(const QByteArray &folder, const QByteArray &prefix,
                     bool (*sizeFits)(qint64 size) = nullptr);
