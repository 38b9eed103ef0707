#pragma once

#include <QIODevice>
#include <QStringList>

// The exit codes of rbmtool.
namespace RbmExit {
constexpr int Ok = 0;
constexpr int BadInput = 1; // a file that cannot be read or is no menu, refused JSON, failed write
constexpr int Usage = 2;    // no command, unknown command or option, missing operands
} // namespace RbmExit

// Runs rbmtool on its command line (the program's name first, as QCoreApplication::arguments()
// gives it). Menus and help go to out, error lines to err, both as UTF-8; "build -" reads the
// menu description from in. Returns the exit code.
int RunRbmTool(const QStringList &arguments, QIODevice &in, QIODevice &out, QIODevice &err);
