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

QString SuggestSlotName(const QString &fileName)
{
    QString base = fileName.section(QLatin1Char('/'), -1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    QString name;
    for (const QChar c : std::as_const(base)) {
        if (name.size() == MaxNameLength)
            break;
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && IsAnsiChar(c))
            name += c;
    }
    return name;
}
