#include "FuseUnmount.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>

namespace {

// How often a busy mount is tried, and how long apart: a file closed just before is released
// within milliseconds; a file that a program keeps open is reported after about half a second.
constexpr int BusyAttempts = 6;
constexpr std::chrono::milliseconds BusyPause{100};

QString Fusermount()
{
    const QString three = QStandardPaths::findExecutable(QStringLiteral("fusermount3"));
    return three.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("fusermount")) : three;
}

// fusermount words the kernel's EBUSY with the C library's text, read here in its C locale.
bool SaysBusy(const QString &error)
{
    return error.contains(QLatin1String("Device or resource busy"));
}

} // namespace

TFuseUnmount::TFuseUnmount(QObject *parent) : QObject(parent) {}

void TFuseUnmount::Start(const QString &mountPoint)
{
    MountPoint = mountPoint;
    Attempts = 0;
    Run();
}

void TFuseUnmount::Run()
{
    ++Attempts;
    const QString program = Fusermount();
    if (program.isEmpty()) {
        emit Finished({TUnmountOutcome::TResult::Failed,
                       tr("neither fusermount3 nor fusermount is installed")});
        return;
    }
    auto *process = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process->setProcessEnvironment(environment);
    connect(process, &QProcess::finished, this, [this, process] { Ended(process); });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Ended(process);
    });
    process->start(program, {QStringLiteral("-u"), MountPoint});
}

void TFuseUnmount::Ended(QProcess *process)
{
    process->deleteLater();
    if (process->error() == QProcess::FailedToStart) {
        emit Finished({TUnmountOutcome::TResult::Failed, process->errorString()});
        return;
    }
    const QString error = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
        emit Finished({TUnmountOutcome::TResult::Ejected, {}});
    else if (SaysBusy(error) && Attempts < BusyAttempts)
        QTimer::singleShot(BusyPause, this, &TFuseUnmount::Run);
    else if (SaysBusy(error))
        emit Finished({TUnmountOutcome::TResult::Busy, error});
    else
        emit Finished(
            {TUnmountOutcome::TResult::Failed, error.isEmpty() ? process->errorString() : error});
}
