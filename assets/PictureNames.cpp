/*
 * Builds picture names from a base name and a scale, and takes the kinds' base names from the
 * table of kinds.
 */
#include "PictureNames.h"

#include "SlotKind.h"

QString TPictureNames::BlankTile()
{
    return QStringLiteral("BlankTile");
}

QString TPictureNames::AtScale(const QString &base, int scale)
{
    Q_ASSERT(scale == 1 || scale == 2);
    return scale == 1 ? base : QStringLiteral("%1@%2x").arg(base).arg(scale);
}

QString TPictureNames::File(const QString &base, int scale)
{
    return AtScale(base, scale) + QStringLiteral(".bmp");
}

QStringList TPictureNames::WindowPictures()
{
    QStringList names{BlankTile()};
    for (const TSlotKindInfo &info : SlotKinds) {
        // Kinds without a picture are skipped, so a position in this list is not a kind's code.
        if (info.Picture)
            names << QLatin1String(info.Picture);
    }
    return names;
}

QList<int> TPictureNames::DesktopIconSizes()
{
    return {ZIR_ICON_SIZES};
}
