#include "SlotText.h"

#include "Ansi.h"

#include <array>

namespace {

struct TKindWords
{
    const char *Caption;
    const char *Keyword;
};

// Indexed by the kind's code.
constexpr std::array<TKindWords, 8> KindWords = {{
    {"Nothing", "nothing"},
    {"FXE", "fxe"},
    {"BIN", "bin"},
    {"RBM", "menu"},
    {"Euro Fw", "euroFw"},
    {"Pacrom", "pacrom"},
    {"Yafl / Wind-ups", "yafl"},
    {"Explorer", "explorer"},
}};

} // namespace

QString SlotPlace(int n)
{
    static const std::array<const char *, SlotCount> places = {
        "centre", "top",         "upper left", "left",       "lower left",
        "bottom", "lower right", "right",      "upper right"};
    return QLatin1String(places.at(size_t(n - 1)));
}

QString KindCaption(TSlotKind kind)
{
    return QLatin1String(KindWords.at(kind).Caption);
}

QString KindKeyword(TSlotKind kind)
{
    return QLatin1String(KindWords.at(kind).Keyword);
}

std::optional<TSlotKind> KindFromKeyword(const QString &keyword)
{
    for (size_t code = 0; code < KindWords.size(); ++code) {
        if (keyword == QLatin1String(KindWords[code].Keyword))
            return TSlotKind(code);
    }
    return std::nullopt;
}

QString DescribeSlot(int n, const TMenuSlot &slot)
{
    QString text =
        QStringLiteral("Slot %1, %2: %3").arg(n).arg(SlotPlace(n), KindCaption(slot.Kind));
    // The other kinds keep an earlier path and name in the file, but nothing uses them.
    if (!TakesPath(slot.Kind))
        return text;
    text += QStringLiteral(" from ") + FromAnsi(slot.Path);
    if (!slot.Name.isEmpty())
        text += QStringLiteral(", named ") + FromAnsi(slot.Name);
    return text;
}
