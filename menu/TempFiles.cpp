/*
 * Makes temporary names that carry the writer's process id, and clears away files whose writer has
 * ended. NewTempName writes the form that TempOwnerPid takes apart, so the suffix, the tag length
 * and the lower-case hex digits must stay the same in both. RemoveLeftovers joins the parts: it
 * reads the id from each name in a folder, checks the file itself, then asks ProcessRuns.
 */
#include "TempFiles.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray TempSuffix = ".tmp";
constexpr int TempTagLength = 8;

} // namespace

QByteArray NewTempName(const QByteArray &folder, const QByteArray &prefix)
{
    // The tag tells apart several files of one process. Nothing is created here, so the name is
    // not reserved.
    const quint32 tag = QRandomGenerator::global()->generate();
    return folder + '/' + prefix + QByteArray::number(qint64(::getpid())) + '-' +
           QByteArray::number(tag, 16).rightJustified(TempTagLength, '0') + TempSuffix;
}

bool ProcessRuns(qint64 pid)
{
    // kill() takes 0 and negative ids for process groups, and a larger number would change in the
    // cast. Signal 0 only asks whether the process exists.
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

qint64 TempOwnerPid(const QByteArray &name, const QByteArray &prefix)
{
    if (!name.startsWith(prefix) || !name.endsWith(TempSuffix))
        return 0;
    const QByteArray middle =
        name.mid(prefix.size(), name.size() - prefix.size() - TempSuffix.size());
    const qsizetype dash = middle.indexOf('-');
    // With the prefix "x", "x12-0000abcd.tmp" leaves "12-0000abcd": the dash is at 2, and 11 - 2 -
    // 1 = 8 digits follow.
    if (dash <= 0 || middle.size() - dash - 1 != TempTagLength)
        return 0;
    const QByteArray pid = middle.left(dash);
    const QByteArray tag = middle.mid(dash + 1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isHex = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); };
    if (!std::all_of(pid.begin(), pid.end(), isDigit) ||
        !std::all_of(tag.begin(), tag.end(), isHex))
        return 0;
    bool ok = false;
    const qint64 number = pid.toLongLong(&ok);
    // An id too long for qint64 counts as no id.
    return ok ? number : 0;
}

void RemoveLeftovers(const QByteArray &folder, const QByteArray &prefix,
                     bool (*sizeFits)(qint64 size))
{
    DIR *dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        const qint64 pid = TempOwnerPid(name, prefix);
        if (pid == 0)
            continue;
        struct stat info
        {
        };
        // A symbolic link is judged as itself, not by its target, and so fails the test for a
        // regular file.
        if (::fstatat(::dirfd(dir), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const bool ours = S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
                          (sizeFits == nullptr || sizeFits(info.st_size));
        // If a new process has taken over the id, the file stays until a later call finds that id
        // free.
        if (ours && !ProcessRuns(pid))
            ::unlinkat(::dirfd(dir), name.constData(), 0);
    }
    ::closedir(dir);
}
