#pragma once

#include "UnmountOutcome.h"

#include <QObject>
#include <QString>

class QDBusPendingCall;

// Unmounts a card through UDisks2 on the system bus, the service that desktops use to mount and
// unmount removable media for a user without root: it finds the block device by its number,
// unmounts its file system and powers its drive off where the drive can be. Every call waits
// without blocking the window's thread; the end is told once, by Finished.
class TUdisksUnmount : public QObject
{
    Q_OBJECT

public:
    explicit TUdisksUnmount(QObject *parent);

    // deviceNumber as makedev() builds it, which is how UDisks2 gives a block's DeviceNumber.
    void Start(quint64 deviceNumber);

signals:
    void Finished(const TUnmountOutcome &outcome);

private:
    using TThen = void (TUdisksUnmount::*)(const QDBusPendingCall &reply);

    void Call(const QString &path, const QString &interface, const QString &method,
              const QVariantList &arguments, int timeout, TThen then);
    void FoundObjects(const QDBusPendingCall &reply);
    void Unmounted(const QDBusPendingCall &reply);
    void KnowsPowerOff(const QDBusPendingCall &reply);
    void PoweredOff(const QDBusPendingCall &reply);
    void End(TUnmountOutcome::TResult result, const QString &reason = {});

    quint64 Device = 0;
    QString BlockPath;
    QString DrivePath;
};
