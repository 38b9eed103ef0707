// draw-assets: draws the program's artwork into a folder, or writes an
// enlarged contact sheet of the committed artwork for looking at it.
//
//   draw-assets FOLDER
//   draw-assets --contact-sheet OUTPUT.png [ASSETS-FOLDER]

#include "AssetSet.h"
#include "ContactSheet.h"

#include <QGuiApplication>
#include <cstdio>

#ifndef ZIR_ASSETS_SOURCE_DIR
#define ZIR_ASSETS_SOURCE_DIR "assets"
#endif

namespace {

int usage()
{
    std::fprintf(stderr, "usage: draw-assets FOLDER\n"
                         "       draw-assets --contact-sheet OUTPUT.png [ASSETS-FOLDER]\n");
    return 2;
}

int writeContactSheet(const QString &output, const QString &folder)
{
    const QImage sheet = TContactSheet::build(folder);
    if (sheet.isNull()) {
        std::fprintf(stderr, "draw-assets: cannot read the pictures in %s\n", qPrintable(folder));
        return 1;
    }
    if (!sheet.save(output, "PNG")) {
        std::fprintf(stderr, "draw-assets: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A command-line tool: it never needs a display, only fonts for the labels.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    if (args.size() >= 2 && args.size() <= 3 && args[0] == "--contact-sheet")
        return writeContactSheet(args[1],
                                 args.size() == 3 ? args[2] : QString(ZIR_ASSETS_SOURCE_DIR));
    if (args.size() == 1 && !args[0].startsWith("--"))
        return TAssetSet::writeAll(args[0]) ? 0 : 1;
    return usage();
}
