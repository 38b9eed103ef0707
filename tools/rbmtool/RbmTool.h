#pragma once

#include "RbmExit.h"

#include <QIODevice>
#include <QStringList>

// Runs rbmtool on its command line (the program's name first). Menus and help go to out, error
// lines to err, both as UTF-8; "-" operands read from in. Returns the exit code.
int RunRbmTool(const QStringList &arguments, QIODevice &in, QIODevice &out, QIODevice &err);
