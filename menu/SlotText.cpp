/*
 * Turns slot numbers and kinds into words, and words back into kinds, with the SlotKinds table as
 * the source for the kinds. Words for scripts are the English literals themselves; words for the
 * window go through QCoreApplication::translate at each call, so they follow the translators
 * installed then. DescribeSlot joins the translated forms into one line, while the lookups walk
 * the table and return an empty optional when no row matches.
 */
#include "SlotText.h"

#include "Ansi.h"
#include "FileName.h"

#include <QCoreApplication>
#include <array>

namespace {

// Slot n stands at index n - 1: the centre, then the ring counter-clockwise from the top, so slot
// 3 is "upper left". The macro only marks each word for translation and leaves it English.
const std::array<const char *, SlotCount> Places = {
    QT_TRANSLATE_NOOP("SlotText", "centre"),      QT_TRANSLATE_NOOP("SlotText", "top"),
    QT_TRANSLATE_NOOP("SlotText", "upper left"),  QT_TRANSLATE_NOOP("SlotText", "left"),
    QT_TRANSLATE_NOOP("SlotText", "lower left"),  QT_TRANSLATE_NOOP("SlotText", "bottom"),
    QT_TRANSLATE_NOOP("SlotText", "lower right"), QT_TRANSLATE_NOOP("SlotText", "right"),
    QT_TRANSLATE_NOOP("SlotText", "upper right")};

} // namespace

QString SlotPlace(int n)
{
    // For n outside 1 to SlotCount, at() throws std::out_of_range; 0 wraps to a huge index and is
    // caught too.
    return QLatin1String(Places.at(size_t(n - 1)));
}

QString ShownSlotPlace(int n)
{
    return QCoreApplication::translate("SlotText", Places.at(size_t(n - 1)));
}

QString ShownKindCaption(TSlotKind kind)
{
    return QCoreApplication::translate("SlotText", SlotKindInfo(kind).Caption);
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

std::optional<TSlotKind> KindFromWord(const QString &word)
{
    for (const TSlotKindInfo &info : SlotKinds) {
        const QString caption = QLatin1String(info.Caption);
        // For skEuroFw the three are "euroFw", "Euro Fw" and "EuroFw". remove() changes its string
        // in place, hence the copy of the caption.
        for (const QString &known :
             {QString(QLatin1String(info.Keyword)), caption, QString(caption).remove(u' ')}) {
            if (word.compare(known, Qt::CaseInsensitive) == 0)
                return info.Kind;
        }
    }
    return std::nullopt;
}

QString DescribeSlot(int n, const TMenuSlot &slot)
{
    const QString place = ShownSlotPlace(n);
    const QString kind = ShownKindCaption(slot.Kind);
    // The other kinds keep an earlier path and name in the file, but nothing uses them.
    if (!TakesPath(slot.Kind))
        return QCoreApplication::translate("SlotText", "Slot %1, %2: %3").arg(n).arg(place, kind);
    if (slot.Name.isEmpty())
        return QCoreApplication::translate("SlotText", "Slot %1, %2: %3 from %4")
            .arg(n)
            .arg(place, kind, PrintableFileName(FromAnsi(slot.Path)));
    // The number goes in first, then the texts in a single call, so that a "%5" inside a path
    // stays as it is instead of being taken for a placeholder.
    return QCoreApplication::translate("SlotText", "Slot %1, %2: %3 from %4, named %5")
        .arg(n)
        .arg(place, kind, PrintableFileName(FromAnsi(slot.Path)),
             PrintableFileName(FromAnsi(slot.Name)));
}

QString SuggestSlotName(const QString &fileName)
{
    QString base = fileName.section(QLatin1Char('/'), -1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    // A dot at the very start is no extension: ".fxe" stays whole, while "my.game.fxe" becomes
    // "my.game".
    if (dot > 0)
        base.truncate(dot);
    QString name;
    for (const QChar c : std::as_const(base)) {
        // The limit counts kept characters only, so dropped ones take no room; the result may be
        // empty.
        if (name.size() == MaxNameLength)
            break;
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && IsAnsiChar(c))
            name += c;
    }
    return name;
}

std::optional<TSlotKind> DroppedFileKind(const QString &fileName)
{
    const QString base = fileName.section(QLatin1Char('/'), -1);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return std::nullopt;
    const QString extension = base.mid(dot + 1);
    for (const TSlotKindInfo &info : SlotKinds) {
        // Kinds without a path have a null extension, which would compare equal to the empty one
        // of a name like "game.".
        if (info.Extension &&
            extension.compare(QLatin1String(info.Extension), Qt::CaseInsensitive) == 0)
            return info.Kind;
    }
    return std::nullopt;
}
