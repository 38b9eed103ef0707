/*
 * Implements "clear": checks the operands, then has EditInPlace read the file, empty the slot and
 * write it back. Usage errors are found before the file is opened.
 */
#include "RbmCommands.h"

#include "InPlaceEdit.h"

namespace {

int Run(TRbmContext &context, const QCommandLineParser &, const QStringList &operands)
{
    const TRbmCommand &command = ClearCommand();
    // Has to come first, since operands[1] and operands[0] below exist only once the count is
    // known to be two.
    if (const std::optional<int> code = OperandCountError(context, command, operands, 2, 2))
        return *code;
    const std::optional<int> n = SlotNumber(operands[1]);
    if (!n)
        return NoSlotError(context, command, operands[1]);
    return EditInPlace(context, command, operands[0],
                       [n = *n](TBootMenu &menu) { menu.ClearSlot(n); });
}

} // namespace

const TRbmCommand &ClearCommand()
{
    // Built on the first call and kept, so the reference that Run takes to it stays valid.
    static const TRbmCommand command{
        QStringLiteral("clear"),
        QStringLiteral("empties one slot"),
        {QStringLiteral("clear FILE SLOT")},
        QStringLiteral("clear FILE SLOT"),
        QStringLiteral("Empties slot SLOT (1 to 9) of the menu file FILE: it holds Nothing with "
                       "an empty path and\nname, as in a new menu. The file is written back in "
                       "place, atomically.\n\nExit codes: 0 written, 1 a file that cannot be "
                       "read or written, 2 wrong usage."),
        {},
        {{QStringLiteral("FILE"), QStringLiteral("The menu file to change.")},
         {QStringLiteral("SLOT"), QStringLiteral("The slot, 1 to 9.")}},
        Run,
    };
    return command;
}
