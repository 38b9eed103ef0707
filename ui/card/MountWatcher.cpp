#include "MountWatcher.h"

#include <QSocketNotifier>
#include <fcntl.h>
#include <unistd.h>

TMountWatcher::TMountWatcher(QObject *parent) : QObject(parent)
{
    Table = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (Table < 0)
        return;
    Notifier = new QSocketNotifier(Table, QSocketNotifier::Exception, this);
    // Each poll of the table takes the news it reports: the next one waits for a further change.
    connect(Notifier, &QSocketNotifier::activated, this, &TMountWatcher::MountsChanged);
}

TMountWatcher::~TMountWatcher()
{
    delete Notifier;
    if (Table >= 0)
        close(Table);
}
