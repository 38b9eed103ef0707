#include "TilePictures.h"

#include <QImageReader>
#include <QString>
#include <array>

namespace {

// The pictures are BMP files compiled into the program. Read with that format and nothing else:
// a reader left to guess the format loads every installed image plugin to look at the file.
QImage Load(const QString &name)
{
    QImageReader reader(QStringLiteral(":/pictures/%1.bmp").arg(name), "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    Q_ASSERT(!picture.isNull());
    return picture;
}

// Decoded once; every control gets a copy.
const QImage &BlankTile()
{
    static const QImage blank = Load(QStringLiteral("BlankTile"));
    return blank;
}

} // namespace

QImage LoadBlankTile()
{
    return BlankTile().copy();
}

// The picture of each kind, by its code; Nothing has none.
constexpr std::array<const char *, SlotKindCount> KindIconNames = {
    nullptr,      "KindFxe",    "KindBin",  "KindMenu",
    "KindEuroFw", "KindPacrom", "KindYafl", "KindExplorer"};

QImage LoadKindIcon(TSlotKind kind)
{
    const char *name = KindIconNames.at(kind);
    return name ? Load(QLatin1String(name)) : QImage();
}
