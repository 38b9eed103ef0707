#include "SettingsFile.h"

#include "BoundedRead.h"
#include "FileName.h"
#include "InOutError.h"
#include "MenuFile.h"
#include "MenuFormatError.h"
#include "SettingsLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// The updates that wait for another window's lock; only the window's thread updates settings.
int Pending = 0;

// The temporary names of new settings files: none of them can be taken for a menu's.
const QByteArray TempPrefix = ".zir-eruvu.conf-";

QString SystemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A private folder holds the text while QSettings reads or writes it: QSettings reads and
// writes files only.
class TCodecFolder
{
public:
    TCodecFolder() : Folder(QDir::tempPath() + QStringLiteral("/zir-eruvu-settings-XXXXXX")) {}
    bool IsValid() const { return Folder.isValid(); }
    QString File() const { return Folder.filePath(QStringLiteral("settings.conf")); }

private:
    QTemporaryDir Folder;
};

} // namespace

std::optional<QByteArray> EncodeSettings(const QVariantMap &values)
{
    if (values.isEmpty())
        return QByteArray();
    const TCodecFolder folder;
    if (!folder.IsValid())
        return std::nullopt;
    {
        QSettings settings(folder.File(), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile file(folder.File());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

std::optional<QVariantMap> DecodeSettings(const QByteArray &text)
{
    QVariantMap values;
    if (text.trimmed().isEmpty())
        return values;
    const TCodecFolder folder;
    QFile file(folder.File());
    if (!folder.IsValid() || !file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return std::nullopt;
    file.close();
    const QSettings settings(folder.File(), QSettings::IniFormat);
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return values;
}

TSettingsFile::TSettingsFile(QString fileName) : FileName(std::move(fileName)) {}

QVariantMap TSettingsFile::Read() const
{
    return ReadValues().value_or(QVariantMap());
}

// A missing file is the first run's, and holds nothing; anything else that keeps the settings
// from being read is said each time it is met.
std::optional<QVariantMap> TSettingsFile::ReadValues() const
{
    const std::optional<QByteArray> native = NativeFileName(FileName);
    struct stat info
    {
    };
    if (!native) {
        Tell(QStringLiteral("not read"), UnusableNameReason(FileName));
        return std::nullopt;
    }
    if (::stat(native->constData(), &info) != 0) {
        const int code = errno;
        if (code == ENOENT)
            return QVariantMap();
        Tell(QStringLiteral("not read"), SystemText(code));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        Tell(QStringLiteral("not read"), QStringLiteral("not a regular file"));
        return std::nullopt;
    }
    try {
        const TBoundedContent content =
            ReadRegularFile(FileName, MaxSize, TMenuSource::Description);
        if (content.Bytes.size() > MaxSize) {
            Tell(QStringLiteral("not read"), QStringLiteral("larger than any settings file"));
            return std::nullopt;
        }
        const std::optional<QVariantMap> values = DecodeSettings(content.Bytes);
        if (!values)
            Tell(QStringLiteral("not read"), QStringLiteral("no temporary folder to read it in"));
        return values;
    } catch (const EInOutError &error) {
        Tell(QStringLiteral("not read"), error.Description());
    } catch (const EMenuFormatError &) {
        Tell(QStringLiteral("not read"), QStringLiteral("not a regular file"));
    }
    return std::nullopt;
}

// The folder is made on the first save, as QSettings made it.
bool TSettingsFile::Update(const TChange &change) const
{
    bool written = false;
    if (TryUpdate(change, false, &written) == TOutcome::Busy)
        Retry(change, 1);
    return written;
}

int TSettingsFile::PendingUpdates()
{
    return Pending;
}

// Without an event loop to come back from (a program that ends at once), the last try is now.
void TSettingsFile::Retry(TChange change, int attempt) const
{
    if (QCoreApplication::instance() == nullptr) {
        bool written = false;
        TryUpdate(change, true, &written);
        return;
    }
    ++Pending;
    QTimer::singleShot(RetryDelayMs, QCoreApplication::instance(),
                       [file = *this, change = std::move(change), attempt] {
                           --Pending;
                           bool written = false;
                           const bool last = attempt >= Retries;
                           if (file.TryUpdate(change, last, &written) == TOutcome::Busy)
                               file.Retry(change, attempt + 1);
                       });
}

TSettingsFile::TOutcome TSettingsFile::TryUpdate(const TChange &change, bool lastTry,
                                                 bool *written) const
{
    QDir().mkpath(QFileInfo(FileName).path());
    const TSettingsLock lock(FileName);
    if (lock.IsBusy() && !lastTry)
        return TOutcome::Busy;
    if (!lock.IsHeld()) {
        Tell(QStringLiteral("not saved"), lock.Failure());
        return TOutcome::Done;
    }
    // Settings that could not be read are not written over with only this change; the read has
    // said why.
    const std::optional<QVariantMap> before = ReadValues();
    if (!before)
        return TOutcome::Done;
    QVariantMap values = *before;
    change(values);
    if (values == *before)
        return TOutcome::Done;
    const std::optional<QByteArray> text = EncodeSettings(values);
    if (!text) {
        Tell(QStringLiteral("not saved"), QStringLiteral("no temporary folder to write it in"));
        return TOutcome::Done;
    }
    try {
        WriteSmallFile(*text, FileName, TempPrefix);
        *written = true;
    } catch (const EInOutError &error) {
        Tell(QStringLiteral("not saved"), error.Description());
    }
    return TOutcome::Done;
}

void TSettingsFile::Tell(const QString &what, const QString &why) const
{
    const QString line = QStringLiteral("zir-eruvu: the settings file \"%1\" was %2: %3\n")
                             .arg(PrintableFileName(FileName), what, why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
