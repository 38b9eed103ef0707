/*
 * Reads at most one byte past a limit, so an input that is too large shows by its length alone. On
 * Unix a file is opened first, its kind is then checked on the open descriptor, and only after
 * that are bytes read; elsewhere the C library's stream is read with no check of kind. ReadAtMost
 * loops in the same way over a device that is already open. Failures leave as exceptions, so
 * whatever is returned comes from a completed read.
 */
#include "BoundedRead.h"

#include "FileName.h"
#include "InOutError.h"

#include <QCoreApplication>
#include <cerrno>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFile>
#include <cstdio>
#endif

#ifdef Q_OS_UNIX

namespace {

// Closes the descriptor when reading ends, however it ends.
class TReadFile
{
public:
    TReadFile(const QString &fileName, TMenuSource source) : FileName(fileName), Source(source)
    {
        const QByteArray native = NativeFileNameFor(fileName, TFileAccess::Open);
        Fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        // Throwing here leaves the object unfinished, so its destructor does not run and close is
        // not called on -1.
        if (Fd < 0)
            Fail();
    }
    ~TReadFile() { ::close(Fd); }
    TReadFile(const TReadFile &) = delete;
    TReadFile &operator=(const TReadFile &) = delete;

    TBoundedContent Content(qint64 limit)
    {
        struct stat info
        {
        };
        // fstat asks about the descriptor, not the name, so the check and the reading concern the
        // same file even if the name passes to another meanwhile.
        if (::fstat(Fd, &info) != 0)
            Fail();
        if (S_ISDIR(info.st_mode))
            Fail(EISDIR);
        if (!S_ISREG(info.st_mode))
            throw EMenuFormatError(
                FileName, QCoreApplication::translate("TBoundedRead", "not a regular file"),
                Source);
        // With a limit of 100, a file of 5000 bytes gives 101 bytes and a Size of 5000.
        return {ReadUpTo(limit + 1), qint64(info.st_size)};
    }

private:
    QByteArray ReadUpTo(qint64 count)
    {
        QByteArray data(count, '\0');
        qint64 done = 0;
        while (done < count) {
            const ssize_t n = ::read(Fd, data.data() + done, size_t(count - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                Fail();
            if (n == 0)
                break;
            done += n;
        }
        data.truncate(done);
        return data;
    }

    // The default is evaluated at each call, so Fail() has to follow the failing system call
    // directly, before anything else can change errno.
    [[noreturn]] void Fail(int code = errno) const
    {
        throw EInOutError(code, FileName, TFileAccess::Open);
    }

    QString FileName;
    TMenuSource Source;
    int Fd = -1;
};

} // namespace

TBoundedContent ReadRegularFile(const QString &fileName, qint64 limit, TMenuSource source)
{
    if (fileName.isEmpty())
        throw EInOutError(ENOENT, fileName, TFileAccess::Open);
    TReadFile file(fileName, source);
    return file.Content(limit);
}

#else

TBoundedContent ReadRegularFile(const QString &fileName, qint64 limit, TMenuSource)
{
    std::FILE *file = std::fopen(QFile::encodeName(fileName).constData(), "rb");
    if (!file)
        throw EInOutError(errno, fileName, TFileAccess::Open);
    QByteArray data(limit + 1, '\0');
    const size_t n = std::fread(data.data(), 1, size_t(data.size()), file);
    const bool failed = std::ferror(file);
    // Taken before fclose, which may set errno itself.
    const int code = errno;
    std::fclose(file);
    if (failed)
        throw EInOutError(code, fileName, TFileAccess::Open);
    data.truncate(qsizetype(n));
    return {data, qint64(n)};
}

#endif

QByteArray ReadAtMost(QIODevice &device, const QString &name, qint64 limit)
{
    QByteArray content(limit + 1, '\0');
    qint64 done = 0;
    while (done < content.size()) {
        const qint64 n = device.read(content.data() + done, content.size() - done);
        if (n < 0)
            throw std::runtime_error(
                QCoreApplication::translate("TBoundedRead", "Cannot read \"%1\": %2.")
                    .arg(PrintableFileName(name), device.errorString())
                    .toStdString());
        // Zero ends the input; a short read before that only goes round again for the rest.
        if (n == 0)
            break;
        done += n;
    }
    content.truncate(done);
    return content;
}
