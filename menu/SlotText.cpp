#include "SlotText.h"

#include "Ansi.h"

#include <array>

QString SlotPlace(int n)
{
    static const std::array<const char *, SlotCount> places = {
        "centre", "top",         "upper left", "left",       "lower left",
        "bottom", "lower right", "right",      "upper right"};
    return QLatin1String(places.at(size_t(n - 1)));
}

QString KindCaption(TSlotKind kind)
{
    return QLatin1String(SlotKindInfo(kind).Caption);
}

QString KindKeyword(TSlotKind kind)
{
    return QLatin1String(SlotKindInfo(kind).Keyword);
}

std::optional<TSlotKind> KindFromKeyword(const QString &keyword)
{
    for (const TSlotKindInfo &info : SlotKinds) {
        if (keyword == QLatin1String(info.Keyword))
            return info.Kind;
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
