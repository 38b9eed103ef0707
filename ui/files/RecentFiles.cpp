#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString Key = QStringLiteral("RecentFiles");

} // namespace

QString TRecentFiles::SettingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zir-eruvu/zir-eruvu.conf"));
}

TRecentFiles::TRecentFiles(QString settingsFile) : Settings(std::move(settingsFile)) {}

QStringList TRecentFiles::Files() const
{
    // Read each time, so that two windows of the program share one list.
    const QSettings settings(Settings, QSettings::IniFormat);
    QStringList files = settings.value(Key).toStringList();
    files.removeAll(QString());
    return files.mid(0, Capacity);
}

void TRecentFiles::Add(const QString &fileName)
{
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    QStringList files = Files();
    files.removeAll(absolute);
    files.prepend(absolute);
    Store(files.mid(0, Capacity));
}

void TRecentFiles::Remove(const QString &fileName)
{
    QStringList files = Files();
    files.removeAll(fileName);
    Store(files);
}

// A settings file that cannot be written loses the list, never the user's work: no error.
void TRecentFiles::Store(const QStringList &files)
{
    QSettings settings(Settings, QSettings::IniFormat);
    settings.setValue(Key, files);
}
