#include "TApplication.h"

#include "ProgramFont.h"
#include "Unit1.h"
#include "WindowAccessible.h"
#include "ZirVersion.h"

#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>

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

// The main icon as the PNG that the build draws from MainIcon.ico: PNG is read by Qt itself,
// while an .ico would load the image plugins first.
QIcon TApplication::WindowIcon()
{
    QImageReader reader(QStringLiteral(":/pictures/zir-eruvu.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

QString TApplication::Title()
{
    return QStringLiteral("ZIR eruvu");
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
    QMessageBox box(QMessageBox::Critical, Title(), QString::fromUtf8(error.what()),
                    QMessageBox::Ok, parent);
    // Messages quote file names and menu texts, which must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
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
