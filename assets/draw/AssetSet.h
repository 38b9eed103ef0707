#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The nine artwork files under their file names, encoded as they are stored.
class TAssetSet
{
public:
    struct TFile
    {
        QString name;
        QByteArray bytes;
    };

    static QList<TFile> drawAll();
    // Writes every file into `folder`; false (with a message on stderr) on failure.
    static bool writeAll(const QString &folder);
};
