#include "RbmCommands.h"

#include "Ansi.h"
#include "InPlaceEdit.h"
#include "SlotText.h"

#include <tuple>

namespace {

// Why the window's edit box would not take the text, or nothing: it holds at most width
// characters, each one that Windows-1252 has, because the file holds one byte for each.
std::optional<QString> TextFault(const QString &text, int width)
{
    for (const QChar c : text) {
        if (!IsAnsiChar(c))
            return QStringLiteral("holds U+%1, a character outside Windows-1252")
                .arg(QString::number(c.unicode(), 16).toUpper(), 4, u'0');
    }
    if (text.size() > width)
        return QStringLiteral("has %1 characters, at most %2 fit").arg(text.size()).arg(width);
    return std::nullopt;
}

QString KnownKinds()
{
    QStringList words;
    for (const TSlotKindInfo &info : SlotKinds)
        words << QLatin1String(info.Keyword);
    return words.join(QStringLiteral(", ")) +
           QStringLiteral(", in any case, or the window's names such as RBM and Euro Fw");
}

int Run(TRbmContext &context, const QCommandLineParser &, const QStringList &operands)
{
    const TRbmCommand &command = SetCommand();
    if (const std::optional<int> code = OperandCountError(context, command, operands, 3, 5))
        return *code;
    const std::optional<int> n = SlotNumber(operands[1]);
    if (!n)
        return NoSlotError(context, command, operands[1]);
    const std::optional<TSlotKind> kind = KindFromWord(operands[2]);
    if (!kind)
        return context.UsageError(QStringLiteral("set: unknown kind \"%1\"; known are %2.")
                                      .arg(operands[2], KnownKinds()));
    if (!TakesPath(*kind) && operands.size() > 3)
        return context.UsageError(
            QStringLiteral("set: a slot of kind %1 boots no file; give no PATH or NAME.")
                .arg(KindKeyword(*kind)));
    const QString path = operands.value(3);
    const QString name = operands.value(4);
    for (const auto &[field, text, width] :
         {std::tuple{QStringLiteral("PATH"), path, MaxPathLength},
          std::tuple{QStringLiteral("NAME"), name, MaxNameLength}}) {
        if (const std::optional<QString> fault = TextFault(text, width)) {
            context.Error(
                QStringLiteral("set: %1 \"%2\" %3; nothing was written.").arg(field, text, *fault));
            return RbmExit::BadInput;
        }
    }
    return EditInPlace(context, command, operands[0], [&](TBootMenu &menu) {
        // As the window's Change button does it: a kind that boots no file keeps the slot's
        // texts, which the file still carries.
        menu.SelectSlot(*n);
        menu.ChangeSlot(*kind, ToAnsi(path), ToAnsi(name));
    });
}

} // namespace

const TRbmCommand &SetCommand()
{
    static const TRbmCommand command{
        QStringLiteral("set"),
        QStringLiteral("what one slot boots"),
        {QStringLiteral("set FILE SLOT KIND [PATH [NAME]]")},
        QStringLiteral("set FILE SLOT KIND [PATH [NAME]]"),
        QStringLiteral(
            "Sets what slot SLOT (1 to 9, 1 is the centre) of the menu file FILE boots, and "
            "writes\nthe file back in place, atomically. KIND is one of nothing, fxe, bin, menu, "
            "euroFw,\npacrom, yafl and explorer, as in the JSON form, in any letter case; the "
            "window's names\nof the kinds are taken too: RBM for menu, Euro Fw or EuroFw for "
            "euroFw, Yafl / Wind-ups\nfor yafl. fxe, bin and menu boot the "
            "file at PATH\n(at most 32 characters) and show NAME (at most 8), both empty when "
            "left out; the other\nkinds take neither and keep the slot's texts, as the window "
            "does. Every character must\nbe one that Windows-1252 holds.\n\nExit codes: 0 "
            "written, 1 a file that cannot be read or written or a text that does\nnot fit, 2 "
            "wrong usage."),
        {},
        {{QStringLiteral("FILE"), QStringLiteral("The menu file to change.")},
         {QStringLiteral("SLOT"), QStringLiteral("The slot, 1 to 9.")},
         {QStringLiteral("KIND"), QStringLiteral("What the slot boots: nothing, fxe, bin, menu, "
                                                 "euroFw, pacrom, yafl or explorer, in any "
                                                 "case; or RBM, Euro Fw ... as the window "
                                                 "names them.")},
         {QStringLiteral("PATH"),
          QStringLiteral("The file on the card, such as gp:\\gpmm\\a.fxe.")},
         {QStringLiteral("NAME"), QStringLiteral("The name the menu shows.")}},
        Run,
    };
    return command;
}
