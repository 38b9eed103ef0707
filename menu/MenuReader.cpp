#include "MenuReader.h"

#include "FileName.h"
#include "InOutError.h"
#include "MenuFormatError.h"
#include "MenuLayout.h"

#include <QFile>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <cstdio>
#endif

namespace {

using namespace MenuLayout;

QString SizeReason(qint64 size)
{
    return QStringLiteral("it has %1 bytes, a menu file has %2").arg(size).arg(MenuFileSize);
}

bool OptionAt(const QByteArray &image, int offset, const char *option, const QString &fileName)
{
    const int value = quint8(image.at(offset));
    if (value > 1)
        throw EMenuFormatError(fileName, QStringLiteral("%1: value %2 at offset %3, not 0 or 1")
                                             .arg(QLatin1String(option))
                                             .arg(value)
                                             .arg(offset));
    return value == 1;
}

TSlotKind KindAt(const QByteArray &image, int n, const QString &fileName)
{
    const int offset = KindsOffset + n - 1;
    const int value = quint8(image.at(offset));
    if (!IsSlotKindCode(value))
        throw EMenuFormatError(
            fileName,
            QStringLiteral("slot %1: unknown kind %2 at offset %3").arg(n).arg(value).arg(offset));
    return TSlotKind(value);
}

QByteArray TextAt(const QByteArray &image, int offset, int width)
{
    const QByteArray field = image.mid(offset, width);
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

} // namespace

TBootMenu DecodeBootMenu(const QByteArray &image, const QString &fileName)
{
    if (image.size() != MenuFileSize)
        throw EMenuFormatError(fileName, SizeReason(image.size()));
    TBootMenu menu;
    menu.InitSmcOnBoot = OptionAt(image, 0, "SMC option", fileName);
    menu.LoadFxeIcons = OptionAt(image, 1, "FXE icons option", fileName);
    menu.LoadBootGif = OptionAt(image, 2, "background option", fileName);
    for (int n = 1; n <= SlotCount; ++n) {
        TMenuSlot &slot = menu.Slots[n];
        slot.Kind = KindAt(image, n, fileName);
        slot.Path = TextAt(image, PathsOffset + (n - 1) * MaxPathLength, MaxPathLength);
        slot.Name = TextAt(image, NamesOffset + (n - 1) * MaxNameLength, MaxNameLength);
    }
    return menu;
}

#ifdef Q_OS_UNIX

namespace {

// Closes the descriptor when reading ends, however it ends.
class TReadFile
{
public:
    explicit TReadFile(const QString &fileName) : FileName(fileName)
    {
        // Not blocking, so that a named pipe without a writer cannot hang the program.
        const QByteArray native = NativeFileNameFor(fileName, TFileAccess::Open);
        Fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (Fd < 0)
            Fail();
    }
    ~TReadFile() { ::close(Fd); }
    TReadFile(const TReadFile &) = delete;
    TReadFile &operator=(const TReadFile &) = delete;

    // The whole content, but never more than a menu file and one byte: a larger file is not a
    // menu file whatever it holds.
    QByteArray Content()
    {
        struct stat info
        {
        };
        if (::fstat(Fd, &info) != 0)
            Fail();
        if (S_ISDIR(info.st_mode))
            Fail(EISDIR);
        if (!S_ISREG(info.st_mode))
            throw EMenuFormatError(FileName, QStringLiteral("not a regular file"));
        if (info.st_size != MenuFileSize)
            throw EMenuFormatError(FileName, SizeReason(info.st_size));
        return ReadUpTo(MenuFileSize + 1);
    }

private:
    QByteArray ReadUpTo(int limit)
    {
        QByteArray data(limit, '\0');
        int done = 0;
        while (done < limit) {
            const ssize_t n = ::read(Fd, data.data() + done, size_t(limit - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                Fail();
            if (n == 0)
                break;
            done += int(n);
        }
        data.truncate(done);
        return data;
    }

    [[noreturn]] void Fail(int code = errno) const
    {
        throw EInOutError(code, FileName, TFileAccess::Open);
    }

    QString FileName;
    int Fd = -1;
};

} // namespace

TBootMenu ReadBootMenu(const QString &fileName)
{
    if (fileName.isEmpty())
        throw EInOutError(ENOENT, fileName, TFileAccess::Open);
    TReadFile file(fileName);
    return DecodeBootMenu(file.Content(), fileName);
}

#else

TBootMenu ReadBootMenu(const QString &fileName)
{
    std::FILE *file = std::fopen(QFile::encodeName(fileName).constData(), "rb");
    if (!file)
        throw EInOutError(errno, fileName, TFileAccess::Open);
    QByteArray data(MenuFileSize + 1, '\0');
    const size_t n = std::fread(data.data(), 1, size_t(data.size()), file);
    const bool failed = std::ferror(file);
    const int code = errno;
    std::fclose(file);
    if (failed)
        throw EInOutError(code, fileName, TFileAccess::Open);
    data.truncate(qsizetype(n));
    return DecodeBootMenu(data, fileName);
}

#endif
