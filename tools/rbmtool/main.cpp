#include "FileName.h"
#include "RbmTool.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

// File names arrive exactly as the shell passed them: on Unix as their bytes, which need not be
// UTF-8 (QCoreApplication::arguments() would turn such bytes into U+FFFD, another name).
QStringList Arguments(int argc, char *argv[])
{
#ifdef Q_OS_UNIX
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FileNameFromNative(QByteArray(argv[i]));
    return arguments;
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return QCoreApplication::arguments();
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const int code = RunRbmTool(Arguments(argc, argv), in, out, err);
    // A table or JSON that did not reach its reader (a full disk behind a redirection) is a
    // failure, too.
    if (!out.flush() || std::fflush(stdout) != 0) {
        err.write("rbmtool: Cannot write to standard output.\n");
        return code == RbmExit::Ok ? RbmExit::BadInput : code;
    }
    return code;
}
