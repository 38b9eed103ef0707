#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when anything is mounted or unmounted anywhere, without polling: the kernel marks
// /proc/self/mountinfo as having an exceptional condition on every change of the mount table, so
// an idle window waits in the event loop and costs nothing.
class TMountWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TMountWatcher(QObject *parent);
    ~TMountWatcher() override;

    // Whether the mount table could be opened for watching.
    bool IsWatching() const { return Notifier != nullptr; }

signals:
    void MountsChanged();

private:
    int Table = -1;
    QSocketNotifier *Notifier = nullptr;
};
