// Writes the seed menu files for fuzz_menufile: one per JSON seed, so that the two targets start
// from the same menus, plus a few images that no menu encodes but the reader accepts.
//   fuzz_seeds <folder of JSON seeds> <folder for the menu files>

#include "InOutError.h"
#include "MenuFile.h"
#include "MenuFormatError.h"
#include "MenuJson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int PathsOffset = 12;
constexpr int NamesOffset = PathsOffset + SlotCount * MaxPathLength;

bool Write(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Every field full to its last byte, with no terminating zero, and the sub-options set.
QByteArray FullFields()
{
    QByteArray image(MenuFileSize, 'x');
    image[0] = 1;
    image[1] = 1;
    image[2] = 1;
    for (int n = 0; n < SlotCount; ++n)
        image[3 + n] = char(n % 8);
    return image;
}

// Texts followed by leftovers after their zero, and sub-options without the SMC option: the
// reader accepts both, the writer does not reproduce them.
QByteArray Leftovers()
{
    QByteArray image(MenuFileSize, '\0');
    image[1] = 1;
    image[2] = 1;
    for (int n = 0; n < SlotCount; ++n) {
        image[3 + n] = char(skFxe);
        image.replace(PathsOffset + n * MaxPathLength, 12, QByteArray("gp:\\a\0junk\x80\xff", 12));
        image.replace(NamesOffset + n * MaxNameLength, 5, QByteArray("A\0old", 5));
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <JSON seed folder> <output folder>\n", argv[0]);
        return 2;
    }
    const QDir from(QFile::decodeName(argv[1]));
    const QDir to(QFile::decodeName(argv[2]));
    if (!QDir().mkpath(to.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    int written = 0;
    for (const QFileInfo &seed : from.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(seed.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        try {
            WriteBootMenu(BootMenuFromJson(file.readAll(), seed.fileName()),
                          to.filePath(seed.completeBaseName() + QStringLiteral(".rbm")));
            ++written;
        } catch (const EMenuFormatError &) {
            // A seed that the reader refuses on purpose has no menu file.
        } catch (const EInOutError &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    const bool ok = Write(to.filePath(QStringLiteral("full-fields.rbm")), FullFields()) &&
                    Write(to.filePath(QStringLiteral("leftovers.rbm")), Leftovers());
    if (!ok) {
        std::fprintf(stderr, "cannot write the seeds into %s\n", argv[2]);
        return 1;
    }
    std::printf("%d menu files from JSON seeds and 2 crafted images in %s\n", written, argv[2]);
    return 0;
}
