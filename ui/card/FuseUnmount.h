#pragma once

#include "UnmountOutcome.h"

#include <QObject>
#include <QString>

class QProcess;

// Ends a FUSE mount of the user's own with fusermount -u (fusermount3 where FUSE 3 is what is
// installed), without blocking the window's thread. The end is told once, by Finished. A mount
// that is busy is tried again a few times first: the kernel tells a FUSE file system that a file
// was closed only after close() has returned, so a card is busy for a moment after a save.
class TFuseUnmount : public QObject
{
    Q_OBJECT

public:
    explicit TFuseUnmount(QObject *parent);

    void Start(const QString &mountPoint);

signals:
    void Finished(const TUnmountOutcome &outcome);

private:
    void Run();
    void Ended(QProcess *process);

    QString MountPoint;
    int Attempts = 0;
};
