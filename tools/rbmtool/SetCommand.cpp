/*
 * Changes one slot of a menu file to a given kind, path and name. Run checks the operands from
 * left to right, then the texts, then whether the path lies on the card, and only then hands
 * EditInPlace a function that changes the decoded menu. Each refusal therefore comes before the
 * file is edited. Wrong counts, slots and kinds are usage errors, while a text that does not fit
 * or a path refused by --strict is bad input.
 */
#include "RbmCommands.h"

#include "Ansi.h"
#include "Card.h"
#include "CardCheck.h"
#include "InPlaceEdit.h"
#include "SlotText.h"

#include <tuple>

namespace {

const QString StrictOption = QStringLiteral("strict");

// Why the window's edit box would not take the text, or nothing: it holds at most width
// characters, each one that Windows-1252 has, because the file holds one byte for each.
std::optional<QString> TextFault(const QString &text, int width)
{
    for (const QChar c : text) {
        // Characters are checked before the length, so a text with both faults is reported for its
        // character. The code is padded to four digits: 0x3A9 shows as U+03A9.
        if (!IsAnsiChar(c))
            return QStringLiteral("holds U+%1, a character outside Windows-1252")
                .arg(QString::number(c.unicode(), 16).toUpper(), 4, u'0');
    }
    // Every character has passed as one of Windows-1252 here, so the count of characters is also
    // the count of bytes in the file. A text of exactly width fits, and an empty one passes.
    if (text.size() > width)
        return QStringLiteral("has %1 characters, at most %2 fit").arg(text.size()).arg(width);
    return std::nullopt;
}

// The keywords come from the SlotKinds table, so the message follows a change there; the window's
// names at the end are fixed text.
QString KnownKinds()
{
    QStringList words;
    for (const TSlotKindInfo &info : SlotKinds)
        words << QLatin1String(info.Keyword);
    return words.join(QStringLiteral(", ")) +
           QStringLiteral(", in any case, or the window's names such as RBM and Euro Fw");
}

// A path outside gp:\ names nothing the console can find, and the window marks such a slot with
// its warning sign; here it is the same words on standard error. With --strict it is refused:
// returns false then, after saying so.
bool PathMayStand(TRbmContext &context, const QCommandLineParser &parser, int n,
                  const QByteArray &path)
{
    if (IsOnCard(path))
        return true;
    // The finding is built by hand with the state NotOnCard, since only the path's form is judged
    // here and no folder is searched. The warning and the refusal use the same words.
    const QString finding = DescribeFinding({n, path, TTargetState::NotOnCard, {}});
    if (parser.isSet(StrictOption)) {
        context.Error(QStringLiteral("set: %1; nothing was written.").arg(finding));
        return false;
    }
    context.Error(QStringLiteral("set: warning: %1.").arg(finding));
    return true;
}

int Run(TRbmContext &context, const QCommandLineParser &parser, const QStringList &operands)
{
    const TRbmCommand &command = SetCommand();
    // FILE, SLOT and KIND are required and PATH and NAME may follow, hence 3 to 5. The operands at
    // 0, 1 and 2 can be indexed directly only after this check.
    if (const std::optional<int> code = OperandCountError(context, command, operands, 3, 5))
        return *code;
    const std::optional<int> n = SlotNumber(operands[1]);
    if (!n)
        return NoSlotError(context, command, operands[1]);
    const std::optional<TSlotKind> kind = KindFromWord(operands[2]);
    if (!kind)
        return context.UsageError(QStringLiteral("set: unknown kind \"%1\"; known are %2.")
                                      .arg(operands[2], KnownKinds()));
    // The number of operands counts, not their content: an empty PATH in quotes is refused as well
    // for a kind that boots no file.
    if (!TakesPath(*kind) && operands.size() > 3)
        return context.UsageError(
            QStringLiteral("set: a slot of kind %1 boots no file; give no PATH or NAME.")
                .arg(KindKeyword(*kind)));
    // value() gives an empty string for an operand that was left out, so "set FILE 2 fxe" goes on
    // with an empty path and name.
    const QString path = operands.value(3);
    const QString name = operands.value(4);
    // PATH is checked before NAME, and the first fault ends the command, so one call reports one
    // fault at most.
    for (const auto &[field, text, width] :
         {std::tuple{QStringLiteral("PATH"), path, MaxPathLength},
          std::tuple{QStringLiteral("NAME"), name, MaxNameLength}}) {
        if (const std::optional<QString> fault = TextFault(text, width)) {
            context.Error(
                QStringLiteral("set: %1 \"%2\" %3; nothing was written.").arg(field, text, *fault));
            return RbmExit::BadInput;
        }
    }
    // This follows the check of the texts because ToAnsi needs characters that Windows-1252 has.
    // Kinds without a path skip it, as their path is empty here and means nothing.
    if (TakesPath(*kind) && !PathMayStand(context, parser, *n, ToAnsi(path)))
        return RbmExit::BadInput;
    return EditInPlace(context, command, operands[0], [&](TBootMenu &menu) {
        // As the window's Change button does it: a kind that boots no file keeps the slot's
        // texts, which the file still carries.
        menu.SelectSlot(*n);
        // ChangeSlot takes no slot number and works on the selected slot, so SelectSlot has to
        // come first.
        menu.ChangeSlot(*kind, ToAnsi(path), ToAnsi(name));
    });
}

} // namespace

const TRbmCommand &SetCommand()
{
    // The values go to the members of TRbmCommand by position, so they must keep the order of its
    // declaration. StrictOption is both the name declared here and the one that PathMayStand asks
    // the parser for; the empty value name after its help makes it a flag.
    static const TRbmCommand command{
        QStringLiteral("set"),
        QStringLiteral("what one slot boots"),
        {QStringLiteral("set [--strict] FILE SLOT KIND [PATH [NAME]]")},
        QStringLiteral("set FILE SLOT KIND [PATH [NAME]]"),
        QStringLiteral(
            "Sets what slot SLOT (1 to 9, 1 is the centre) of the menu file FILE boots, and "
            "writes the\nfile back in place, atomically. KIND is one of nothing, fxe, bin, menu, "
            "euroFw, pacrom,\nyafl and explorer, as in the JSON form, in any letter case; the "
            "window's names of the\nkinds are taken too: RBM for menu, Euro Fw or EuroFw for "
            "euroFw, Yafl / Wind-ups for yafl.\nfxe, bin and menu boot the file at PATH (at most "
            "32 characters) and show NAME (at most 8),\nboth empty when left out; the other "
            "kinds take neither and keep the slot's texts, as the\nwindow does. Every character "
            "must be one that Windows-1252 holds.\n\nA PATH that does not begin with gp:\\ names "
            "nothing on the card, and the window marks such\na slot with its warning sign: it is "
            "written all the same, with a warning on standard\nerror, unless --strict refuses "
            "it.\n\nExit codes: 0 written, 1 a file that cannot be read or written, a text that "
            "does not fit\nor, with --strict, a PATH outside gp:\\, 2 wrong usage."),
        {{{StrictOption},
          QStringLiteral("Refuses a PATH that does not begin with gp:\\ rather than warning."),
          {}}},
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
