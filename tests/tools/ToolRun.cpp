#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>

TRun RunTool(const QStringList &arguments, const QString &workDir, const QByteArray &input)
{
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(RBMTOOL_PATH), arguments);
    if (!process.waitForStarted(10000))
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    TRun run;
    if (process.exitStatus() == QProcess::NormalExit)
        run.Code = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

QList<QByteArray> Lines(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray ReadFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList EntriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool IsOneErrorLine(const TRun &run, const QByteArray &fragment, QByteArray &why)
{
    const QList<QByteArray> lines = Lines(run.Err);
    const bool one = lines.size() == 1 && lines.first().startsWith("rbmtool: ") &&
                     lines.first().contains(fragment);
    why = "expected one line \"rbmtool: ...\" with \"" + fragment + "\", got: " + run.Err;
    return one;
}
