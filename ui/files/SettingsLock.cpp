#include "SettingsLock.h"

#include "FileName.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString SystemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// The same file: a lock taken on a file that another window removed meanwhile guards nothing.
bool SameFile(int fd, const QByteArray &path)
{
    struct stat held
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

TSettingsLock::TSettingsLock(const QString &settingsFile)
{
    const std::optional<QByteArray> native = NativeFileName(settingsFile + QStringLiteral(".lock"));
    if (!native) {
        Fail(UnusableNameReason(settingsFile));
        return;
    }
    Path = *native;
    const QDeadlineTimer deadline(PatienceMs);
    while (!TryOnce()) {
        if (!Why.isEmpty())
            return;
        if (deadline.hasExpired()) {
            Busy = true;
            Fail(QStringLiteral("another window of the program holds the lock \"%1\"")
                     .arg(PrintableFileName(FileNameFromNative(Path))));
            return;
        }
        QThread::msleep(1);
    }
}

// Removed before it is let go, so that the folder keeps nothing of the program's but its
// settings file.
TSettingsLock::~TSettingsLock()
{
    if (Fd < 0)
        return;
    ::unlink(Path.constData());
    ::close(Fd);
}

// True once the lock is held; false with Why set when it cannot be had, and with Why empty when
// another window holds it.
bool TSettingsLock::TryOnce()
{
    if (!ClearOther())
        return false;
    // Opened without waiting and never as a terminal: between the look and the open someone may
    // have put something else there.
    int fd = ::open(Path.constData(),
                    O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EACCES) // a folder that cannot be written still lets a lock be read
        fd = ::open(Path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Fail(SystemText(errno));
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return false; // replaced meanwhile; the next try clears it
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        return code == EWOULDBLOCK || code == EINTR ? false : Fail(SystemText(code));
    }
    if (!SameFile(fd, Path)) {
        ::close(fd);
        return false;
    }
    Fd = fd;
    return true;
}

// Anything of the lock's name that is not a regular file holds no lock: it goes, an empty folder
// too. A folder with something in it is left alone, as it may hold what someone keeps there.
bool TSettingsLock::ClearOther()
{
    struct stat info
    {
    };
    if (::lstat(Path.constData(), &info) != 0)
        return errno == ENOENT || Fail(SystemText(errno));
    if (S_ISREG(info.st_mode))
        return true;
    const int removed =
        S_ISDIR(info.st_mode) ? ::rmdir(Path.constData()) : ::unlink(Path.constData());
    return removed == 0 || errno == ENOENT || Fail(SystemText(errno));
}

bool TSettingsLock::Fail(const QString &why)
{
    Why = why;
    return false;
}
