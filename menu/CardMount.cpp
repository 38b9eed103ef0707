#include "CardMount.h"

#include "FileName.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <blkid/blkid.h>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <optional>
#include <string>

namespace {

struct TMount
{
    QString MountPoint;
    QByteArray Root; // the folder of the file system that is mounted there
    QByteArray Type;
    QByteArray Device; // major:minor
    QByteArray Source;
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
    return TMount{FileNameFromNative(Unescape(fields[4])), Unescape(fields[3]),
                  fields[separator + 1], fields[2], Unescape(fields.value(separator + 2))};
}

bool IsFatType(const QByteArray &type)
{
    return type == "vfat" || type == "exfat" || type == "msdos";
}

// The kernel's FAT and exFAT, and the same through FUSE: a FUSE file system names itself by its
// subtype ("fuse.fusefat"); one on a block device that gives none is plain "fuseblk", and only
// the device tells what it holds.
bool IsFatFamily(const TMount &mount, const TDeviceProbe &probe)
{
    const QByteArray &type = mount.Type;
    if (IsFatType(type))
        return true;
    for (const char *fuse : {"fuse.", "fuseblk."}) {
        if (type.startsWith(fuse)) {
            const QByteArray subtype = type.mid(qsizetype(qstrlen(fuse)));
            return subtype == "fusefat" || subtype == "exfat" || subtype == "exfat-fuse" ||
                   IsFatType(subtype);
        }
    }
    return type == "fuseblk" && probe && IsFatType(probe(mount.Device, mount.Source));
}

bool Holds(const QString &mountPoint, const QString &path)
{
    if (mountPoint == QLatin1String("/") || path == mountPoint)
        return true;
    return path.startsWith(mountPoint + QLatin1Char('/'));
}

} // namespace

QString FatMountRoot(const QString &canonicalPath, const QByteArray &mountInfo,
                     const TDeviceProbe &probe)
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
    if (!holder || holder->Root != "/" || !IsFatFamily(*holder, probe))
        return {};
    return holder->MountPoint;
}

QString FatMountRootOf(const QString &fileName)
{
    const std::optional<QByteArray> native = NativeFileName(fileName);
    char resolved[PATH_MAX];
    if (!native || !realpath(native->constData(), resolved))
        return {};
    const QString canonical = FileNameFromNative(resolved);
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    return FatMountRoot(canonical, table.readAll(), FileSystemOnDevice);
}

namespace {

// The few calls of libblkid that a probe makes. The library is opened when a device is first
// looked at rather than linked: most runs never look at one, and a library that is not loaded
// costs the start nothing. The declarations of its header keep the calls' types honest.
struct TBlkid
{
    decltype(&blkid_new_probe_from_filename) NewProbeFromFilename;
    decltype(&blkid_probe_enable_superblocks) EnableSuperblocks;
    decltype(&blkid_probe_set_superblocks_flags) SetSuperblocksFlags;
    decltype(&blkid_do_safeprobe) DoSafeProbe;
    decltype(&blkid_probe_lookup_value) LookupValue;
    decltype(&blkid_free_probe) FreeProbe;
};

template <class T> bool Resolve(void *library, const char *name, T &function)
{
    function = reinterpret_cast<T>(dlsym(library, name));
    return function != nullptr;
}

std::optional<TBlkid> Open(const char *library)
{
    void *handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    TBlkid calls{};
    if (Resolve(handle, "blkid_new_probe_from_filename", calls.NewProbeFromFilename) &&
        Resolve(handle, "blkid_probe_enable_superblocks", calls.EnableSuperblocks) &&
        Resolve(handle, "blkid_probe_set_superblocks_flags", calls.SetSuperblocksFlags) &&
        Resolve(handle, "blkid_do_safeprobe", calls.DoSafeProbe) &&
        Resolve(handle, "blkid_probe_lookup_value", calls.LookupValue) &&
        Resolve(handle, "blkid_free_probe", calls.FreeProbe))
        return calls;
    dlclose(handle);
    return std::nullopt;
}

// Each library is opened once by its name and kept; so is a failure to open it, which is not tried
// again. A probe may run on the card's worker thread as well as on the window's.
const std::optional<TBlkid> &Library(const char *name)
{
    static QMutex guard;
    static std::map<std::string, std::optional<TBlkid>> opened;
    const QMutexLocker lock(&guard);
    const auto found = opened.find(name);
    if (found != opened.end())
        return found->second;
    return opened.emplace(name, Open(name)).first->second;
}

// A value of what a device holds: udev has looked at every block device already and lets anyone
// read what it found; else the device itself, where this user may read it.
QByteArray ProbeDevice(const QByteArray &device, const QByteArray &source, const char *udevKey,
                       const char *blkidName)
{
    QFile record(QStringLiteral("/run/udev/data/b") + QString::fromLatin1(device));
    const QByteArray prefix = QByteArray("E:") + udevKey + '=';
    if (record.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : record.readAll().split('\n')) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
    }
    return SuperblockValue(source, blkidName);
}

} // namespace

QByteArray SuperblockValue(const QByteArray &source, const char *name, const char *library)
{
    if (!source.startsWith('/'))
        return {};
    const std::optional<TBlkid> &blkid = Library(library);
    if (!blkid)
        return {};
    blkid_probe probe = blkid->NewProbeFromFilename(source.constData());
    if (!probe)
        return {};
    QByteArray found;
    const char *value = nullptr;
    blkid->EnableSuperblocks(probe, 1);
    blkid->SetSuperblocksFlags(probe, BLKID_SUBLKS_TYPE | BLKID_SUBLKS_LABEL);
    if (blkid->DoSafeProbe(probe) == 0 && blkid->LookupValue(probe, name, &value, nullptr) == 0 &&
        value)
        found = value;
    blkid->FreeProbe(probe);
    return found;
}

QByteArray FileSystemOnDevice(const QByteArray &device, const QByteArray &source)
{
    return ProbeDevice(device, source, "ID_FS_TYPE", "TYPE");
}

QByteArray LabelOnDevice(const QByteArray &device, const QByteArray &source)
{
    return ProbeDevice(device, source, "ID_FS_LABEL", "LABEL");
}

QString FatVolumeLabel(const QString &root, const QByteArray &mountInfo,
                       const TDeviceProbe &labelProbe)
{
    // Of two mounts at the same point, the later one covers the earlier.
    std::optional<TMount> mounted;
    for (const QByteArray &line : mountInfo.split('\n')) {
        const std::optional<TMount> mount = ParseLine(line);
        if (mount && mount->MountPoint == root)
            mounted = mount;
    }
    if (!mounted || mounted->Root != "/" || !labelProbe ||
        !IsFatFamily(*mounted, FileSystemOnDevice))
        return {};
    return QString::fromUtf8(labelProbe(mounted->Device, mounted->Source)).trimmed();
}

QString FatVolumeLabelOf(const QString &root)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (root.isEmpty() || !table.open(QIODevice::ReadOnly))
        return {};
    return FatVolumeLabel(root, table.readAll(), LabelOnDevice);
}
