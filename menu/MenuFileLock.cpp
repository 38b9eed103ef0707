#include "MenuFileLock.h"

#include "FileName.h"
#include "InOutError.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX

namespace {

using Clock = std::chrono::steady_clock;

// The file that a save replaces: a save follows a symbolic link and replaces its target, so a
// save through a link and one by the target's own name lock the same file. Empty when the name
// leads to no file.
QByteArray FileToLock(const QByteArray &path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.constData(), resolved) == nullptr)
        return {};
    return resolved;
}

bool SameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the name still stands for the file of the descriptor: a save by another program may
// have put a new file in its place while its lock was waited for.
bool StillNamed(int fd, const QByteArray &path)
{
    struct stat held
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
           SameFile(held, named);
}

// The regular file of that name, opened for reading only: a device or a pipe is never opened,
// as opening one can have effects of its own (and a save refuses it anyway). -1 when there is
// none.
int OpenRegular(const QByteArray &path)
{
    struct stat info
    {
    };
    if (::stat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat opened
    {
    };
    if (fd >= 0 && (::fstat(fd, &opened) != 0 || !SameFile(info, opened))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

[[noreturn]] void GiveUp(const QString &fileName, std::chrono::milliseconds wait)
{
    const int seconds = int(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
    throw EInOutError(EWOULDBLOCK, fileName, TFileAccess::Save,
                      QCoreApplication::translate(
                          "TMenuFileLock",
                          "another program has been changing this menu file for %n second(s) "
                          "and has not finished; nothing was saved, try again",
                          nullptr, seconds));
}

} // namespace

// The lock is polled rather than waited for in the kernel: a blocking flock() can only be cut
// short by a signal, and the window's process has no signal to spare for that. Saves take
// milliseconds, so the first short pauses find the lock free in all but the rarest cases.
TMenuFileLock::TMenuFileLock(const QString &fileName, std::chrono::milliseconds wait)
{
    if (fileName.isEmpty())
        return;
    const QByteArray file = FileToLock(NativeFileNameFor(fileName, TFileAccess::Save));
    if (file.isEmpty())
        return;
    const Clock::time_point deadline = Clock::now() + wait;
    std::chrono::milliseconds pause{1};
    int fd = -1;
    bool replaced = false;
    for (;;) {
        // The file stays open while its lock is waited for, as the lock is the open file's.
        if (fd < 0)
            fd = OpenRegular(file);
        // A file system that replaces a file in two steps (fusefat removes the old one, then
        // renames the new one) leaves the name empty for a moment: after a replacement the name
        // is looked up again until the deadline, and only a name that stays empty has no file.
        if (fd < 0 && (!replaced || Clock::now() >= deadline))
            return;
        if (fd < 0) {
            std::this_thread::sleep_for(pause);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillNamed(fd, file)) {
                Fd = fd;
                return;
            }
            ::close(fd);
            fd = -1;
            replaced = true;
            continue;
        }
        const int code = errno;
        if (code != EWOULDBLOCK && code != EINTR) {
            // No locks on this file system, or none for this file: nothing is held.
            ::close(fd);
            return;
        }
        if (Clock::now() >= deadline) {
            ::close(fd);
            GiveUp(fileName, wait);
        }
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
}

TMenuFileLock::~TMenuFileLock()
{
    // Closing the only descriptor of the open file releases its lock.
    if (Fd >= 0)
        ::close(Fd);
}

#else

// Elsewhere the save's own replacement (QSaveFile) is all there is.
TMenuFileLock::TMenuFileLock(const QString &, std::chrono::milliseconds) {}

TMenuFileLock::~TMenuFileLock() = default;

#endif
