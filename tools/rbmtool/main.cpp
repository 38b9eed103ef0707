#include "RawArguments.h"
#include "RbmTool.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QFile in;
    QFile out;
    QFile err;
    in.open(stdin, QIODevice::ReadOnly);
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);
    const int code = RunRbmTool(RawArguments(argc, argv), in, out, err);
    // A table or JSON that did not reach its reader (a full disk behind a redirection) is a
    // failure, too.
    if (!out.flush() || std::fflush(stdout) != 0) {
        err.write("rbmtool: Cannot write to standard output.\n");
        return code == RbmExit::Ok ? RbmExit::BadInput : code;
    }
    return code;
}
