// Start-up: the application object, the one window, the event loop.

#include "CardSession.h"
#include "CommandLine.h"
#include "ErrorReport.h"
#include "MenuFiles.h"
#include "ProgramTranslation.h"
#include "RawArguments.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QLocale>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// What the toolkit says while the application object is being built. Without a display that
// ends in a fatal message and an abort; the first complaint names the real cause.
QStringList StartupMessages;

// Turns the toolkit's abort into one clear line and the exit code that the program promises.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    StartupMessages << message.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "zir-eruvu: cannot open the window: %s\n",
                 qPrintable(StartupMessages.first()));
    std::fflush(stderr);
    std::_Exit(1);
}

// Messages of a start-up that succeeded are passed on as usual.
void ReleaseStartupMessages()
{
    for (const QString &message : std::as_const(StartupMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    StartupMessages.clear();
}

} // namespace

int main(int argc, char *argv[])
{
    // Read before the application object, which needs a display.
    const TCommandLine commandLine = ReadCommandLine(RawArguments(argc, argv));
    if (commandLine.ExitCode >= 0)
        return commandLine.ExitCode;

    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    TApplication application(argc, argv);
    qInstallMessageHandler(previous);
    ReleaseStartupMessages();
    // Here rather than in the application object, so that tests that build their own start in
    // English whatever the machine's language.
    InstallProgramTranslation(QLocale::system());

    try {
        TForm1 window;
        Form1 = &window;
        // The card given, else the one of the last run; the marks follow after the first paint.
        window.Cards->Start(commandLine.CardFolder);
        window.show();
        // Opened from the event loop, so that an error box stands over the window.
        if (!commandLine.FileName.isEmpty()) {
            QTimer::singleShot(0, &window, Guarded([&window, fileName = commandLine.FileName] {
                                   window.Files->Open(fileName);
                               }));
        }
        const int code = application.exec();
        Form1 = nullptr;
        return code;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zir-eruvu: cannot create the window: %s\n", error.what());
        return 1;
    }
}
