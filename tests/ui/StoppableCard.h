#pragma once

// A FAT card whose file system stops answering, as a FUSE server that hangs leaves it: the tests of
// what the window does then.

#include "FatCard.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

namespace WindowTest {

inline QString FusermountProgram()
{
    for (const QString &name : {QStringLiteral("fusermount"), QStringLiteral("fusermount3")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

inline bool IsMountPoint(const QString &folder)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : table.readAll().split('\n')) {
        if (line.split(' ').value(4) == QFile::encodeName(folder))
            return true;
    }
    return false;
}

// A FAT card served by fusefat in the foreground, so that the test can stop its server; it is
// let go on again and unmounted however the test ends.
class TStoppableCard
{
public:
    explicit TStoppableCard(const QString &folder) : Card(folder) {}
    ~TStoppableCard()
    {
        Resume();
        if (Server.state() != QProcess::NotRunning) {
            // Lazily, so that nothing that the window still reads there keeps the mount.
            QProcess::execute(FusermountProgram(),
                              {QStringLiteral("-u"), QStringLiteral("-z"), Card.MountPoint()});
            if (!Server.waitForFinished(30000))
                Server.kill();
            Server.waitForFinished(30000);
        }
    }

    QString Start()
    {
        if (!Card.Make(2048))
            return Card.Error();
        Server.start(QStandardPaths::findExecutable(QStringLiteral("fusefat")),
                     {QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("rw+"),
                      Card.Image(), Card.MountPoint()});
        if (!Server.waitForStarted(30000))
            return Server.errorString();
        if (!QTest::qWaitFor([this] { return IsMountPoint(Card.MountPoint()); }, 30000))
            return QStringLiteral("fusefat did not mount the card");
        return {};
    }
    // A stop reaches the server's threads one by one, each as it next runs; on a busy machine one
    // of them may still answer a call for a moment. So the stop counts only once every thread has
    // stopped.
    bool Stop()
    {
        ::kill(pid_t(Server.processId()), SIGSTOP);
        Stopped = true;
        return QTest::qWaitFor([this] { return AllThreadsStopped(); }, 30000);
    }
    void Resume()
    {
        if (Stopped)
            ::kill(pid_t(Server.processId()), SIGCONT);
        Stopped = false;
    }
    QString Root() const { return Card.MountPoint(); }

private:
    bool AllThreadsStopped() const
    {
        const QString tasks = QStringLiteral("/proc/%1/task").arg(Server.processId());
        const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &thread : threads) {
            QFile stat(tasks + u'/' + thread + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            // The state follows the command's name, which is in parentheses.
            const QByteArray line = stat.readAll();
            if (line.mid(line.lastIndexOf(')') + 2, 1) != "T")
                return false;
        }
        return !threads.isEmpty();
    }

    TFatCard Card;
    QProcess Server;
    bool Stopped = false;
};

} // namespace WindowTest
