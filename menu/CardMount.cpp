#include "CardMount.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <optional>

namespace {

struct TMount
{
    QString MountPoint;
    QByteArray Root; // the folder of the file system that is mounted there
    QByteArray Type;
};

// The kernel writes a space, tab, newline or backslash in a path as a backslash and three octal
// digits.
QByteArray Unescape(const QByteArray &field)
{
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray plain;
    plain.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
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
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf(QByteArray("-"));
    if (separator < 6 || separator + 1 >= fields.size())
        return std::nullopt;
    return TMount{QFile::decodeName(Unescape(fields[4])), Unescape(fields[3]),
                  fields[separator + 1]};
}

bool IsFatFamily(const QByteArray &type)
{
    return type == "vfat" || type == "exfat" || type == "msdos";
}

bool Holds(const QString &mountPoint, const QString &path)
{
    if (mountPoint == QLatin1String("/") || path == mountPoint)
        return true;
    return path.startsWith(mountPoint + QLatin1Char('/'));
}

} // namespace

QString FatMountRoot(const QString &canonicalPath, const QByteArray &mountInfo)
{
    // The mount that holds a path is the one with the longest mount point; of two at the same
    // point, the later one covers the earlier.
    std::optional<TMount> holder;
    for (const QByteArray &line : mountInfo.split('\n')) {
        const std::optional<TMount> mount = ParseLine(line);
        if (!mount || !Holds(mount->MountPoint, canonicalPath))
            continue;
        if (!holder || mount->MountPoint.size() >= holder->MountPoint.size())
            holder = mount;
    }
    if (!holder || !IsFatFamily(holder->Type) || holder->Root != "/")
        return {};
    return holder->MountPoint;
}

QString FatMountRootOf(const QString &fileName)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return FatMountRoot(canonical, table.readAll());
}
