#pragma once

#include "BootMenu.h"
#include "RbmCommand.h"
#include "RbmContext.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the commands that change a menu file in place share.

// The usage error for a wrong number of operands (fewer than min or more than max), or nothing.
std::optional<int> OperandCountError(TRbmContext &context, const TRbmCommand &command,
                                     const QStringList &operands, qsizetype min, qsizetype max);

// The slot number that the operand names, 1 to 9, or nothing for anything else.
std::optional<int> SlotNumber(const QString &operand);

// The usage error for an operand that names no slot.
int NoSlotError(TRbmContext &context, const TRbmCommand &command, const QString &operand);

// Reads the menu file, lets edit change the menu and writes the file back through the writer of
// every save, so that a failure leaves the file as it was. Only the fields that the edit changed
// are written anew; every other byte stays as it was read (see PatchBootMenuImage). The file's
// lock (TMenuFileLock) is held from the read to the write, so an edit made at the same time by
// another rbmtool or a save of the window is neither lost nor loses this one. Standard input
// cannot be edited in place and is a usage error. What edit throws is reported like a failed read
// or write, and nothing is written then. Returns the exit code.
int EditInPlace(TRbmContext &context, const TRbmCommand &command, const QString &file,
                const std::function<void(TBootMenu &)> &edit);
