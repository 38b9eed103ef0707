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

QList<TAssetSet::TFile> TAssetSet::drawAll()
{
    QList<TFile> files{
        {"BlankTile.bmp", TBmpEncoder::encode24(TBlankTileArt::draw())},
        {"KindFxe.bmp", TBmpEncoder::encode24(TKindIconArt::fxe())},
        {"KindBin.bmp", TBmpEncoder::encode24(TKindIconArt::bin())},
        {"KindMenu.bmp", TBmpEncoder::encodeIndexed(TKindIconArt::menu(), 8)},
        {"KindEuroFw.bmp", TBmpEncoder::encodeIndexed(TKindIconArt::euroFw(), 8)},
        {"KindPacrom.bmp", TBmpEncoder::encodeIndexed(TKindIconArt::pacrom(), 8)},
        {"KindYafl.bmp", TBmpEncoder::encodeIndexed(TKindIconArt::yafl(), 1)},
        {"KindExplorer.bmp", TBmpEncoder::encodeIndexed(TKindIconArt::explorer(), 8)},
        {"MainIcon.ico", TIcoEncoder::encode4(TMainIconArt::draw())},
    };
    return files + desktopIcons();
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
