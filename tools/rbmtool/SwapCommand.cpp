/*
 * Makes two slots of a menu file trade places. Run turns both slot operands into numbers before
 * EditInPlace gets the function that swaps them, so a bad number is refused before the file is
 * edited.
 */
#include "RbmCommands.h"

#include "InPlaceEdit.h"

namespace {

int Run(TRbmContext &context, const QCommandLineParser &, const QStringList &operands)
{
    const TRbmCommand &command = SwapCommand();
    // Exactly three operands are taken; the indexing below relies on it.
    if (const std::optional<int> code = OperandCountError(context, command, operands, 3, 3))
        return *code;
    const std::optional<int> a = SlotNumber(operands[1]);
    if (!a)
        return NoSlotError(context, command, operands[1]);
    const std::optional<int> b = SlotNumber(operands[2]);
    if (!b)
        return NoSlotError(context, command, operands[2]);
    // The numbers are copied into the function. A equal to B is not refused here: SwapSlots then
    // gets the same number twice.
    return EditInPlace(context, command, operands[0],
                       [a = *a, b = *b](TBootMenu &menu) { menu.SwapSlots(a, b); });
}

} // namespace

const TRbmCommand &SwapCommand()
{
    // The empty list means that swap has no options of its own, so its parser knows just the
    // common ones.
    static const TRbmCommand command{
        QStringLiteral("swap"),
        QStringLiteral("two slots trade places"),
        {QStringLiteral("swap FILE A B")},
        QStringLiteral("swap FILE A B"),
        QStringLiteral("Slots A and B (1 to 9) of the menu file FILE trade kind, path and name. "
                       "The file is\nwritten back in place, atomically.\n\nExit codes: 0 "
                       "written, 1 a file that cannot be read or written, 2 wrong usage."),
        {},
        {{QStringLiteral("FILE"), QStringLiteral("The menu file to change.")},
         {QStringLiteral("A"), QStringLiteral("One slot, 1 to 9.")},
         {QStringLiteral("B"), QStringLiteral("The other slot, 1 to 9.")}},
        Run,
    };
    return command;
}
