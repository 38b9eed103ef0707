/*
 * Parses the kernel's mount table and answers questions about its entries. The text is split into
 * lines, and each line that reads as a mount becomes one TMount with its escapes undone. The
 * lookups scan that list in table order and let a later mount win over an earlier one at the same
 * point. The remaining functions judge a single mount by its type, device number or options, and
 * need no further reading of the table.
 */
#include "MountTable.h"

#include "FileName.h"

#include <QFile>
#include <sys/sysmacros.h>
#include <utility>

namespace {

// The kernel writes a space, tab, newline or backslash in a path as a backslash and three octal
// digits.
QByteArray Unescape(const QByteArray &field)
{
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray plain;
    plain.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space. A backslash without three octal digits
        // after it is kept as it stands. Decoded output is not scanned again, so "\134040" becomes
        // a backslash followed by the text "040".
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            plain.append(
                char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
            continue;
        }
        plain.append(field[i]);
    }
    return plain;
}

// One line: ID, parent ID, device, root, mount point, options, optional fields, "-", type,
// source, super-block options.
std::optional<TMount> ParseLine(const QByteArray &line)
{
    // Splitting must come before unescaping: a space inside a path is still "\040" here and cannot
    // break a field in two.
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf(QByteArray("-"));
    // Six fixed fields come first, then any number of optional ones, so "-" is at index 6 or
    // later: in "40 28 8:17 / /media/stick rw shared:5 - vfat /dev/sdb1 rw" it is at 7 and the
    // type at 8. The empty piece after the last newline has no "-" and is dropped here too.
    if (separator < 6 || separator + 1 >= fields.size())
        return std::nullopt;
    // The values follow the order of TMount's members. A missing source or options field becomes
    // empty, as value() does not fail past the end.
    return TMount{fields[0].toInt(),
                  FileNameFromNative(Unescape(fields[4])),
                  Unescape(fields[3]),
                  fields[separator + 1],
                  fields[2],
                  Unescape(fields.value(separator + 2)),
                  fields.value(separator + 3).trimmed()};
}

bool Holds(const QString &mountPoint, const QString &path)
{
    if (mountPoint == QLatin1String("/") || path == mountPoint)
        return true;
    // The added slash keeps "/media/stick" from holding "/media/stick2/a". The root is handled
    // above, since it would become "//" here.
    return path.startsWith(mountPoint + QLatin1Char('/'));
}

// The major and minor number of "major:minor"; none when the field does not read as such.
std::optional<std::pair<uint, uint>> MajorMinor(const QByteArray &device)
{
    const QList<QByteArray> parts = device.split(':');
    bool majorRead = false;
    bool minorRead = false;
    if (parts.size() != 2)
        return std::nullopt;
    const uint high = parts[0].toUInt(&majorRead);
    const uint low = parts[1].toUInt(&minorRead);
    if (!majorRead || !minorRead)
        return std::nullopt;
    return std::pair{high, low};
}

bool IsFatType(const QByteArray &type)
{
    return type == "vfat" || type == "exfat" || type == "msdos";
}

} // namespace

QList<TMount> ParseMountTable(const QByteArray &mountInfo)
{
    QList<TMount> mounts;
    for (const QByteArray &line : mountInfo.split('\n')) {
        if (std::optional<TMount> mount = ParseLine(line))
            mounts.append(std::move(*mount));
    }
    return mounts;
}

QByteArray ReadMountTable()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return table.readAll();
}

std::optional<TMount> MountHolding(const QString &canonicalPath, const QList<TMount> &mounts)
{
    std::optional<TMount> holder;
    for (const TMount &mount : mounts) {
        // Two mount points of equal length that both hold the path are the same point, so >= lets
        // the later mount replace the earlier one there and nowhere else.
        if (Holds(mount.MountPoint, canonicalPath) &&
            (!holder || mount.MountPoint.size() >= holder->MountPoint.size()))
            holder = mount;
    }
    return holder;
}

std::optional<TMount> MountAt(const QString &mountPoint, const QList<TMount> &mounts)
{
    std::optional<TMount> found;
    for (const TMount &mount : mounts) {
        if (mount.MountPoint == mountPoint)
            found = mount;
    }
    return found;
}

// A FUSE file system names itself by its subtype ("fuse.fusefat"); one on a block device that
// gives none is plain "fuseblk", and only the device tells what it holds.
bool IsFatFamily(const TMount &mount, const TDeviceProbe &probe)
{
    const QByteArray &type = mount.Type;
    if (IsFatType(type))
        return true;
    // The dot is part of each prefix: "fuseblk.exfat" yields "exfat", while plain "fuseblk"
    // matches neither and falls through to the probe.
    for (const char *fuse : {"fuse.", "fuseblk."}) {
        if (type.startsWith(fuse)) {
            const QByteArray subtype = type.mid(qsizetype(qstrlen(fuse)));
            return subtype == "fusefat" || subtype == "exfat" || subtype == "exfat-fuse" ||
                   IsFatType(subtype);
        }
    }
    // Without a probe the answer is false, and the device is asked about only when the type alone
    // cannot decide.
    return type == "fuseblk" && probe && IsFatType(probe(mount.Device, mount.Source));
}

bool HasBlockDevice(const TMount &mount)
{
    const auto numbers = MajorMinor(mount.Device);
    // A device field that does not read as two numbers counts as no block device.
    return numbers && numbers->first != 0;
}

quint64 DeviceNumber(const TMount &mount)
{
    const auto numbers = MajorMinor(mount.Device);
    // 0 stands for a device field that cannot be read.
    return numbers ? quint64(makedev(numbers->first, numbers->second)) : 0;
}

bool IsFuseMount(const TMount &mount)
{
    const QByteArray &type = mount.Type;
    return type == "fuse" || type == "fuseblk" || type.startsWith("fuse.") ||
           type.startsWith("fuseblk.");
}

bool IsFuseMountOf(const TMount &mount, uint uid)
{
    if (!IsFuseMount(mount))
        return false;
    // Compared as a whole option, so uid 100 does not match "user_id=1000".
    const QByteArray owner = "user_id=" + QByteArray::number(uid);
    return mount.Options.split(',').contains(owner);
}
