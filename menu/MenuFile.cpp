#include "MenuFile.h"

#include "FileName.h"
#include "InOutError.h"
#include "MenuLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#ifdef Q_OS_WIN
#define NOMINMAX // std::min stays a function
#include <windows.h>
#endif
#endif

namespace {

using namespace MenuLayout;

// Byte i of the field is byte i of the text, or 0 past its end; a longer text is cut.
void PutText(QByteArray &image, int offset, int width, const QByteArray &text)
{
    const qsizetype n = std::min<qsizetype>(text.size(), width);
    std::copy_n(text.constData(), n, image.data() + offset);
}

} // namespace

QByteArray EncodeBootMenu(const TBootMenu &menu)
{
    QByteArray image(MenuFileSize, '\0');
    // The boot loader reads the two sub-options only after initialising the card.
    if (menu.InitSmcOnBoot) {
        image[0] = 1;
        image[1] = menu.LoadFxeIcons ? 1 : 0;
        image[2] = menu.LoadBootGif ? 1 : 0;
    }
    for (int n = 1; n <= SlotCount; ++n) {
        const TMenuSlot &slot = menu.Slots[n];
        image[KindsOffset + n - 1] = char(slot.Kind);
        PutText(image, PathsOffset + (n - 1) * MaxPathLength, MaxPathLength, slot.Path);
        PutText(image, NamesOffset + (n - 1) * MaxNameLength, MaxNameLength, slot.Name);
    }
    return image;
}

#ifdef Q_OS_UNIX

namespace {

constexpr int MaxLinkHops = 40;

// A temporary file that outlived its save (the process was killed between giving the new file
// a name and renaming it) is recognised by its name, which holds the saving process's id.
const QByteArray TempPrefix = ".zir-eruvu-";
const QByteArray TempSuffix = ".tmp";

[[noreturn]] void Fail(const QString &fileName, int code = errno)
{
    throw EInOutError(code, fileName);
}

[[noreturn]] void Refuse(const QString &fileName, int code, const QString &why)
{
    throw EInOutError(code, fileName, TFileAccess::Save, why);
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file that a save really replaces: a symbolic link is followed, so that the link stays a
// link and its target gets the new content. A link to nothing yet leads to the file to create.
QByteArray FollowLinks(const QByteArray &path, const QString &fileName)
{
    QByteArray current = path;
    for (int hops = 0;; ++hops) {
        struct stat info
        {
        };
        if (::lstat(current.constData(), &info) != 0) {
            if (errno == ENOENT)
                return current;
            Fail(fileName);
        }
        if (!S_ISLNK(info.st_mode))
            return current;
        if (hops == MaxLinkHops)
            Fail(fileName, ELOOP);
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            Fail(fileName);
        if (n == target.size()) // perhaps cut: no path is that long
            Fail(fileName, ENAMETOOLONG);
        target.truncate(n);
        current = target.startsWith('/') ? target : FolderOf(current) + '/' + target;
    }
}

// A save replaces a file by another one. That is harmless for a menu file of one name that the
// saving user may write, and it is refused for everything else, before anything is created.
void CheckReplaceable(const struct stat &old, const QByteArray &target, const QString &fileName)
{
    if (S_ISDIR(old.st_mode))
        Fail(fileName, EISDIR);
    if (!S_ISREG(old.st_mode))
        Refuse(fileName, EINVAL, QStringLiteral("not a regular file; only a file is replaced"));
    // Replacing by rename needs only the folder's write permission, and the privileged pass
    // every access() check: a file without any write permission is read-only for everyone.
    if ((old.st_mode & 0222) == 0)
        Fail(fileName, EACCES);
    if (::access(target.constData(), W_OK) != 0)
        Fail(fileName);
    if (old.st_nlink > 1)
        Refuse(fileName, EMLINK,
               QStringLiteral("the file has %1 names (hard links), and saving would part them")
                   .arg(old.st_nlink));
}

bool WriteAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

// Whether a process of that id still runs (or runs as another user, whom we may not signal).
bool ProcessRuns(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Removes the temporary files in the folder that saves of ended processes left behind.
void RemoveLeftovers(const QByteArray &folder)
{
    DIR *dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(TempPrefix) || !name.endsWith(TempSuffix))
            continue;
        const QList<QByteArray> parts =
            name.mid(TempPrefix.size(), name.size() - TempPrefix.size() - TempSuffix.size())
                .split('-');
        bool isNumber = false;
        const qint64 pid = parts.size() == 2 ? parts[0].toLongLong(&isNumber) : 0;
        if (isNumber && !ProcessRuns(pid))
            ::unlinkat(::dirfd(dir), name.constData(), 0);
    }
    ::closedir(dir);
}

// Holds back every signal that can be held for the moment that the new file has a second name,
// so that an interrupt or a plain kill cannot leave that name behind; only SIGKILL gets through.
class TSignalsHeld
{
public:
    TSignalsHeld()
    {
        sigset_t all;
        ::sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &Old);
    }
    ~TSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &Old, nullptr); }
    TSignalsHeld(const TSignalsHeld &) = delete;
    TSignalsHeld &operator=(const TSignalsHeld &) = delete;

