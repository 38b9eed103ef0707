/*
 * Implements "copy": both slot operands are turned into numbers before EditInPlace opens the file,
 * so a wrong one leaves the file untouched. The copying itself is done on the decoded menu, inside
 * the edit.
 */
#include "RbmCommands.h"

#include "InPlaceEdit.h"

namespace {

int Run(TRbmContext &context, const QCommandLineParser &, const QStringList &operands)
{
    const TRbmCommand &command = CopyCommand();
    if (const std::optional<int> code = OperandCountError(context, command, operands, 3, 3))
        return *code;
    const std::optional<int> from = SlotNumber(operands[1]);
    // FROM is tested before TO, so when both are wrong the error names FROM.
    if (!from)
        return NoSlotError(context, command, operands[1]);
    const std::optional<int> to = SlotNumber(operands[2]);
    if (!to)
        return NoSlotError(context, command, operands[2]);
    // The numbers are captured by value, and EditInPlace may call the edit again on freshly read
    // content; it keeps no state between calls, so a repeat is harmless.
    return EditInPlace(context, command, operands[0],
                       [from = *from, to = *to](TBootMenu &menu) { menu.CopySlot(from, to); });
}

} // namespace

const TRbmCommand &CopyCommand()
{
    static const TRbmCommand command{
        QStringLiteral("copy"),
        QStringLiteral("one slot becomes a copy of another"),
        {QStringLiteral("copy FILE FROM TO")},
        QStringLiteral("copy FILE FROM TO"),
        QStringLiteral("Slot TO (1 to 9) of the menu file FILE becomes an exact copy of slot "
                       "FROM: kind, path\nand name. The file is written back in place, "
                       "atomically.\n\nExit codes: 0 written, 1 a file that cannot be read or "
                       "written, 2 wrong usage."),
        {},
        {{QStringLiteral("FILE"), QStringLiteral("The menu file to change.")},
         {QStringLiteral("FROM"), QStringLiteral("The slot to copy, 1 to 9.")},
         {QStringLiteral("TO"), QStringLiteral("The slot that becomes its copy, 1 to 9.")}},
        Run,
    };
    return command;
}
