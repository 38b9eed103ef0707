#include "InPlaceEdit.h"

#include "InOutError.h"
#include "MenuFile.h"
#include "MenuFileLock.h"
#include "MenuPatch.h"
#include "MenuReader.h"

#include <cerrno>

namespace {

// How often an edit is made afresh on a file system without locks when the file changes under
// it; past that the file is left to the other program.
constexpr int UnlockedAttempts = 5;

// One read, edit and write under the file's lock, so that a save of the window or
// another edit waits until this one is done and then reads what it wrote. Without a lock the
// file is read again just before the write, and a change made meanwhile by someone else makes
// the edit start over on the new content (false then) rather than write over it.
bool EditOnce(const QString &file, const std::function<void(TBootMenu &)> &edit)
{
    const TMenuFileLock lock(file);
    QByteArray image;
    const TBootMenu before = ReadBootMenu(file, &image);
    TBootMenu menu = before;
    edit(menu);
    if (!lock.IsHeld()) {
        QByteArray now;
        ReadBootMenu(file, &now);
        if (now != image)
            return false;
    }
    WriteMenuImage(PatchBootMenuImage(image, before, menu), file);
    return true;
}

} // namespace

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
                                  .arg(command.Name, operand, QString::number(SlotCount)));
}

int EditInPlace(TRbmContext &context, const TRbmCommand &command, const QString &file,
                const std::function<void(TBootMenu &)> &edit)
{
    if (file == TRbmContext::StandardStream)
        return context.UsageError(command.Name + QStringLiteral(": a menu is changed in its file; "
                                                                "standard input (-) has none."));
    try {
        for (int attempt = 1; !EditOnce(file, edit); ++attempt) {
            if (attempt == UnlockedAttempts)
                throw EInOutError(EAGAIN, file, TFileAccess::Save,
                                  QStringLiteral("the file kept being changed by another program "
                                                 "while this edit was made; nothing was changed"));
        }
    } catch (const std::exception &e) {
        return context.Failed(e);
    }
    return RbmExit::Ok;
}
