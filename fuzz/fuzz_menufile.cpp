// Feeds arbitrary bytes to the menu file reader. Whatever it accepts must come back unchanged
// from a write and a second read, and reading the bytes from a file must end exactly as decoding
// them does.

#include "FuzzCheck.h"
#include "InOutError.h"
#include "MenuFile.h"
#include "MenuFormatError.h"
#include "MenuReader.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace {

constexpr int PathsOffset = 12;
constexpr int NamesOffset = PathsOffset + SlotCount * MaxPathLength;

// The file that ReadBootMenu reads; one per process, so that parallel jobs do not share it.
QString FilePath;

void RemoveFile()
{
    QFile::remove(FilePath);
}

void WriteFile(const QByteArray &bytes)
{
    // A new file each time: ext4 flushes a file that was truncated and written again when it is
    // closed, which would make every run wait for the disk.
    const QByteArray native = QFile::encodeName(FilePath);
    ::unlink(native.constData());
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        Broken("cannot create the file to read", QString::fromLocal8Bit(std::strerror(errno)));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Broken("cannot write the file to read", QString::fromLocal8Bit(std::strerror(errno)));
        done += n;
    }
    ::close(fd);
}

// The menu read, or the reason it was refused.
struct TOutcome
{
    std::optional<TBootMenu> Menu;
    QString Refusal;
};

template <typename TRead> TOutcome Outcome(TRead read, const QString &fileName)
{
    try {
        return {read(), {}};
    } catch (const EMenuFormatError &e) {
        Check(e.FileName() == fileName, "a refusal names another file", e.FileName());
        Check(!e.Reason().isEmpty(), "a refusal gives no reason");
        return {std::nullopt, e.Reason()};
    } catch (const EInOutError &e) {
        Broken("reading a readable file failed", QString::fromUtf8(e.what()));
    }
}

// What a menu file written from the decoded menu must hold: the input itself, except that a text
// field is zero after its first zero byte and the two sub-options are zero without the SMC option.
QByteArray ExpectedImage(const QByteArray &input)
{
    QByteArray image = input;
    if (image[0] == 0) {
        image[1] = 0;
        image[2] = 0;
    }
    const auto clearAfterZero = [&image](int offset, int width) {
        bool ended = false;
        for (int i = offset; i < offset + width; ++i) {
            ended = ended || image[i] == 0;
            if (ended)
                image[i] = 0;
        }
    };
    for (int n = 0; n < SlotCount; ++n) {
        clearAfterZero(PathsOffset + n * MaxPathLength, MaxPathLength);
        clearAfterZero(NamesOffset + n * MaxNameLength, MaxNameLength);
    }
    return image;
}

// Reading the bytes from a file ends exactly as decoding them: the same menu or the same reason.
void CheckReadFromFile(const QByteArray &input, const TOutcome &decoded)
{
    WriteFile(input);
    const TOutcome read = Outcome([] { return ReadBootMenu(FilePath); }, FilePath);
    Check(read.Menu.has_value() == decoded.Menu.has_value(),
          "reading the file and decoding its bytes disagree", read.Refusal + decoded.Refusal);
    Check(read.Refusal == decoded.Refusal, "reading the file gives another reason",
          read.Refusal + QStringLiteral(" / ") + decoded.Refusal);
    Check(!read.Menu || *read.Menu == *decoded.Menu, "reading the file gives another menu");
}

void CheckAccepted(const QByteArray &input, const TBootMenu &menu)
{
    Check(input.size() == MenuFileSize, "an image of the wrong size was accepted");
    Check(menu.SelectedSlot() == 1, "a read menu does not have slot 1 selected");

    const QByteArray image = EncodeBootMenu(menu);
    Check(image.size() == MenuFileSize, "the encoded menu is not 372 bytes");
    Check(image == ExpectedImage(input), "the encoded menu differs from the file read");

    const TOutcome again =
        Outcome([&image] { return DecodeBootMenu(image, FuzzFileName); }, FuzzFileName);
    Check(again.Menu.has_value(), "the encoded menu is refused", again.Refusal);
    Check(again.Menu->Slots == menu.Slots, "the slots change on a write and a second read");
    Check(*again.Menu == AsInFile(menu), "the options change on a write and a second read");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FilePath =
        QDir(QDir::tempPath()).filePath(QStringLiteral("fuzz_menufile-%1.rbm").arg(::getpid()));
    std::atexit(RemoveFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    const TOutcome decoded =
        Outcome([&input] { return DecodeBootMenu(input, FuzzFileName); }, FuzzFileName);

    CheckReadFromFile(input, decoded);
    if (!decoded.Menu)
        return 0;

    CheckAccepted(input, *decoded.Menu);
    return 0;
}
