#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The menu files opened or saved last, newest first, at most Capacity of them, kept between runs
// in the program's own settings file. A file that has gone stays listed until the user removes
// it, so that a card that is not in its reader does not empty the list.
class TRecentFiles
{
public:
    static constexpr int Capacity = 10;

    // The program's settings file: zir-eruvu.conf in the user's configuration folder
    // ($XDG_CONFIG_HOME/zir-eruvu/ on Linux). Qt's own settings are never written.
    static QString SettingsFile();

    explicit TRecentFiles(QString settingsFile = SettingsFile());

    QStringList Files() const;
    // Puts the file first, taking out an older entry of the same file.
    void Add(const QString &fileName);
    void Remove(const QString &fileName);

private:
    void Change(const std::function<void(QStringList &files)> &change);

    QString Settings;
};
