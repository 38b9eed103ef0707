#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. It is read from the raw arguments before the application
// object exists, so --help, --version and usage errors work without a display.
struct TCommandLine
{
    // The exit code when the program is done already (help, version, a usage error), or -1 when
    // the window is to be opened.
    int ExitCode = -1;
    // The menu file to open; empty for none.
    QString FileName;
    // The folder that gp:\ stands for, from --card; empty for none.
    QString CardFolder;
};

// Reads the arguments (the program's name first). Help and version go to standard output, a
// usage error to standard error with the usage line. The toolkit's own options (-platform,
// -style, ...) are let through for the application object.
TCommandLine ReadCommandLine(const QStringList &arguments);
