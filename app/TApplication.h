#pragma once

#include "ErrorReport.h"

#include <QApplication>
#include <QIcon>

// The application object: its title "ZIR eruvu" names the program on the desktop and captions
// the standard error report, the one place where an error raised by a handler is shown.
class TApplication : public QApplication, public IErrorReport
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    static QString Title();
    static QString Version();

    // The program's icon, which every window shows.
    static QIcon WindowIcon();

    // The standard report: a modal stop box over the window with the error's message; the
    // program goes on after OK.
    void ReportException(const std::exception &error) override;

    // The safety net for an exception that leaves any event handler not wrapped as a handler.
    bool notify(QObject *receiver, QEvent *event) override;

protected:
    // Keeps the program's font when a theme or style replaces the application's.
    bool event(QEvent *event) override;

private:
    static void KeepNoSettings();
};
