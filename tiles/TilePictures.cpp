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

// The file of a picture at a scale: Qt's "@2x" names the one of twice the resolution.
QString AtScale(const QString &name, int scale)
{
    Q_ASSERT(scale == 1 || scale == 2);
    return scale == 1 ? name : name + QStringLiteral("@2x");
}

// Decoded once.
const QImage &BlankTile(int scale)
{
    static const QImage blank = Load(QStringLiteral("BlankTile"));
    if (scale == 1)
        return blank;
    static const QImage blank2x = Load(AtScale(QStringLiteral("BlankTile"), 2));
    return blank2x;
}

} // namespace

QImage LoadBlankTile(int scale)
{
    return BlankTile(scale);
}

// The picture of each kind, by its code; Nothing has none.
constexpr std::array<const char *, SlotKindCount> KindIconNames = {
    nullptr,      "KindFxe",    "KindBin",  "KindMenu",
    "KindEuroFw", "KindPacrom", "KindYafl", "KindExplorer"};

QImage LoadKindIcon(TSlotKind kind, int scale)
{
    const char *name = KindIconNames.at(kind);
    return name ? Load(AtScale(QLatin1String(name), scale)) : QImage();
}
