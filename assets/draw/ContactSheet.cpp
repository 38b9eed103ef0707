#include "ContactSheet.h"

#include "PictureNames.h"

#include <QDir>
#include <QPainter>
#include <QStringList>

namespace {

const QRgb SheetGrey = qRgb(128, 128, 128);
// The usual window background, on which unselected tiles are seen.
const QRgb WindowGrey = qRgb(239, 239, 239);
const int Enlarge = 6;
const int Cell = 400;
const int CellHeight = 380;

const QStringList DesktopIcons{"zir-eruvu", "application-x-zir-eruvu-menu"};

// The largest icon with a margin below it.
int iconRowHeight()
{
    return TPictureNames::DesktopIconSizes().constLast() + 14;
}

// The window's pictures at their own scale, then the main icon.
QStringList names()
{
    QStringList files;
    for (const QString &base : TPictureNames::WindowPictures())
        files << TPictureNames::File(base, 1);
    return files << QStringLiteral("MainIcon.ico");
}

} // namespace

QImage TContactSheet::enlarged(const QImage &image, int factor)
{
    return image.convertToFormat(QImage::Format_RGB32)
        .scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage TContactSheet::compose(const QImage &blank, const QImage &icon)
{
    // As the window does it: the blank tile, then the icon at (11, 10) with its
    // exact-white pixels left out.
    QImage tile = blank.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb c = icon.pixel(x, y) | 0xFF000000;
            if (c != 0xFFFFFFFF)
                tile.setPixel(x + 11, y + 10, c);
        }
    return tile;
}

QImage TContactSheet::seeThrough(const QImage &tile, QRgb background)
{
    QImage shown = tile.convertToFormat(QImage::Format_RGB32);
    const QRgb key = shown.pixel(0, shown.height() - 1);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == key)
                shown.setPixel(x, y, background);
    return shown;
}

// The desktop icons at every size, each icon on a row, on the light background of a desktop and
// below on a dark one; false when one is missing.
bool TContactSheet::drawDesktopIcons(QPainter &p, const QString &folder, int top, int width)
{
    const QRgb backgrounds[] = {WindowGrey, qRgb(40, 40, 48)};
    const QList<int> sizes = TPictureNames::DesktopIconSizes();
    const int rowHeight = iconRowHeight();
    for (int band = 0; band < 2; ++band) {
        const int bandTop = top + band * DesktopIcons.size() * rowHeight;
        p.fillRect(0, bandTop, width, DesktopIcons.size() * rowHeight, backgrounds[band]);
        for (int row = 0; row < DesktopIcons.size(); ++row) {
            int left = 12;
            for (int size : sizes) {
                const QImage icon(QDir(folder).filePath(
                    QStringLiteral("icons/%1-%2.png").arg(DesktopIcons[row]).arg(size)));
                if (icon.isNull())
                    return false;
                p.drawImage(left, bandTop + row * rowHeight + 8 + (sizes.constLast() - size), icon);
                left += size + 12;
            }
        }
    }
    return true;
}

QImage TContactSheet::build(const QString &folder)
{
    const QStringList files = names();
    QList<QImage> pictures;
    for (const QString &name : files) {
        QImage picture(QDir(folder).filePath(name));
        if (picture.isNull())
            return {};
        pictures.append(picture);
    }

    const int tilesTop = 3 * CellHeight;
    const int iconsTop = tilesTop + 3 * 200;
    QImage sheet(3 * Cell, iconsTop + 2 * int(DesktopIcons.size()) * iconRowHeight(),
                 QImage::Format_RGB32);
    sheet.fill(SheetGrey);
    QPainter p(&sheet);
    p.setPen(Qt::white);
    for (int i = 0; i < pictures.size(); ++i) {
        const int left = (i % 3) * Cell + 12;
        const int top = (i / 3) * CellHeight + 12;
        p.drawImage(left, top, enlarged(pictures[i], Enlarge));
        p.drawImage(left + pictures[i].width() * Enlarge + 8, top, pictures[i]);
        p.drawText(left, top + pictures[i].height() * Enlarge + 18, files[i]);
    }

    // The tiles as the window shows them: opaque when selected, see-through otherwise.
    p.fillRect(0, tilesTop, sheet.width(), 600, WindowGrey);
    const int tiles = int(TPictureNames::WindowPictures().size());
    for (int i = 0; i < tiles; ++i) {
        const QImage tile = i == 0 ? pictures[0] : compose(pictures[0], pictures[i]);
        const int left = 12 + i * 132;
        p.drawImage(left, tilesTop + 12, enlarged(seeThrough(tile, WindowGrey), 2));
        p.drawImage(left, tilesTop + 130, enlarged(tile, 2));
        p.drawImage(left, tilesTop + 250, seeThrough(tile, WindowGrey));
        p.drawImage(left + 60, tilesTop + 250, tile);
        p.drawImage(left, tilesTop + 320, seeThrough(tile, SheetGrey));
        p.drawImage(left, tilesTop + 390, enlarged(seeThrough(tile, qRgb(64, 64, 64)), 2));
    }
    if (!drawDesktopIcons(p, folder, iconsTop, sheet.width()))
        return {};
    return sheet;
}
