#include "AssetSet.h"

#include "BlankTileArt.h"
#include "BmpEncoder.h"
#include "DesktopIconArt.h"
#include "IcoEncoder.h"
#include "KindIconArt.h"
#include "MainIconArt.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

QList<TAssetSet::TFile> TAssetSet::desktopIcons()
{
    QList<TFile> files;
    for (int size : TDesktopIconArt::sizes()) {
        files.append({programIconName(size), png(TDesktopIconArt::program(size))});
        files.append({menuFileIconName(size), png(TDesktopIconArt::menuFile(size))});
    }
    return files;
}

QString TAssetSet::programIconName(int size)
{
    return QStringLiteral("icons/zir-eruvu-%1.png").arg(size);
}

QString TAssetSet::menuFileIconName(int size)
{
    return QStringLiteral("icons/application-x-zir-eruvu-menu-%1.png").arg(size);
}

// The tile and kind pictures at one scale; the names of scale 2 end in "@2x", as Qt names the
// pictures of screens with twice the pixel density.
QList<TAssetSet::TFile> TAssetSet::windowPictures(int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    auto name = [&suffix](const char *base) { return base + suffix + ".bmp"; };
    return {
        {name("BlankTile"), TBmpEncoder::encode24(TBlankTileArt::draw(scale))},
        {name("KindFxe"), TBmpEncoder::encode24(TKindIconArt::fxe(scale))},
        {name("KindBin"), TBmpEncoder::encode24(TKindIconArt::bin(scale))},
        {name("KindMenu"), TBmpEncoder::encodeIndexed(TKindIconArt::menu(scale), 8)},
        {name("KindEuroFw"), TBmpEncoder::encodeIndexed(TKindIconArt::euroFw(scale), 8)},
        {name("KindPacrom"), TBmpEncoder::encodeIndexed(TKindIconArt::pacrom(scale), 8)},
        {name("KindYafl"), TBmpEncoder::encodeIndexed(TKindIconArt::yafl(scale), 1)},
        {name("KindExplorer"), TBmpEncoder::encodeIndexed(TKindIconArt::explorer(scale), 8)},
    };
}

QList<TAssetSet::TFile> TAssetSet::drawAll()
{
    QList<TFile> files = windowPictures(1);
    files.append({"MainIcon.ico", TIcoEncoder::encode4(TMainIconArt::draw())});
    return files + windowPictures(2) + desktopIcons();
}

bool TAssetSet::writeAll(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "draw-assets: cannot create %s\n", qPrintable(folder));
        return false;
    }
    for (const TFile &file : drawAll()) {
        const QString path = QDir(folder).filePath(file.name);
        if (!QDir().mkpath(QFileInfo(path).path())) {
            std::fprintf(stderr, "draw-assets: cannot create %s\n",
                         qPrintable(QFileInfo(path).path()));
            return false;
        }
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
