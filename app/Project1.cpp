// Start-up: the application object, the one window, the event loop.

#include "TApplication.h"
#include "Unit1.h"

#include <cstdio>
#include <unistd.h>

namespace {

// Without a display the toolkit ends the process with an abort from inside the application's
// constructor. Turn that into one clear line and the exit code that the program promises.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return;
    }
    std::fprintf(stderr, "zir-eruvu: cannot open the window: %s\n",
                 qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    std::fflush(stderr);
    _exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    const QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
    TApplication application(argc, argv);
    qInstallMessageHandler(previous);

    try {
        TForm1 window;
        Form1 = &window;
        window.show();
        const int code = application.exec();
        Form1 = nullptr;
        return code;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "zir-eruvu: cannot create the window: %s\n", error.what());
        return 1;
    }
}
