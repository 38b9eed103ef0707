#include "FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool WriteFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    // Flushed here, so that a write that fails only when the buffer reaches the disk counts too.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size() && file.flush();
}

bool WriteFileAndFolders(const QString &fileName, const QByteArray &content)
{
    return QDir().mkpath(QFileInfo(fileName).absolutePath()) && WriteFile(fileName, content);
}
