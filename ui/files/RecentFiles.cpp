#include "RecentFiles.h"

#include "SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString Key = QStringLiteral("RecentFiles");

QStringList FilesIn(const QVariantMap &values)
{
    QStringList files = values.value(Key).toStringList();
    files.removeAll(QString());
    return files.mid(0, TRecentFiles::Capacity);
}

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
    return FilesIn(TSettingsFile(Settings).Read());
}

// The list is read again under the settings lock: an entry that another window added meanwhile
// stays.
void TRecentFiles::Add(const QString &fileName)
{
    const QString absolute = QFileInfo(fileName).absoluteFilePath();
    Change([absolute](QStringList &files) {
        files.removeAll(absolute);
        files.prepend(absolute);
    });
}

void TRecentFiles::Remove(const QString &fileName)
{
    Change([fileName](QStringList &files) { files.removeAll(fileName); });
}

// A settings file that cannot be written loses the list, never the user's work: no message box,
// only the settings file's line on standard error.
void TRecentFiles::Change(const std::function<void(QStringList &)> &change)
{
    TSettingsFile(Settings).Update([change](QVariantMap &values) {
        QStringList files = FilesIn(values);
        change(files);
        values.insert(Key, files.mid(0, Capacity));
    });
}