private:
    sigset_t Old;
};

// Owns the new file until it has taken the target's place; nothing of it stays on any failure.
// On Linux the new file has no name at all until it is complete (O_TMPFILE); where the file
// system cannot do that, it is written under a temporary name beside the target.
class TReplacement
{
public:
    TReplacement(const QByteArray &target, const QString &fileName)
        : Target(target), Folder(FolderOf(target)), FileName(fileName)
    {
#ifdef O_TMPFILE
        Fd = ::open(Folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (Fd >= 0)
            return;
        // Old kernels take O_TMPFILE for O_DIRECTORY alone; some file systems refuse it.
        if (errno != EOPNOTSUPP && errno != EISDIR)
            Fail(FileName);
#endif
        Fd = CreateNamed();
        if (Fd < 0)
            Fail(FileName);
    }

    ~TReplacement()
    {
        if (Fd >= 0)
            ::close(Fd);
        if (!TempName.isEmpty())
            ::unlink(TempName.constData());
    }

    TReplacement(const TReplacement &) = delete;
    TReplacement &operator=(const TReplacement &) = delete;

    // The new file keeps what the old one had: its owner and group first, since a change of
    // owner clears the set-user-id and set-group-id bits, then its permissions. Called after
    // the content is written, because a write by an unprivileged user clears those bits too.
    void TakeOver(const struct stat &old)
    {
        if (::fchown(Fd, old.st_uid, old.st_gid) != 0) {
            if (errno != EPERM)
                Fail(FileName);
            Refuse(FileName, EPERM,
                   QStringLiteral("%1: the file belongs to user %2 and group %3, and a new file "
                                  "of yours cannot keep them")
                       .arg(QString::fromLocal8Bit(std::strerror(EPERM)))
                       .arg(old.st_uid)
                       .arg(old.st_gid));
        }
        const mode_t mode = old.st_mode & 07777;
        if (::fchmod(Fd, mode) != 0)
            Fail(FileName);
        // The system drops the set-group-id bit silently for a group the user is not in.
        struct stat now
        {
        };
        if (::fstat(Fd, &now) != 0)
            Fail(FileName);
        if ((now.st_mode & 07777) != mode)
            Refuse(FileName, EPERM,
                   QStringLiteral("%1: the file's permissions %2 cannot be kept")
                       .arg(QString::fromLocal8Bit(std::strerror(EPERM)))
                       .arg(uint(mode), 4, 8, QLatin1Char('0')));
    }

    void Write(const QByteArray &data)
    {
        if (!WriteAll(Fd, data))
            Fail(FileName);
    }

    // The content and the attributes on the medium before the file takes the target's name.
    void Sync()
    {
        if (::fsync(Fd) != 0)
            Fail(FileName);
    }

    // The new file takes the target's name in one step; from here on the save has happened.
    void Commit(bool replacing)
    {
        if (TempName.isEmpty())
            CommitUnnamed(replacing);
        else
            CommitNamed();
        SyncFolder();
        RemoveLeftovers(Folder);
    }

private:
    QByteArray NewTempName() const
    {
        const quint32 tag = QRandomGenerator::global()->generate();
        return Folder + '/' + TempPrefix + QByteArray::number(qint64(::getpid())) + '-' +
               QByteArray::number(tag, 16).rightJustified(8, '0') + TempSuffix;
    }

    // A new file beside the target, created with the usual permissions (0666 less the umask).
    int CreateNamed()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            TempName = NewTempName();
            const int fd =
                ::open(TempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0)
                return fd;
            TempName.clear();
            if (errno != EEXIST)
                return -1;
        }
        errno = EEXIST;
        return -1;
    }

    void CommitNamed()
    {
        const int fd = Fd;
        Fd = -1;
        if (::close(fd) != 0)
            Fail(FileName);
        if (::rename(TempName.constData(), Target.constData()) != 0)
            Fail(FileName);
        TempName.clear();
    }

    // A new file is linked under its final name at once. Linking cannot replace a file, so for
    // an existing one the new file gets a temporary name first, for the moment until the rename.
    void CommitUnnamed(bool replacing)
    {
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", Fd);
        // A file of that name made by someone else meanwhile is left alone (EEXIST): its owner
        // and permissions were never checked.
        if (!replacing) {
            if (::linkat(AT_FDCWD, self, AT_FDCWD, Target.constData(), AT_SYMLINK_FOLLOW) != 0)
                Fail(FileName);
            return;
        }
        const TSignalsHeld held;
        for (int attempt = 0;; ++attempt) {
            const QByteArray name = NewTempName();
            if (::linkat(AT_FDCWD, self, AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                TempName = name;
                break;
            }
            if (errno != EEXIST || attempt == 99)
                Fail(FileName);
        }
        if (::rename(TempName.constData(), Target.constData()) != 0)
            Fail(FileName);
        TempName.clear();
    }

    // Makes the new name itself durable; a folder that cannot be synced is no reason to fail.
    void SyncFolder() const
    {
        const int dirFd = ::open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }

    QByteArray Target;
    QByteArray Folder;
    QString FileName;
    QByteArray TempName; // the new file's name while it has one that is not the target's
    int Fd = -1;
};

} // namespace

