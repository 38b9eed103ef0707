#include "MenuFile.h"

#include "InOutError.h"
#include "MenuLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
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

// The file that a save really replaces: a symbolic link is followed, so that the link stays a
// link and its target gets the new content.
QString FollowLinks(const QString &fileName)
{
    QFileInfo info(fileName);
    for (int hops = 0; info.isSymLink(); ++hops) {
        if (hops == 40)
            throw EInOutError(ELOOP, fileName);
        info = QFileInfo(info.symLinkTarget());
    }
    return info.absoluteFilePath();
}

// A new file beside the target, created with the usual permissions (0666 less the umask).
int CreateSibling(const QString &target, QByteArray &tempName)
{
    const QString folder = QFileInfo(target).absolutePath();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint32 tag = QRandomGenerator::global()->generate();
        tempName = QFile::encodeName(QDir(folder).filePath(
            QStringLiteral(".zir-eruvu-%1.tmp").arg(tag, 8, 16, QLatin1Char('0'))));
        const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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

// Owns the temporary file until it has taken the target's place; removes it on any failure.
class TReplacement
{
public:
    TReplacement(const QString &target, const QString &fileName)
        : Target(QFile::encodeName(target)), FileName(fileName)
    {
        Fd = CreateSibling(target, TempName);
        if (Fd < 0)
            Fail();
    }

    ~TReplacement()
    {
        if (Fd >= 0)
            ::close(Fd);
        if (!Committed)
            ::unlink(TempName.constData());
    }

    // The new file keeps what the old one had: its permissions and, where allowed, its owner.
    void TakeOver(const struct stat &old)
    {
        if (::fchmod(Fd, old.st_mode & 07777) != 0)
            Fail();
        (void)!::fchown(Fd, old.st_uid, old.st_gid); // only permitted to the privileged
    }

    void Write(const QByteArray &data)
    {
        if (!WriteAll(Fd, data) || ::fsync(Fd) != 0)
            Fail();
        const int fd = Fd;
        Fd = -1;
        if (::close(fd) != 0)
            Fail();
    }

    void Commit()
    {
        if (::rename(TempName.constData(), Target.constData()) != 0)
            Fail();
        Committed = true;
        SyncFolder();
    }

private:
    [[noreturn]] void Fail() const { throw EInOutError(errno, FileName); }

    // Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
    void SyncFolder() const
    {
        const QByteArray folder =
            QFile::encodeName(QFileInfo(QFile::decodeName(Target)).absolutePath());
        const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0) {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }

    QByteArray Target;
    QString FileName;
    QByteArray TempName;
    int Fd = -1;
    bool Committed = false;
};

} // namespace

void WriteBootMenu(const TBootMenu &menu, const QString &fileName)
{
    const QByteArray image = EncodeBootMenu(menu);
    if (fileName.isEmpty())
        throw EInOutError(ENOENT, fileName);
    const QString target = FollowLinks(fileName);
    const QByteArray native = QFile::encodeName(target);

    struct stat old
    {
    };
    const bool exists = ::stat(native.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        throw EInOutError(errno, fileName);
    if (exists && S_ISDIR(old.st_mode))
        throw EInOutError(EISDIR, fileName);
    // Replacing by rename needs only the folder's write permission; a file that its owner made
    // read-only must stay as it is all the same.
    if (exists && ::access(native.constData(), W_OK) != 0)
        throw EInOutError(errno, fileName);

    TReplacement replacement(target, fileName);
    if (exists)
        replacement.TakeOver(old);
    replacement.Write(image);
    replacement.Commit();
}

#else

void WriteBootMenu(const TBootMenu &menu, const QString &fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeBootMenu(menu)) != MenuFileSize ||
        !file.commit())
        throw EInOutError(int(file.error()), fileName);
}

#endif
