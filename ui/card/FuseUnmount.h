#pragma once

#include "UnmountOutcome.h"

#include <QObject>
#include <QString>

class QProcess;

// Ends a FUSE mount of the user's own with fusermount -u (fusermount3 where FUSE 3 is what is
// installed), without blocking the window's thread. The end is told once, by Finished.
class TFuseUnmount : public QObject
{
    Q_OBJECT

public:
    explicit TFuseUnmount(QObject *parent);

    void Start(const QString &mountPoint);

signals:
    void Finished(const TUnmountOutcome &outcome);

private:
    void Ended(QProcess *process);
};
