#include "AssetSet.h"

#include "BlankTileArt.h"
#include "BmpEncoder.h"
#include "IcoEncoder.h"
#include "KindIconArt.h"
#include "MainIconArt.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>

QList<TAssetSet::TFile> TAssetSet::drawAll()
{
    return {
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
}

bool TAssetSet::writeAll(const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "draw-assets: cannot create %s\n", qPrintable(folder));
        return false;
    }
    for (const TFile &file : drawAll()) {
        QSaveFile out(QDir(folder).filePath(file.name));
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size() ||
            !out.commit()) {
            std::fprintf(stderr, "draw-assets: cannot write %s: %s\n", qPrintable(out.fileName()),
                         qPrintable(out.errorString()));
            return false;
        }
    }
    return true;
}
