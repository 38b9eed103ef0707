#include "OpenFiles.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <climits>
#include <unistd.h>

namespace {

// A link's target by its bytes; empty when it cannot be read (the process has ended, or belongs
// to another user).
QByteArray LinkTarget(const QByteArray &link)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    return length > 0 ? QByteArray(target, length) : QByteArray();
}

// A file deleted while open keeps its place in the name, with " (deleted)" after it, so it still
// leads into the folder it was in.
bool LeadsInto(const QByteArray &target, const QByteArray &folder)
{
    if (target.isEmpty())
        return false;
    if (folder == "/" || target == folder)
        return true;
    return target.startsWith(folder + '/');
}

bool UsesFolder(const QByteArray &process, const QByteArray &folder)
{
    for (const char *link : {"/cwd", "/root", "/exe"}) {
        if (LeadsInto(LinkTarget(process + link), folder))
            return true;
    }
    const QDir descriptors(QFile::decodeName(process + "/fd"));
    const QStringList entries = descriptors.entryList(QDir::AllEntries | QDir::System |
                                                      QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (LeadsInto(LinkTarget(process + "/fd/" + QFile::encodeName(entry)), folder))
            return true;
    }
    return false;
}

QString CommandName(const QByteArray &process)
{
    QFile comm(QFile::decodeName(process + "/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    QByteArray name = comm.read(256);
    if (name.endsWith('\n'))
        name.chop(1);
    return QString::fromUtf8(name);
}

} // namespace

QList<TFileHolder> ProcessesUsing(const QByteArray &folder, const QString &procRoot)
{
    QList<TFileHolder> holders;
    const QStringList entries = QDir(procRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid || pid <= 0)
            continue;
        const QByteArray process = QFile::encodeName(procRoot + u'/' + entry);
        if (UsesFolder(process, folder))
            holders.append({pid, CommandName(process)});
    }
    std::sort(holders.begin(), holders.end(),
              [](const TFileHolder &a, const TFileHolder &b) { return a.Pid < b.Pid; });
    return holders;
}
