/*
 * Makes the two lines that name the card and its folder, and shows them in a label with a tooltip.
 * ShowCard hands CardLineText the label's own font and its width at that moment, so the text is
 * cut to fit the width at the time of the call.
 */
#include "CardLine.h"

#include "FileName.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace {

QString Translate(const char *text)
{
    return QCoreApplication::translate("TCardLine", text);
}

} // namespace

QString CardLineText(const TCard &card, const QString &label, const QFontMetrics &metrics,
                     int width)
{
    if (!card.IsKnown())
        return Translate("No card");
    const QString heading = label.isEmpty() ? Translate("Card without a label:")
                                            : Translate("Card %1:").arg(PrintableFileName(label));
    // Each line is cut in its middle on its own, so the start and the end of a long path both stay
    // readable.
    return metrics.elidedText(heading, Qt::ElideMiddle, width) + u'\n' +
           metrics.elidedText(PrintableFileName(card.RootFolder()), Qt::ElideMiddle, width);
}

TCardLine::TCardLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("CardLine"));
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAccessibleName(Translate("Card in use"));
    ShowCard(TCard(), {});
}

void TCardLine::ShowCard(const TCard &card, const QString &label)
{
    setText(CardLineText(card, label, fontMetrics(), width()));
    setToolTip(card.IsKnown()
                   ? Translate("gp:\\ stands for %1").arg(PrintableFileName(card.RootFolder()))
                   : Translate("No folder stands for the card (gp:\\) yet."));
    setAccessibleDescription(text());
}