void WriteBootMenu(const TBootMenu &menu, const QString &fileName)
{
    const QByteArray image = EncodeBootMenu(menu);
    if (fileName.isEmpty())
        Fail(fileName, ENOENT);
    const QByteArray target = FollowLinks(NativeFileNameFor(fileName, TFileAccess::Save), fileName);

    struct stat old
    {
    };
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        Fail(fileName);
    if (exists)
        CheckReplaceable(old, target, fileName);

    TReplacement replacement(target, fileName);
    replacement.Write(image);
    if (exists)
        replacement.TakeOver(old);
    replacement.Sync();
    replacement.Commit(exists);
}

#else

namespace {

// The system's own code of the failure that Qt reports; Qt's text describes it.
[[noreturn]] void Fail(const QSaveFile &file, const QString &fileName)
{
#ifdef Q_OS_WIN
    const int code = int(::GetLastError());
#else
    const int code = errno;
#endif
    throw EInOutError(code, fileName, TFileAccess::Save, file.errorString());
}

} // namespace

void WriteBootMenu(const TBootMenu &menu, const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        throw EInOutError(EINVAL, fileName, TFileAccess::Save,
                          QStringLiteral("not a regular file; only a file is replaced"));
    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        Fail(file, fileName);
    if (file.write(EncodeBootMenu(menu)) != MenuFileSize)
        Fail(file, fileName);
    if (!file.commit())
        Fail(file, fileName);
}

#endif
