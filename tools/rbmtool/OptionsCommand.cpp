/*
 * Implements "options": turns the switches given on the command line into a list of changes, then
 * applies them to the menu within EditInPlace. Wrong usage is found while the list is built,
 * before the file is opened. Whether an option can take effect depends on what the file holds, so
 * that is tested inside the edit, where an exception stops the write.
 */
#include "RbmCommands.h"

#include "InPlaceEdit.h"
#include "SmcRule.h"

#include <stdexcept>

namespace {

// An option of the menu, as the command line names it, and where the menu keeps it.
struct TMenuOption
{
    const char *Name;
    // A pointer to member, so one loop can set whichever of the menu's flags a change names.
    bool TBootMenu::*Field;
    bool NeedsSmc; // the file holds it only together with the SMC option
};

// Run asks the parser for these names, so they must match those that OptionsCommand declares
// through OnOff.
constexpr TMenuOption MenuOptions[] = {
    {"smc", &TBootMenu::InitSmcOnBoot, false},
    {"fxe-icons", &TBootMenu::LoadFxeIcons, true},
    {"boot-gif", &TBootMenu::LoadBootGif, true},
};

// Option points into the MenuOptions table, which lives as long as the program.
struct TChange
{
    const TMenuOption *Option;
    bool On;
};

int Run(TRbmContext &context, const QCommandLineParser &parser, const QStringList &operands)
{
    const TRbmCommand &command = OptionsCommand();
    if (const std::optional<int> code = OperandCountError(context, command, operands, 1, 1))
        return *code;
    std::vector<TChange> changes;
    for (const TMenuOption &option : MenuOptions) {
        const QString name = QLatin1String(option.Name);
        const QStringList values = parser.values(name);
        if (values.size() > 1)
            return context.UsageError(
                QStringLiteral("options: --%1 given more than once.").arg(name));
        // An option not given makes no change, which is how it keeps the value read from the file.
        if (values.isEmpty())
            continue;
        if (values.first() != QLatin1String("on") && values.first() != QLatin1String("off"))
            return context.UsageError(QStringLiteral("options: --%1 takes on or off, not \"%2\".")
                                          .arg(name, values.first()));
        changes.push_back({&option, values.first() == QLatin1String("on")});
    }
    if (changes.empty())
        return context.UsageError(
            QStringLiteral("options: nothing to change; give --smc, --fxe-icons or --boot-gif."));
    // The edit may run again on newly read content when the file changes meanwhile; it only sets
    // fixed values, so a repeat gives the same result. The list is captured by reference, as
    // EditInPlace is done with the edit when it returns.
    return EditInPlace(context, command, operands.first(), [&changes](TBootMenu &menu) {
        for (const TChange &change : changes)
            menu.*(change.Option->Field) = change.On;
        // The file would hold a 0 there, so the option asked for would silently stay off.
        for (const TChange &change : changes) {
            // Tested in a second loop, once all changes are in, so the final SMC state counts:
            // "--boot-gif on" passes if the file has SMC on or "--smc on" is given too, and fails
            // with "--smc off". Only options turned on in this call are tested, so "--smc off"
            // alone passes even if the menu had icons on.
            if (change.On && change.Option->NeedsSmc && !menu.InitSmcOnBoot)
                throw std::runtime_error(
                    NeedsSmcMessage(QStringLiteral("options"),
                                    QStringLiteral("--") + QLatin1String(change.Option->Name),
                                    QStringLiteral("--smc on"))
                        .toStdString());
        }
    });
}

// The value name makes the parser expect an argument after the option; that it is "on" or "off" is
// checked in Run.
TRbmOption OnOff(const char *name, const char *help)
{
    return {{QLatin1String(name)}, QLatin1String(help), QStringLiteral("on|off")};
}

} // namespace

const TRbmCommand &OptionsCommand()
{
    static const TRbmCommand command{
        QStringLiteral("options"),
        QStringLiteral("turns the menu's three options on or off"),
        {QStringLiteral("options FILE [--smc on|off] [--fxe-icons on|off] [--boot-gif on|off]")},
        QStringLiteral("options FILE"),
        QStringLiteral(
            "Turns the options of the menu file FILE on or off and writes the file back in "
            "place,\natomically; the options not given stay as they are. The file holds the "
            "icons and the\nbackground options only together with the SMC option: turning one "
            "of them on while the\nSMC option is off is refused, and turning the SMC option off "
            "turns them off in the file.\n\nExit codes: 0 written, 1 a file that cannot be read "
            "or written or an option that cannot\ntake effect, 2 wrong usage."),
        {OnOff("smc", "Initialize the SMC on boot."), OnOff("fxe-icons", "Load icons from FXEs."),
         OnOff("boot-gif", "Load gp:\\gpetc\\boot.gif as background.")},
        {{QStringLiteral("FILE"), QStringLiteral("The menu file to change.")}},
        Run,
    };
    return command;
}
