#include "TilePictures.h"

#include <QString>

namespace {

QImage Load(const QString &name)
{
    QImage picture(QStringLiteral(":/pictures/%1.bmp").arg(name));
    Q_ASSERT(!picture.isNull());
    return picture;
}

} // namespace

QImage LoadBlankTile()
{
    return Load(QStringLiteral("BlankTile"));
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
