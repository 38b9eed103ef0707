#pragma once

#include <QByteArray>
#include <QString>

// Keeps two windows of the program from writing the settings file at the same time, so that
// neither loses what the other added. The lock is a file beside the settings file, named as Qt
// names its own (zir-eruvu.conf.lock), held with flock(): the system lets go of it when its
// holder ends, however it ends, so a lock can never outlive its process. Whatever else has that
// name (a file of an older version or of a killed process, garbage, a link, a pipe, a device
// node, an empty folder) is no lock held by anyone and is taken over or replaced. A lock that
// another window holds is waited for a short moment only, as the window's thread waits for it.
class TSettingsLock
{
public:
    // How long another window's lock is waited for, in milliseconds.
    static constexpr int PatienceMs = 100;

    explicit TSettingsLock(const QString &settingsFile);
    ~TSettingsLock();

    TSettingsLock(const TSettingsLock &) = delete;
    TSettingsLock &operator=(const TSettingsLock &) = delete;

    bool IsHeld() const { return Fd >= 0; }
    // Whether another window held it all the while: it may be had a moment later.
    bool IsBusy() const { return Busy; }
    // Why the lock could not be had, for a message.
    QString Failure() const { return Why; }

private:
    bool TryOnce();
    bool ClearOther();
    bool Fail(const QString &why);

    QByteArray Path;
    int Fd = -1;
    bool Busy = false;
    QString Why;
};
