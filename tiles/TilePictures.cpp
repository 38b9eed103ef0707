#include "TilePictures.h"

#include "PictureNames.h"

#include <QImageReader>
#include <QString>

namespace {

// The pictures are BMP files compiled into the program. Read with that format and nothing else:
// a reader left to guess the format loads every installed image plugin to look at the file.
QImage Load(const QString &name)
{
    QImageReader reader(QStringLiteral(":/pictures/") + name, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    Q_ASSERT(!picture.isNull());
    return picture;
}

// Decoded once; every control shares it until it draws into its own.
const QImage &BlankTile(int scale)
{
    static const QImage blank = Load(TPictureNames::File(TPictureNames::BlankTile(), 1));
    if (scale == 1)
        return blank;
    static const QImage blank2x = Load(TPictureNames::File(TPictureNames::BlankTile(), 2));
    return blank2x;
}

} // namespace

QImage LoadBlankTile(int scale)
{
    return BlankTile(scale);
}

QImage LoadKindIcon(TSlotKind kind, int scale)
{
    const char *name = SlotKindInfo(kind).Picture;
    return name ? Load(TPictureNames::File(QLatin1String(name), scale)) : QImage();
}
