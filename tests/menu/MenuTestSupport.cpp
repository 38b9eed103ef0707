/*
 * Helpers for tests of the menu writer: they build and inspect folders, and turn the outcome of a
 * save into a value to compare. Tests that need other privileges or limits run their body through
 * RunInChild, where BecomeNobody can give up root without affecting the test process. The child
 * can report only an exit code, so SaveForExitCode packs the outcome into one.
 */
#include "MenuTestSupport.h"

#include "InOutError.h"
#include "MenuFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

QStringList EntriesOf(const QString &folder)
{
    // The System flag also lists broken symbolic links and special files, which would otherwise be
    // left out.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray ReadFile(const QString &fileName)
{
    QFile file(fileName);
    // The marker keeps an unreadable file apart from an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

bool MakeTree(const QString &root, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString path = root + QLatin1Char('/') + entry;
        const bool isFolder = entry.endsWith(QLatin1Char('/'));
        if (!QDir().mkpath(isFolder ? path : QFileInfo(path).path()))
            return false;
        if (!isFolder && !WriteFile(path, QByteArray("not empty")))
            return false;
    }
    return true;
}

int PermissionsOf(const QString &fileName)
{
    struct stat info
    {
    };
    // Examines a symbolic link itself and does not follow it.
    if (::lstat(QFile::encodeName(fileName).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

bool IsSymLink(const QString &fileName)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(fileName).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool BecomeNobody()
{
    const passwd *nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return false;
    // The user must change last: once root is given up, the process may no longer change its
    // groups.
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0;
}

int RunInChild(const std::function<int()> &body)
{
    // Buffered output would otherwise be written twice, once by each process.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    // The child leaves through _exit, so it does not run the exit handlers or flush the buffers it
    // inherited from the test process.
    if (pid == 0) {
        int code = ChildExit::OtherException;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    // A signal can interrupt the wait; only another error ends it.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int SaveForExitCode(const TBootMenu &menu, const QString &fileName)
{
    try {
        WriteBootMenu(menu, fileName);
        return ChildExit::Saved;
    } catch (const EInOutError &error) {
        return NamesFileAndCause(error, fileName) ? error.ErrorCode() : ChildExit::WrongMessage;
    } catch (...) {
        return ChildExit::OtherException;
    }
}

std::optional<EInOutError> SaveFailure(const TBootMenu &menu, const QString &fileName)
{
    try {
        WriteBootMenu(menu, fileName);
    } catch (const EInOutError &error) {
        return error;
    }
    return std::nullopt;
}

bool NamesFileAndCause(const EInOutError &error, const QString &fileName)
{
    const QString message = QString::fromStdString(error.what());
    const QString cause = QString::fromLocal8Bit(std::strerror(error.ErrorCode()));
    return error.FileName() == fileName && message.contains(fileName) && message.contains(cause);
}
