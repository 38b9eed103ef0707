#include "TApplication.h"

#include "ProgramFont.h"
#include "ProgramMessage.h"
#include "Unit1.h"
#include "WindowAccessible.h"
#include "ZirVersion.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QSettings>
#include <QtEndian>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("zir-eruvu"));
    setApplicationDisplayName(Title());
    setApplicationVersion(Version());
    setDesktopFileName(QStringLiteral("zir-eruvu"));
    setWindowIcon(WindowIcon());
    // Before any window exists, so that every window and tooltip takes it.
    HoldProgramFont();
    KeepNoSettings();
    InstallWindowAccessible();
}

// The program keeps its recent files in a settings file of its own, named by path; Qt's own file
// dialog would store its history in the user's configuration when it is destroyed. Point the
// user-scope settings at a place that cannot exist (a folder under a device file), so that Qt
// reads and writes nothing of its own among the user's files.
void TApplication::KeepNoSettings()
{
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/zir-eruvu"));
}

// The main icon as the build writes it from MainIcon.ico: width and height, then the pixels,
// each a little-endian ARGB word. Taken as it is, with no decoder: reading a PNG would bring
// libpng's pages into memory at every start, for 4 KB of pixels.
QIcon TApplication::WindowIcon()
{
    const QResource resource(QStringLiteral(":/pictures/zir-eruvu.argb"));
    const auto *bytes = resource.data();
    const qint64 size = resource.size();
    if (!bytes || resource.compressionAlgorithm() != QResource::NoCompression || size < 8)
        return {};
    const auto word = [bytes](qint64 n) { return qFromLittleEndian<quint32>(bytes + 4 * n); };
    const quint32 width = word(0);
    const quint32 height = word(1);
    if (width == 0 || height == 0 || width > 1024 || height > 1024 ||
        size != 8 + qint64(width) * height * 4)
        return {};
    QImage icon(int(width), int(height), QImage::Format_ARGB32);
    for (int y = 0; y < icon.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < icon.width(); ++x)
            line[x] = word(2 + qint64(y) * width + x);
    }
    return QIcon(QPixmap::fromImage(icon));
}

QString TApplication::Title()
{
    return ProgramTitle();
}

QString TApplication::Version()
{
    return QStringLiteral(ZIR_VERSION);
}

void TApplication::ReportException(const std::exception &error)
{
    // A box without a parent would count as a window of its own and could end the program.
    QWidget *parent = activeModalWidget();
    if (!parent)
        parent = activeWindow();
    if (!parent)
        parent = Form1;
    // Every message of the program is UTF-8, whatever the system's locale.
    TellUser(parent, QMessageBox::Critical, QString::fromUtf8(error.what()));
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ReportException(error);
        return false;
    }
}

bool TApplication::event(QEvent *event)
{
    const bool handled = QApplication::event(event);
    if (event->type() == QEvent::ApplicationFontChange)
        HoldProgramFont();
    return handled;
}
