/*
 * Builds and mounts a FAT image by running external programs, then watches the kernel's mount
 * table to learn when a mount has really appeared or gone. Run answers with an empty string for
 * success, and the steps pass any other text to Fail, which keeps it for Error() and returns
 * false. Make has to come before Mount, and Fill is meant for a mounted card. Mounted records what
 * the destructor still has to undo.
 */
#include "FatCard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtCore/qtestsupport_core.h>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Looks in fixed folders because the sbin ones are often not in an ordinary user's PATH. A program
// that is not found gives an empty string, which Run turns into its message about installing.
QString SystemProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name,
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

// Runs a program to its end; empty when it succeeded, else what went wrong.
QString Run(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return QStringLiteral("a program is not installed (scripts/install-deps test installs "
                              "dosfstools and fusefat)");
    QProcess process;
    process.start(program, arguments);
    // This also fails when the program never started; errorString() then says why.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return program + QStringLiteral(": ") + process.errorString();
    if (process.exitCode() == 0)
        return {};
    return program + QStringLiteral(" ended with %1: ").arg(process.exitCode()) +
           QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
}

// Whether this process's mount table has a mount at that folder; its points are escaped as the
// kernel writes them, which the test folders never need.
bool IsMountPoint(const QString &folder)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    const QByteArray point = QFile::encodeName(folder);
    for (const QByteArray &line : table.readAll().split('\n')) {
        // The fifth field is the mount point. value() gives an empty array for a line with fewer
        // fields, such as the empty one after the last newline.
        if (line.split(' ').value(4) == point)
            return true;
    }
    return false;
}

} // namespace

TFatCard::TFatCard(const QString &folder)
    : ImageFile(QDir(folder).filePath(QStringLiteral("card.img"))),
      Point(QDir(folder).filePath(QStringLiteral("mnt")))
{
    // canonicalPath() is empty for a folder that does not exist, so it is asked only after mkpath
    // succeeded. The mount table lists resolved paths, and a Point with a symbolic link in it
    // would never match there.
    if (QDir().mkpath(Point))
        Point = QDir(Point).canonicalPath();
}

TFatCard::~TFatCard()
{
    if (Mounted)
        Unmount();
}

QString TFatCard::Unavailable()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
        return QStringLiteral("There is no /dev/fuse here, through which fusefat mounts the card.");
    return {};
}

bool TFatCard::Fail(const QString &why)
{
    Failure = why;
    return false;
}

bool TFatCard::Make(int kibibytes, const QStringList &mkfsOptions)
{
    // With -C mkfs.vfat creates the image file itself and takes its size in KiB as the last
    // argument.
    const QString failed = Run(SystemProgram(QStringLiteral("mkfs.vfat")),
                               QStringList{QStringLiteral("-C")} + mkfsOptions +
                                   QStringList{ImageFile, QString::number(kibibytes)});
    return failed.isEmpty() || Fail(failed);
}

bool TFatCard::Mount()
{
    const QString failed = Run(SystemProgram(QStringLiteral("fusefat")),
                               {QStringLiteral("-o"), QStringLiteral("rw+"), ImageFile, Point});
    if (!failed.isEmpty())
        return Fail(failed);
    // Set before the wait, so that the destructor still unmounts the card if the wait runs out.
    Mounted = true;
    return QTest::qWaitFor([this] { return IsMountPoint(Point); }, 30000) ||
           Fail(QStringLiteral("the mount of the card never showed in the mount table"));
}

bool TFatCard::Unmount()
{
    // fusefat comes with fuse's fusermount or with fuse3's fusermount3, whichever is installed.
    QString fusermount = SystemProgram(QStringLiteral("fusermount"));
    if (fusermount.isEmpty())
        fusermount = SystemProgram(QStringLiteral("fusermount3"));
    const QString failed = Run(fusermount, {QStringLiteral("-u"), Point});
    if (!failed.isEmpty())
        return Fail(failed);
    // Reached only when fusermount succeeded. After a refusal, for instance because a file is
    // still open, Mounted stays true and the destructor tries again.
    Mounted = false;
    return QTest::qWaitFor([this] { return !IsMountPoint(Point); }, 30000) ||
           Fail(QStringLiteral("the card still shows in the mount table after its unmount"));
}

bool TFatCard::Fill(const QString &name)
{
    const QByteArray path = QFile::encodeName(Point + u'/' + name);
    // O_CLOEXEC keeps the descriptor out of programs started meanwhile, which would otherwise hold
    // the card busy.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail(QStringLiteral("cannot create the filling file"));
    const QByteArray chunk(4096, 'f');
    ssize_t written = 0;
    errno = 0;
    // A short write counts as progress and an interrupted one is repeated; any other error, or a
    // write of nothing, ends the loop.
    do
        written = ::write(fd, chunk.constData(), size_t(chunk.size()));
    while (written > 0 || (written < 0 && errno == EINTR));
    // Taken before close(), which may overwrite errno.
    const int code = errno;
    ::close(fd);
    // A card without room answers ENOSPC, or EPERM through fusefat.
    return code == ENOSPC || code == EPERM ||
           Fail(QStringLiteral("filling the card stopped with error %1").arg(code));
}
