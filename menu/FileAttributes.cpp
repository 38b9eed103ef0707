/*
 * Carries extended attributes and inode flags from one open file to another: ReadFileAttributes
 * collects them from a descriptor, and GiveFileAttributes makes a second descriptor match.
 * Extended attributes are handled before flags in both directions. Each stops at the first failure
 * and undoes nothing, so attributes read or given before it remain. Where the file system keeps no
 * such attributes, reading succeeds with nothing collected.
 */
#include "FileAttributes.h"

#ifdef __linux__
#include <QCoreApplication>
#include <cerrno>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>

namespace {

// The flags that an owner may set and that a new file can take over without harm.
constexpr int CopiedFlags = FS_FL_USER_MODIFIABLE & ~(FS_IMMUTABLE_FL | FS_APPEND_FL);

// The answers of a file system that keeps no such attributes at all.
bool NotKept(int code)
{
    return code == ENOTSUP || code == EOPNOTSUPP || code == ENOSYS || code == ENOTTY ||
           code == EINVAL;
}

// Has to be called straight after the failing call, while errno is still that call's. what is a
// literal marked with QT_TRANSLATE_NOOP, translated only here.
std::optional<TAttributeFailure> Failure(const char *what)
{
    // A braced list is evaluated in order: errno is read before anything else can change it.
    return TAttributeFailure{errno, QCoreApplication::translate("TFileAttributes", what)};
}

// The names of the attributes, or nothing when the list cannot be had.
std::optional<QList<QByteArray>> Names(int fd, bool &kept)
{
    kept = true;
    for (;;) {
        // A call with size 0 only asks how much room is needed. The list can change before the
        // second call, hence the retry when it grew and the truncation below when it shrank.
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0 && NotKept(errno)) {
            kept = false;
            return QList<QByteArray>{};
        }
        if (size < 0)
            return std::nullopt;
        QByteArray list(size, '\0');
        // An empty list skips the second call, which with size 0 would merely ask for the size
        // again.
        const ssize_t got = size == 0 ? 0 : ::flistxattr(fd, list.data(), size_t(list.size()));
        if (got < 0 && errno == ERANGE) // grew meanwhile
            continue;
        if (got < 0)
            return std::nullopt;
        list.truncate(got);
        // Each name ends in a zero, so "user.a\0user.b\0" splits into three parts, the last of
        // them empty and dropped.
        QList<QByteArray> names = list.split('\0');
        names.removeAll(QByteArray());
        return names;
    }
}

// Uses the same two calls as Names. An attribute with an empty value gives an empty array, not
// nullopt, and zeros inside a value are kept because the length comes from the system.
std::optional<QByteArray> Value(int fd, const QByteArray &name)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, '\0');
        const ssize_t got =
            size == 0 ? 0 : ::fgetxattr(fd, name.constData(), value.data(), size_t(value.size()));
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        value.truncate(got);
        return value;
    }
}

// Security labels are the system's to give, by its own rules for a new file.
bool IsSecurityLabel(const QByteArray &name)
{
    return name.startsWith("security.");
}

std::optional<TAttributeFailure> GiveExtended(int fd, const TFileAttributes &attributes)
{
    bool kept = true;
    // Listed before anything is set, so that the removal below deals only with what the file had
    // from the start.
    const std::optional<QList<QByteArray>> present = Names(fd, kept);
    if (!present)
        return Failure(QT_TRANSLATE_NOOP("TFileAttributes",
                                         "the new file's extended attributes cannot be listed"));
    // With attributes to give, the work goes on even here: the first fsetxattr then fails and
    // reports which one would be lost.
    if (!kept && attributes.Extended.isEmpty())
        return std::nullopt;
    QList<QByteArray> wanted;
    for (const auto &[name, value] : attributes.Extended) {
        wanted.append(name);
        if (::fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
            return TAttributeFailure{
                errno, QCoreApplication::translate("TFileAttributes",
                                                   "the extended attribute %1 cannot be "
                                                   "kept")
                           .arg(QString::fromUtf8(name))};
    }
    for (const QByteArray &name : *present) {
        // If the file has user.a, security.selinux and system.posix_acl_access, and only user.a is
        // wanted, just the access control list is removed.
        if (wanted.contains(name) || IsSecurityLabel(name))
            continue;
        // ENODATA means that the attribute has already gone, which is the result wanted.
        if (::fremovexattr(fd, name.constData()) != 0 && errno != ENODATA)
            return TAttributeFailure{
                errno, QCoreApplication::translate("TFileAttributes",
                                                   "the extended attribute %1, which the "
                                                   "file did not have, cannot be removed")
                           .arg(QString::fromUtf8(name))};
    }
    return std::nullopt;
}

std::optional<TAttributeFailure> GiveFlags(int fd, int flags)
{
    int now = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &now) != 0)
        return Failure(QT_TRANSLATE_NOOP("TFileAttributes", "the new file's flags cannot be read"));
    // Bits outside CopiedFlags stay as the new file has them. With now 0x80000 (extents) and flags
    // 0x40 (no-dump), wanted is 0x80040.
    const int wanted = (now & ~CopiedFlags) | (flags & CopiedFlags);
    // Setting is skipped when nothing would change, so a file system that refuses the call causes
    // no needless failure.
    if (wanted != now && ::ioctl(fd, FS_IOC_SETFLAGS, &wanted) != 0)
        return Failure(QT_TRANSLATE_NOOP("TFileAttributes", "the file's flags cannot be kept"));
    return std::nullopt;
}

} // namespace

std::optional<TAttributeFailure> ReadFileAttributes(int fd, TFileAttributes &attributes)
{
    bool kept = true;
    const std::optional<QList<QByteArray>> names = Names(fd, kept);
    if (!names)
        return Failure(QT_TRANSLATE_NOOP("TFileAttributes",
                                         "the file's extended attributes cannot be listed"));
    for (const QByteArray &name : *names) {
        const std::optional<QByteArray> value = Value(fd, name);
        if (!value && errno == ENODATA) // removed meanwhile
            continue;
        if (!value)
            return TAttributeFailure{errno,
                                     QCoreApplication::translate("TFileAttributes",
                                                                 "the extended attribute %1 cannot "
                                                                 "be read")
                                         .arg(QString::fromUtf8(name))};
        // Entries are added to what attributes already holds, so a fresh object is needed to get
        // this file's alone.
        attributes.Extended.append({name, *value});
    }
    int flags = 0;
    // Flags stays unset where the file system has none, and GiveFileAttributes then leaves the
    // other file's flags untouched. A value of 0 is different: it clears the copied flags there.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0)
        attributes.Flags = flags;
    else if (!NotKept(errno))
        return Failure(QT_TRANSLATE_NOOP("TFileAttributes", "the file's flags cannot be read"));
    return std::nullopt;
}

std::optional<TAttributeFailure> GiveFileAttributes(int fd, const TFileAttributes &attributes)
{
    if (auto failure = GiveExtended(fd, attributes))
        return failure;
    if (attributes.Flags)
        return GiveFlags(fd, *attributes.Flags);
    return std::nullopt;
}
#endif
