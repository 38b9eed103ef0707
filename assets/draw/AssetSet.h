#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The artwork files under their paths in the assets folder, encoded as they are stored: the
// nine pictures of the window, the tile and kind pictures again at twice the resolution, and the
// desktop icons at each size, as PNG files in icons/.
class TAssetSet
{
public:
    struct TFile
    {
        QString name;
        QByteArray bytes;
    };

    static QList<TFile> drawAll();
    static QList<TFile> windowPictures(int scale);
    static QList<TFile> desktopIcons();
    static QString programIconName(int size);
    static QString menuFileIconName(int size);
    // Writes every file into `folder`; false (with a message on stderr) on failure.
    static bool writeAll(const QString &folder);
};
