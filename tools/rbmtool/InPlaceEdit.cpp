#include "InPlaceEdit.h"

#include "MenuFile.h"
#include "MenuPatch.h"
#include "MenuReader.h"

std::optional<int> OperandCountError(TRbmContext &context, const TRbmCommand &command,
                                     const QStringList &operands, qsizetype min, qsizetype max)
{
    if (operands.size() >= min && operands.size() <= max)
        return std::nullopt;
    const QString given = operands.size() == 1 ? QStringLiteral("1 operand")
                                               : QStringLiteral("%1 operands").arg(operands.size());
    return context.UsageError(
        QStringLiteral("%1: %2 given; it takes %3.")
            .arg(command.Name, given, command.Usage.mid(command.Name.size() + 1)));
}

std::optional<int> SlotNumber(const QString &operand)
{
    // Digits only: toInt() would also take " 3" or "+3", which no slot is called.
    if (operand.size() != 1 || operand[0] < u'1' || operand[0] > QChar(u'0' + SlotCount))
        return std::nullopt;
    return operand.toInt();
}

int NoSlotError(TRbmContext &context, const TRbmCommand &command, const QString &operand)
{
    return context.UsageError(QStringLiteral("%1: \"%2\" is no slot; the slots are numbered 1 "
                                             "to %3.")
                                  .arg(command.Name, operand)
                                  .arg(SlotCount));
}

int EditInPlace(TRbmContext &context, const TRbmCommand &command, const QString &file,
                const std::function<void(TBootMenu &)> &edit)
{
    if (file == TRbmContext::StandardStream)
        return context.UsageError(command.Name + QStringLiteral(": a menu is changed in its file; "
                                                                "standard input (-) has none."));
    try {
        QByteArray image;
        const TBootMenu before = ReadBootMenu(file, &image);
        TBootMenu menu = before;
        edit(menu);
        WriteMenuImage(PatchBootMenuImage(image, before, menu), file);
    } catch (const std::exception &e) {
        return context.Failed(e);
    }
    return RbmExit::Ok;
}
