#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

// The program's own settings file (the recent files, the card), in the INI format that QSettings
// writes, keys as QSettings names them ("Card/Folder"). QSettings itself never touches the file:
// it would open whatever has the name, a pipe or a device, and wait on it, and it writes by
// renaming a new file over whatever a link points to. Here the file is read only when it is a
// regular file, without waiting and only up to a size no settings file reaches, and written by
// the rules of a menu save (see WriteSmallFile): only a regular file is replaced, its owner,
// permissions and attributes kept. A file that cannot be read counts as empty; settings that
// cannot be written are not saved, which one line on standard error says: the program goes on,
// as settings are never worth the user's work.
class TSettingsFile
{
public:
    // The largest settings file read.
    static constexpr qint64 MaxSize = 256 * 1024;

    explicit TSettingsFile(QString fileName);

    QVariantMap Read() const;

    using TChange = std::function<void(QVariantMap &values)>;

    // Reads the file again under the settings lock, lets change alter what it holds and writes
    // the result, so that what another window wrote meanwhile is kept. Tells whether it was
    // written now; nothing is written when change leaves the values as they were. While another
    // window holds the lock, the window's thread does not wait for it: the update is tried again
    // from the event loop a little later, a few times, and given up only then.
    bool Update(const TChange &change) const;

    // The updates that wait for another window's lock.
    static int PendingUpdates();

    // How many times, and how far apart, an update waiting for the lock is tried again.
    static constexpr int Retries = 40;
    static constexpr int RetryDelayMs = 150;

private:
    enum class TOutcome
    {
        Done,
        Busy
    };
    TOutcome TryUpdate(const TChange &change, bool lastTry, bool *written) const;
    void Retry(TChange change, int attempt) const;
    std::optional<QVariantMap> ReadValues() const;
    void Tell(const QString &what, const QString &why) const;

    QString FileName;
};

// The INI text that QSettings would write for the values, and the values that it would read from
// such a text. Both go through QSettings itself in a private temporary folder, so that the file
// stays exactly as QSettings reads and writes it; nothing when no such folder can be made.
std::optional<QByteArray> EncodeSettings(const QVariantMap &values);
std::optional<QVariantMap> DecodeSettings(const QByteArray &text);
