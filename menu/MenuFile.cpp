#include "MenuFile.h"

#include "FileName.h"
#include "InOutError.h"
#include "MenuLayout.h"

#ifdef Q_OS_UNIX
#include "FileAttributes.h"
#include "FreeSpace.h"
#include "SignalsHeld.h"
#include "TempFiles.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>

#ifdef Q_OS_UNIX
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <sys/vfs.h>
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

// Only the program hands an image to the writer, so another size is a fault of the program, never
// of the user's file.
void CheckImageSize(const QByteArray &image)
{
    if (image.size() != MenuFileSize)
        throw std::invalid_argument("a menu image of " + std::to_string(image.size()) +
                                    " bytes, not " + std::to_string(MenuFileSize));
}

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
// a name and renaming it) is recognised by its name, which holds the saving process's id, and by
// its size: empty, or a whole menu.
const QByteArray TempPrefix = ".zir-eruvu-";

[[noreturn]] void Fail(const QString &fileName, int code = errno)
{
    throw EInOutError(code, fileName);
}

[[noreturn]] void Refuse(const QString &fileName, int code, const QString &why)
{
    throw EInOutError(code, fileName, TFileAccess::Save, why);
}

QString SystemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A path of the system's as a message shows it.
QString Shown(const QByteArray &path)
{
    return PrintableFileName(FileNameFromNative(path));
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// In a folder that everyone may write to and only owners may delete from (sticky, as /tmp is),
// anyone can plant a link under the name another user is about to save. Such a link is followed
// only when the saving user or the folder's owner made it, the rule that Linux applies itself
// when fs.protected_symlinks is on.
void CheckLinkMayBeFollowed(const QByteArray &link, const struct stat &info,
                            const QString &fileName)
{
    const QByteArray folder = FolderOf(link);
    struct stat dir
    {
    };
    if (::stat(folder.constData(), &dir) != 0)
        Fail(fileName);
    const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    if (!shared || info.st_uid == ::geteuid() || info.st_uid == dir.st_uid)
        return;
    Refuse(fileName, EACCES,
           QCoreApplication::translate("TMenuFile",
                                       "%1: \"%2\" is a symbolic link of user %3 in the shared "
                                       "folder \"%4\", which everyone may write to; such a link "
                                       "is followed only when it is yours or the folder owner's")
               .arg(SystemText(EACCES), Shown(link), QString::number(info.st_uid), Shown(folder)));
}

// The file that a save really replaces: a symbolic link is followed, so that the link stays a
// link and its target gets the new content. A link to nothing is not followed: a save creates a
// file only under the name it was given, never where a link points.
QByteArray FollowLinks(const QByteArray &path, const QString &fileName)
{
    QByteArray current = path;
    for (int hops = 0;; ++hops) {
        struct stat info
        {
        };
        if (::lstat(current.constData(), &info) != 0) {
            if (errno != ENOENT)
                Fail(fileName);
            if (hops == 0)
                return current;
            Refuse(fileName, ENOENT,
                   QCoreApplication::translate("TMenuFile",
                                               "%1: the name is a symbolic link to \"%2\", which "
                                               "does not exist, and a save creates no file "
                                               "through a link")
                       .arg(SystemText(ENOENT), Shown(current)));
        }
        if (!S_ISLNK(info.st_mode))
            return current;
        if (hops == MaxLinkHops)
            Fail(fileName, ELOOP);
        CheckLinkMayBeFollowed(current, info, fileName);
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
        Refuse(fileName, EINVAL,
               QCoreApplication::translate("TMenuFile",
                                           "not a regular file; only a file is replaced"));
    // Replacing by rename needs only the folder's write permission, and the privileged pass
    // every access() check: a file without any write permission is read-only for everyone.
    if ((old.st_mode & 0222) == 0)
        Fail(fileName, EACCES);
    if (::access(target.constData(), W_OK) != 0)
        Fail(fileName);
    if (old.st_nlink > 1)
        Refuse(fileName, EMLINK,
               QCoreApplication::translate(
                   "TMenuFile", "the file has %n names (hard links), and saving would part them",
                   nullptr, int(old.st_nlink)));
}

// A folder whose entries may be added but never removed or renamed (chattr +a) would keep the
// new file's temporary name for good: nothing is created there.
void CheckFolderTakesReplacement(const QByteArray &folder, const QString &fileName)
{
#ifdef STATX_ATTR_APPEND
    struct statx info
    {
    };
    if (::statx(AT_FDCWD, folder.constData(), 0, STATX_BASIC_STATS, &info) != 0)
        return; // the creation of the new file will say what is wrong
    if ((info.stx_attributes_mask & STATX_ATTR_APPEND) != 0 &&
        (info.stx_attributes & STATX_ATTR_APPEND) != 0)
        Refuse(fileName, EPERM,
               QCoreApplication::translate("TMenuFile",
                                           "%1: the folder \"%2\" is append-only, so no file in "
                                           "it can be replaced")
                   .arg(SystemText(EPERM), Shown(folder)));
#else
    Q_UNUSED(folder);
    Q_UNUSED(fileName);
#endif
}

// A step of the save that needs room on the medium failed. Whether that was for want of room is
// weighed only once the new file is gone again (see Told), so that the blocks it took for a
// moment do not count against the card.
class EWriteFailed : public EInOutError
{
public:
    EWriteFailed(int code, const QString &fileName) : EInOutError(code, fileName) {}
};

[[noreturn]] void FailWriting(const QString &fileName, int code = errno)
{
    throw EWriteFailed(code, fileName);
}

// A file system without room says ENOSPC; one whose file would grow past what it may hold says
// EFBIG, and FAT through FUSE (fusefat) says EPERM when it is full. Those two mean "full" only
// where statvfs shows less room than the new file needs: they have other causes too (a limit on
// the size of files, a full root folder on FAT). Where it is full, the message says that the card
// or the disk is, and how much is free, rather than the system's bare words.
EInOutError Told(const EInOutError &error, const QByteArray &folder, const QString &fileName,
                 qint64 size)
{
    const int code = error.ErrorCode();
    if (dynamic_cast<const EWriteFailed *>(&error) == nullptr ||
        (code != ENOSPC && code != EFBIG && code != EPERM))
        return error;
    const std::optional<TFreeSpace> space = FreeSpaceIn(folder);
    if (code != ENOSPC && !(space && LacksRoomFor(*space, size)))
        return error;
    return EInOutError(code, fileName, TFileAccess::Save,
                       FullDescription(SystemText(code), folder, space));
}

// The new file needs room of its own beside the old one, which is freed only once the new file
// has taken its name. Where that room is not there, nothing is created: the message says that
// the card is full at once, instead of a write failing with whatever the file system's driver
// answers then. A file system that cannot tell its room is written to as before.
void CheckRoom(const QByteArray &folder, const QString &fileName, qint64 size)
{
    const std::optional<TFreeSpace> space = FreeSpaceIn(folder);
    if (space && LacksRoomFor(*space, size))
        Refuse(fileName, ENOSPC, FullDescription(SystemText(ENOSPC), folder, space));
}

// Where it is the folder that refuses a new file, the message says so; the file itself may well
// be writable.
[[noreturn]] void FailCreating(const QByteArray &folder, const QString &fileName)
{
    const int code = errno;
    if ((code == EACCES || code == EPERM) && ::access(folder.constData(), W_OK | X_OK) != 0)
        Refuse(fileName, code,
               QCoreApplication::translate("TMenuFile",
                                           "%1: the folder \"%2\" does not let you create files "
                                           "in it")
                   .arg(SystemText(code), Shown(folder)));
    FailWriting(fileName, code);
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

// A leftover of a save is empty (killed before writing) or a whole menu.
bool IsMenuTempSize(qint64 size)
{
    return size == 0 || size == MenuFileSize;
}

// How the new files of one kind are named while they have a temporary name, and which leftovers
// of that name a later save may take for its own kind's.
struct TTempRule
{
    QByteArray Prefix;
    bool (*SizeFits)(qint64 size);
};

const TTempRule MenuTemps{TempPrefix, IsMenuTempSize};

// What a new file takes over from the one it replaces besides the content.
struct TOldFile
{
    struct stat Info
    {
    };
    TFileAttributes Attributes;
};

// The old file's extended attributes and flags, read through a descriptor of the file itself.
// Opening it for writing needs no more than the save needs, and refuses an append-only file.
void ReadAttributes(const QByteArray &target, TOldFile &old, const QString &fileName)
{
    const int fd =
        ::open(target.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        Fail(fileName);
    const std::optional<TAttributeFailure> failure = ReadFileAttributes(fd, old.Attributes);
    if (::close(fd) != 0 && !failure)
        Fail(fileName);
    if (failure)
        Refuse(fileName, failure->Code,
               QStringLiteral("%1: %2").arg(SystemText(failure->Code), failure->What));
}

// The FAT family as the kernel names it: vfat and msdos, and exFAT.
bool IsFatFamily(__fsword_t type)
{
    constexpr __fsword_t Msdos = 0x4d44;
    constexpr __fsword_t Exfat = 0x2011BAB0;
    return type == Msdos || type == Exfat;
}

// The new file's owner, group or permissions could not be set. A FAT file system (a memory
// card) keeps none of them: there the save goes on when what it shows already matches, or when it
// cannot hold them at all. Anywhere else this is an error.
bool KeepsNoOwnership(int code, int fd, const struct stat &old, bool owner)
{
    if (code != ENOSYS && code != EPERM && code != EOPNOTSUPP)
        return false;
    struct statfs fs
    {
    };
    if (::fstatfs(fd, &fs) == 0 && IsFatFamily(fs.f_type))
        return true;
    struct stat now
    {
    };
    if (::fstat(fd, &now) != 0)
        return false;
    return owner ? now.st_uid == old.st_uid && now.st_gid == old.st_gid
                 : (now.st_mode & 07777) == (old.st_mode & 07777);
}

// Owns the new file until it has taken the target's place; nothing of it stays on any failure
// that the program sees. On Linux the new file has no name at all until it is complete
// (O_TMPFILE); where the file system cannot do that, it is written under a temporary name beside
// the target, and signals are held from before that name exists until it is gone.
class TReplacement
{
public:
    TReplacement(const QByteArray &target, const QString &fileName, const TTempRule &temps)
        : Target(target), Folder(FolderOf(target)), FileName(fileName), Temps(temps)
    {
#ifdef O_TMPFILE
        Fd = ::open(Folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (Fd >= 0)
            return;
        // Old kernels take O_TMPFILE for O_DIRECTORY alone; some file systems refuse it.
        if (errno != EOPNOTSUPP && errno != EISDIR)
            FailCreating(Folder, FileName);
#endif
        Held.emplace();
        Fd = CreateNamed();
        if (Fd < 0)
            FailCreating(Folder, FileName);
    }

    ~TReplacement()
    {
        Discard();
    }

    TReplacement(const TReplacement &) = delete;
    TReplacement &operator=(const TReplacement &) = delete;

    // Closes and removes whatever is left of the new file. Returns the temporary name that could
    // not be removed, with the reason, or nothing when nothing is left.
    std::optional<std::pair<QByteArray, int>> Discard()
    {
        if (Fd >= 0) {
            ::close(Fd);
            Fd = -1;
        }
        std::optional<std::pair<QByteArray, int>> left;
        if (!TempName.isEmpty() && ::unlink(TempName.constData()) != 0 && errno != ENOENT)
            left = std::make_pair(TempName, errno);
        TempName.clear();
        Held.reset();
        return left;
    }

    // The new file keeps what the old one had: its owner and group first, since a change of
    // owner clears the set-user-id and set-group-id bits and file capabilities, then its extended
    // attributes and flags, then its permissions. Called after the content is written, because
    // a write by an unprivileged user clears those bits too.
    void TakeOver(const TOldFile &old)
    {
        bool modeKept = true;
        if (::fchown(Fd, old.Info.st_uid, old.Info.st_gid) != 0 &&
            !KeepsNoOwnership(errno, Fd, old.Info, true)) {
            if (errno != EPERM)
                Fail(FileName);
            Refuse(FileName, EPERM,
                   QCoreApplication::translate("TMenuFile",
                                               "%1: the file belongs to user %2 and group %3, "
                                               "and a new file of yours cannot keep them")
                       .arg(SystemText(EPERM), QString::number(old.Info.st_uid),
                            QString::number(old.Info.st_gid)));
        }
        if (const std::optional<TAttributeFailure> failure = GiveFileAttributes(Fd, old.Attributes))
            Refuse(FileName, failure->Code,
                   QStringLiteral("%1: %2").arg(SystemText(failure->Code), failure->What));
        const mode_t mode = old.Info.st_mode & 07777;
        if (::fchmod(Fd, mode) != 0) {
            if (!KeepsNoOwnership(errno, Fd, old.Info, false))
                Fail(FileName);
            modeKept = false;
        }
        // The system drops the set-group-id bit silently for a group the user is not in.
        struct stat now
        {
        };
        if (::fstat(Fd, &now) != 0)
            Fail(FileName);
        if (modeKept && (now.st_mode & 07777) != mode)
            Refuse(FileName, EPERM,
                   QCoreApplication::translate("TMenuFile",
                                               "%1: the file's permissions %2 cannot be kept")
                       .arg(SystemText(EPERM),
                            QStringLiteral("%1").arg(uint(mode), 4, 8, QLatin1Char('0'))));
    }

    void Write(const QByteArray &data)
    {
        if (!WriteAll(Fd, data))
            FailWriting(FileName);
    }

    // The content and the attributes on the medium before the file takes the target's name. A
    // file system that puts the data in place only now reports a lack of room here.
    void Sync()
    {
        if (::fsync(Fd) != 0)
            FailWriting(FileName);
    }

    // The new file takes the target's name in one step; from here on the save has happened.
    void Commit(bool replacing)
    {
        if (TempName.isEmpty())
            CommitUnnamed(replacing);
        else
            CommitNamed();
        Held.reset();
        SyncFolder();
        RemoveLeftovers(Folder, Temps.Prefix, Temps.SizeFits);
    }

private:
    // A new file beside the target, created with the usual permissions (0666 less the umask).
    int CreateNamed()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            TempName = NewTempName(Folder, Temps.Prefix);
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
            FailWriting(FileName);
        if (::rename(TempName.constData(), Target.constData()) != 0)
            FailWriting(FileName);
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
                FailWriting(FileName);
            return;
        }
        Held.emplace();
        for (int attempt = 0;; ++attempt) {
            const QByteArray name = NewTempName(Folder, Temps.Prefix);
            if (::linkat(AT_FDCWD, self, AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                TempName = name;
                break;
            }
            if (errno != EEXIST || attempt == 99)
                FailWriting(FileName);
        }
        if (::rename(TempName.constData(), Target.constData()) != 0)
            FailWriting(FileName);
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
    TTempRule Temps;
    QByteArray TempName; // the new file's name while it has one that is not the target's
    int Fd = -1;
    std::optional<TSignalsHeld> Held; // while the new file has a name that is not the target's
};

void Replace(TReplacement &replacement, const QByteArray &image, const TOldFile *old)
{
    replacement.Write(image);
    if (old != nullptr)
        replacement.TakeOver(*old);
    replacement.Sync();
    replacement.Commit(old != nullptr);
}

// Makes the new file and puts it in the target's place; a failure leaves nothing of it, or else
// names what is left.
void WriteReplacement(const QByteArray &target, const QString &fileName, const QByteArray &image,
                      const TOldFile *old, const TTempRule &temps)
{
    TReplacement replacement(target, fileName, temps);
    try {
        Replace(replacement, image, old);
    } catch (const EInOutError &error) {
        const auto left = replacement.Discard();
        const EInOutError told = Told(error, FolderOf(target), fileName, image.size());
        if (!left)
            throw told;
        throw EInOutError(
            told.ErrorCode(), fileName, TFileAccess::Save,
            QCoreApplication::translate("TMenuFile",
                                        "%1; the temporary file \"%2\" is left over and could "
                                        "not be removed (%3)")
                .arg(told.Description(), Shown(left->first), SystemText(left->second)));
    }
}

void WriteWhole(const QByteArray &image, const QString &fileName, const TTempRule &temps)
{
    if (fileName.isEmpty())
        Fail(fileName, ENOENT);
    const QByteArray target = FollowLinks(NativeFileNameFor(fileName, TFileAccess::Save), fileName);

    TOldFile old;
    const bool exists = ::stat(target.constData(), &old.Info) == 0;
    if (!exists && errno != ENOENT)
        Fail(fileName);
    if (exists) {
        CheckReplaceable(old.Info, target, fileName);
        CheckFolderTakesReplacement(FolderOf(target), fileName);
        ReadAttributes(target, old, fileName);
    }
    CheckRoom(FolderOf(target), fileName, image.size());
    try {
        WriteReplacement(target, fileName, image, exists ? &old : nullptr, temps);
    } catch (const EWriteFailed &error) {
        // The new file could not even be created, so nothing of it is there.
        throw Told(error, FolderOf(target), fileName, image.size());
    }
}

} // namespace

void WriteMenuImage(const QByteArray &image, const QString &fileName)
{
    CheckImageSize(image);
    WriteWhole(image, fileName, MenuTemps);
}

void WriteSmallFile(const QByteArray &content, const QString &fileName,
                    const QByteArray &tempPrefix)
{
    // A leftover of another kind of file is never a menu's size by chance alone: any size goes.
    WriteWhole(content, fileName, TTempRule{tempPrefix, nullptr});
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

void WriteWhole(const QByteArray &content, const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        throw EInOutError(EINVAL, fileName, TFileAccess::Save,
                          QCoreApplication::translate(
                              "TMenuFile", "not a regular file; only a file is replaced"));
    QSaveFile file(fileName);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        Fail(file, fileName);
    if (file.write(content) != content.size())
        Fail(file, fileName);
    if (!file.commit())
        Fail(file, fileName);
}

} // namespace

void WriteMenuImage(const QByteArray &image, const QString &fileName)
{
    CheckImageSize(image);
    WriteWhole(image, fileName);
}

void WriteSmallFile(const QByteArray &content, const QString &fileName, const QByteArray &)
{
    WriteWhole(content, fileName);
}

#endif

void WriteBootMenu(const TBootMenu &menu, const QString &fileName)
{
    WriteMenuImage(EncodeBootMenu(menu), fileName);
}
