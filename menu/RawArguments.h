#pragma once

#include <QStringList>

// The arguments of main() as the file system names them, kept exactly even where they are not
// UTF-8, so that a menu file of any name can be given. Needs no application object, so that a
// program can read its command line before it makes one.
QStringList RawArguments(int argc, char *argv[]);
