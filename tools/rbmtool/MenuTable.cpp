/*
 * Lays out one menu as text: the file name, a block of options and a block of slots. Each block is
 * a list of rows that Aligned pads into columns by itself, so the long option captions do not
 * widen the slot table. What the card holds is asked through the lookup passed in, and only when a
 * card is known; otherwise that column and the note on the background are absent.
 */
#include "MenuTable.h"

#include "CardCheck.h"
#include "FileName.h"
#include "SlotText.h"
#include "TerminalText.h"

#include <QList>
#include <QStringList>

namespace {

QString YesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Rows of cells as lines with the columns aligned, each line indented by indent. Trailing padding
// is left out.
QStringList Aligned(const QList<QStringList> &rows, const QString &indent)
{
    // The widths are gathered over all rows before any line is built; the list grows as longer
    // rows turn up, so rows may differ in length.
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i == widths.size())
                widths.append(0);
            widths[i] = qMax(widths[i], row[i].size());
        }
    }
    QStringList lines;
    for (const QStringList &row : rows) {
        qsizetype last = row.size() - 1;
        // Stops at the first cell, so a row of empty cells still gives a line.
        while (last > 0 && row[last].isEmpty())
            --last;
        QString line = indent;
        // Two spaces part the columns: under the heading "slot", 4 wide, the cell "1" is padded to
        // 6. The last cell gets no padding.
        for (qsizetype i = 0; i <= last; ++i)
            line += i < last ? row[i].leftJustified(widths[i] + 2) : row[i];
        lines << line;
    }
    return lines;
}

// Whether the card holds what the path names, in the words of the table's "on card" column.
QString Presence(TCardLookup &card, const QByteArray &path)
{
    return DescribeTargetState(card.Resolve(path).State, TTargetWording::Column);
}

// With a card known, the background option says when the card lacks the picture it shows.
QString BootGifText(const TBootMenu &menu, TCardLookup &card)
{
    QString text = YesNo(menu.LoadBootGif);
    // The picture matters only when the SMC option is on as well, since the background option has
    // no effect without it.
    if (card.Card().IsKnown() && menu.LoadBootGif && menu.InitSmcOnBoot) {
        const QString presence = Presence(card, BootGifPath);
        // Compares with the column's wording for a target that is there; if DescribeTargetState
        // changes that word, this must follow, or good pictures get a note.
        if (presence != QLatin1String("present"))
            text += QStringLiteral(" (%1 on the card)").arg(presence);
    }
    return text;
}

} // namespace

QString MenuTable(const QString &fileName, const TBootMenu &menu, TCardLookup &card)
{
    const QString indent = QStringLiteral("  ");
    QStringList lines{PrintableFileName(fileName)};
    lines << Aligned(
        {{QStringLiteral("Initialize the SMC on boot:"), YesNo(menu.InitSmcOnBoot)},
         {QStringLiteral("Load icons from FXEs:"), YesNo(menu.LoadFxeIcons)},
         {QStringLiteral("Load gp:\\gpetc\\boot.gif as background:"), BootGifText(menu, card)}},
        indent);
    QStringList heading{QStringLiteral("slot"), QStringLiteral("place"), QStringLiteral("kind"),
                        QStringLiteral("path"), QStringLiteral("name")};
    // Index 4 puts the column between path and name; the rows below insert at the same index, and
    // the two must stay alike.
    if (card.Card().IsKnown())
        heading.insert(4, QStringLiteral("on card"));
    QList<QStringList> rows{heading};
    for (int n = 1; n <= SlotCount; ++n) {
        const TMenuSlot &slot = menu.Slots[n];
        QStringList row{QString::number(n), SlotPlace(n), KindCaption(slot.Kind),
                        Printable(slot.Path), Printable(slot.Name)};
        // A kind that takes no path gets an empty cell, which keeps the name under its heading.
        if (card.Card().IsKnown())
            row.insert(4, TakesPath(slot.Kind) ? Presence(card, slot.Path) : QString());
        rows.append(row);
    }
    lines << Aligned(rows, indent);
    return lines.join(u'\n') + u'\n';
}
