/*
 * Builds Qt's option from a table entry; an empty ValueName makes it a flag.
 */
#include "RbmCommand.h"

QCommandLineOption TRbmOption::ToQt() const
{
    return ValueName.isEmpty() ? QCommandLineOption(Names, Help)
                               : QCommandLineOption(Names, Help, ValueName);
}
