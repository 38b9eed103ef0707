#include "RawArguments.h"

#include "FileName.h"

QStringList RawArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
#ifdef Q_OS_UNIX
        // On Unix an argument is the name's very bytes; Qt's own conversion would turn those
        // that are not UTF-8 into U+FFFD, another name.
        arguments << FileNameFromNative(QByteArray(argv[i]));
#else
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    }
    return arguments;
}
