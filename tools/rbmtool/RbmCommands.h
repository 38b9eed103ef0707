#pragma once

#include "RbmCommand.h"

#include <QString>
#include <vector>

// The commands of rbmtool, each defined in a file of its own (ShowCommand.cpp, ...).
const TRbmCommand &ShowCommand();
const TRbmCommand &BuildCommand();
const TRbmCommand &CheckCommand();
const TRbmCommand &NewCommand();
const TRbmCommand &SetCommand();
const TRbmCommand &ClearCommand();
const TRbmCommand &SwapCommand();
const TRbmCommand &CopyCommand();
const TRbmCommand &AddCommand();
const TRbmCommand &OptionsCommand();

// Every command, in the order that the help lists them.
const std::vector<const TRbmCommand *> &RbmCommands();

// The command of that name, or null.
const TRbmCommand *FindRbmCommand(const QString &name);

// The program's help between its usage line and its options: what it does, one line for each
// form of each command, and the exit codes.
QString RbmOverview();
