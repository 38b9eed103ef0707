#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A process that keeps a file system busy.
struct TFileHolder
{
    qint64 Pid = 0;
    QString Name; // its command name as the kernel keeps it (up to 15 bytes), plain text

    bool operator==(const TFileHolder &) const = default;
};

// The processes that hold a file or folder open inside folder (an absolute, canonical name by its
// bytes), or work, run or have their root there: what keeps a file system mounted there from
// being unmounted. Read from the links of procRoot/PID (fd/*, cwd, root, exe), as /proc gives
// them; a process whose links this user may not read is not seen. Sorted by process id.
QList<TFileHolder> ProcessesUsing(const QByteArray &folder,
                                  const QString &procRoot = QStringLiteral("/proc"));
