#include "TilePictures.h"

#include <QImageReader>
#include <QString>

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

QImage LoadKindIcon(TSlotKind kind)
{
    switch (kind) {
    case skNothing:
        return {};
    case skFxe:
        return Load(QStringLiteral("KindFxe"));
    case skBin:
        return Load(QStringLiteral("KindBin"));
    case skMenu:
        return Load(QStringLiteral("KindMenu"));
    case skEuroFw:
        return Load(QStringLiteral("KindEuroFw"));
    case skPacrom:
        return Load(QStringLiteral("KindPacrom"));
    case skYafl:
        return Load(QStringLiteral("KindYafl"));
    case skExplorer:
        return Load(QStringLiteral("KindExplorer"));
    }
    return {};
}
