/*
 * Draws the artwork in memory, then stores it. Each picture passes from an art class through an
 * encoder into a pair of relative name and bytes, and writeAll saves the pairs that drawAll
 * collects under one folder. Until then nothing touches the disk, so the lists can also be used
 * without writing files.
 */
#include "AssetSet.h"

#include "BlankTileArt.h"
#include "BmpEncoder.h"
#include "DesktopIconArt.h"
#include "IcoEncoder.h"
#include "KindIconArt.h"
#include "MainIconArt.h"
#include "PictureNames.h"
#include "SlotKind.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so nothing has to be copied out of it afterwards.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A kind's icon, encoded in the form in which it is stored.
QByteArray kindIcon(TSlotKind kind, int scale)
{
    // Without a default case, a compiler that checks enum switches can point out a kind that has
    // no drawing; skNothing ends in the empty array below.
    switch (kind) {
    case skNothing:
        break;
    case skFxe:
        return TBmpEncoder::encode24(TKindIconArt::fxe(scale));
    case skBin:
        return TBmpEncoder::encode24(TKindIconArt::bin(scale));
    case skMenu:
        return TBmpEncoder::encodeIndexed(TKindIconArt::menu(scale), 8);
    case skEuroFw:
        return TBmpEncoder::encodeIndexed(TKindIconArt::euroFw(scale), 8);
    case skPacrom:
        return TBmpEncoder::encodeIndexed(TKindIconArt::pacrom(scale), 8);
    case skYafl:
        // The depth must suit the drawing's colour table: exactly 2 entries for 1 bit here, 256
        // for the kinds stored with 8, or encodeIndexed throws.
        return TBmpEncoder::encodeIndexed(TKindIconArt::yafl(scale), 1);
    case skExplorer:
        return TBmpEncoder::encodeIndexed(TKindIconArt::explorer(scale), 8);
    }
    return {};
}

} // namespace

QList<TAssetSet::TFile> TAssetSet::desktopIcons()
{
    QList<TFile> files;
    for (int size : TPictureNames::DesktopIconSizes()) {
        files.append({programIconName(size), png(TDesktopIconArt::program(size))});
        files.append({menuFileIconName(size), png(TDesktopIconArt::menuFile(size))});
    }
    return files;
}

// Size 48 gives "icons/zir-eruvu-48.png". TContactSheet spells out the same pattern for both
// desktop icons, so a change here must be made there too.
QString TAssetSet::programIconName(int size)
{
    return QStringLiteral("icons/zir-eruvu-%1.png").arg(size);
}

QString TAssetSet::menuFileIconName(int size)
{
    return QStringLiteral("icons/application-x-zir-eruvu-menu-%1.png").arg(size);
}

// The tile and kind pictures at one scale, under the names that the program reads them by.
QList<TAssetSet::TFile> TAssetSet::windowPictures(int scale)
{
    QList<TFile> files{{TPictureNames::File(TPictureNames::BlankTile(), scale),
                        TBmpEncoder::encode24(TBlankTileArt::draw(scale))}};
    // The same test as in TPictureNames::WindowPictures, so files and listed names agree. A kind
    // that gains a Picture also needs a case in kindIcon, or its file would be empty.
    for (const TSlotKindInfo &info : SlotKinds) {
        if (info.Picture)
            files.append({TPictureNames::File(QLatin1String(info.Picture), scale),
                          kindIcon(info.Kind, scale)});
    }
    return files;
}

QList<TAssetSet::TFile> TAssetSet::drawAll()
{
    QList<TFile> files = windowPictures(1);
    files.append({"MainIcon.ico", TIcoEncoder::encode4(TMainIconArt::draw())});
    return files + windowPictures(2) + desktopIcons();
}

bool TAssetSet::writeAll(const QString &folder)
{
    // mkpath also succeeds when the folder is already there, so a repeated run is no error.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "draw-assets: cannot create %s\n", qPrintable(folder));
        return false;
    }
    for (const TFile &file : drawAll()) {
        const QString path = QDir(folder).filePath(file.name);
        // Names may hold a subfolder, like "icons/", which QSaveFile does not create.
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "draw-assets: cannot create %s\n",
                         qPrintable(QFileInfo(path).path()));
            return false;
        }
        // The bytes go to a temporary file that takes the final name only on commit, so a failed
        // write leaves an older picture whole. Files committed earlier in the loop stay.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size() ||
            !out.commit()) {
            std::fprintf(stderr, "draw-assets: cannot write %s: %s\n", qPrintable(out.fileName()),
                         qPrintable(out.errorString()));
            return false;
        }
    }
    return true;
}
