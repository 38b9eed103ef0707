#include "FileSystemCall.h"

#include "MountTable.h"

#include <QFile>
#include <QHash>
#include <QMetaObject>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sys/statvfs.h>
#include <system_error>
#include <thread>

namespace {

// The file systems with a call still waiting on them, by mount point, each with the number of
// such calls.
std::mutex HungLock;
QHash<QString, int> &Hung()
{
    static QHash<QString, int> hung;
    return hung;
}

// The mount point of the file system that holds path, from the mount table alone: asking the file
// system itself could wait on it.
QString MountPointOf(const QString &path)
{
    QString best = QStringLiteral("/");
    const QList<TMount> mounts = ParseMountTable(ReadMountTable());
    for (const TMount &mount : mounts) {
        const QString &point = mount.MountPoint;
        const bool holds =
            path == point || path.startsWith(point.endsWith(u'/') ? point : point + u'/');
        if (holds && point.size() > best.size())
            best = point;
    }
    return best;
}

// What one call shares with the thread that runs it.
struct TCallState
{
    std::mutex Lock;
    std::condition_variable Done;
    bool Finished = false;
    bool Abandoned = false;
    bool Answer = false;
    QString Mount; // set once abandoned
};

void Release(const QString &mount)
{
    {
        const std::lock_guard hold(HungLock);
        if (--Hung()[mount] <= 0)
            Hung().remove(mount);
    }
    QMetaObject::invokeMethod(TFileSystemCall::Instance(), &TFileSystemCall::Answered,
                              Qt::QueuedConnection);
}

// While every file system answers, as they nearly always do, the mount table is not even read.
bool IsHung(const QString &path)
{
    {
        const std::lock_guard hold(HungLock);
        if (Hung().isEmpty())
            return false;
    }
    const QString mount = MountPointOf(path);
    const std::lock_guard hold(HungLock);
    return Hung().contains(mount);
}

} // namespace

TFileSystemCall *TFileSystemCall::Instance()
{
    static TFileSystemCall *instance = new TFileSystemCall; // lives as long as the process
    return instance;
}

bool TFileSystemCall::IsNotResponding(const QString &path)
{
    return IsHung(path);
}

bool TFileSystemCall::Answers(const QString &path)
{
    // Only whether the look comes back counts, not what it finds. The kernel answers a look at a
    // file's attributes from its cache for a while after the last one, even for a server that has
    // stopped; the free space of a file system it always asks for.
    const QByteArray native = QFile::encodeName(path);
    return Ask(path,
               [native] {
                   struct statvfs space
                   {
                   };
                   static_cast<void>(::statvfs(native.constData(), &space));
                   return true;
               })
        .has_value();
}

std::optional<bool> TFileSystemCall::Ask(const QString &path, const std::function<bool()> &call)
{
    if (IsHung(path))
        return std::nullopt;
    Instance(); // made on this thread, so that its news arrive here
    const auto state = std::make_shared<TCallState>();
    try {
        std::thread([state, call] {
            const bool answer = call();
            const std::lock_guard hold(state->Lock);
            state->Answer = answer;
            state->Finished = true;
            state->Done.notify_all();
            if (state->Abandoned)
                Release(state->Mount);
        }).detach();
    } catch (const std::system_error &) {
        return call(); // no thread to be had: asked here, as before there were threads
    }
    std::unique_lock hold(state->Lock);
    if (state->Done.wait_for(hold, std::chrono::milliseconds(PatienceMs),
                             [&state] { return state->Finished; }))
        return state->Answer;
    // The mount table is read only for a file system that did not answer.
    hold.unlock();
    const QString point = MountPointOf(path);
    hold.lock();
    if (state->Finished)
        return state->Answer;
    state->Abandoned = true;
    state->Mount = point;
    {
        const std::lock_guard holdHung(HungLock);
        ++Hung()[point];
    }
    QMetaObject::invokeMethod(Instance(), &TFileSystemCall::StoppedAnswering, Qt::QueuedConnection);
    return std::nullopt;
}
