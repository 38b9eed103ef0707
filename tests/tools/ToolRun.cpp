/*
 * Runs rbmtool as a child process and gathers its exit code and output into a TRun, with small
 * readers for texts, files and folders to judge the result. RunTool goes through QProcess;
 * RunToolRaw forks by itself and sends the streams to files in a temporary folder, which it reads
 * back once the child has ended. In both, a run that cannot be completed comes back as a default
 * TRun with Code -1.
 */
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TRun RunTool(const QStringList &arguments, const QString &workDir, const QByteArray &input)
{
    QProcess process;
    if (!workDir.isEmpty())
        process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(RBMTOOL_PATH), arguments);
    if (!process.waitForStarted(10000))
        return {};
    process.write(input);
    // Ends the tool's standard input; without this a command that reads it to the end would wait
    // until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    TRun run;
    // A crash leaves Code at -1, but what was printed up to then is still returned.
    if (process.exitStatus() == QProcess::NormalExit)
        run.Code = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Err = process.readAllStandardError();
    return run;
}

TRun RunToolRaw(const QList<QByteArray> &arguments, const QString &workDir)
{
    QTemporaryDir streams;
    if (!streams.isValid())
        return {};
    const QByteArray outName = QFile::encodeName(streams.filePath("out"));
    const QByteArray errName = QFile::encodeName(streams.filePath("err"));
    // An empty workDir makes chdir fail in the child, unlike in RunTool, where it keeps the
    // current folder.
    const QByteArray folder = QFile::encodeName(workDir);
    QList<QByteArray> all{QByteArray(RBMTOOL_PATH)};
    all << arguments;
    // The pointers lead into the arrays of all, which must stay alive and unchanged until execv.
    // The list ends with a null pointer, as execv requires.
    std::vector<char *> argv;
    for (QByteArray &argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    // The names were encoded before the fork, so the child makes nothing but plain system calls. A
    // failed step ends it with 127, which the caller sees as Code 127, not -1.
    if (pid == 0) {
        const int out = ::open(outName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
            ::dup2(in, 0) < 0 || ::chdir(folder.constData()) != 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return {};
    TRun run;
    if (WIFEXITED(status))
        run.Code = WEXITSTATUS(status);
    run.Out = ReadFile(streams.filePath("out"));
    run.Err = ReadFile(streams.filePath("err"));
    return run;
}

QList<QByteArray> Lines(const QByteArray &text)
{
    // An empty text splits into one empty entry, which is then removed, so it has no lines.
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
    // Filled in on success too, so the result alone tells whether the check held.
    why = "expected one line \"rbmtool: ...\" with \"" + fragment + "\", got: " + run.Err;
    return one;
}
