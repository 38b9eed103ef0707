/*
 * Passes an exception to the application object's report, or else to Qt's log.
 */
#include "ErrorReport.h"

#include <QCoreApplication>
#include <QDebug>

void ReportException(const std::exception &error)
{
    // Without an application object the cast gives null too.
    if (auto *report = dynamic_cast<IErrorReport *>(QCoreApplication::instance()))
        report->ReportException(error);
    else
        qCritical("%s", error.what());
}
