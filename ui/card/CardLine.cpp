/*
 * Turns a card's status into a two-row text and a longer tooltip. ShowCard feeds one status to
 * both builders, which keep no state between calls and check first whether a card is known at all.
 * Labels and folders pass through PrintableFileName before they are put into a text.
 */
#include "CardLine.h"

#include "FileName.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLocale>

namespace {

// The label is told only where it is known: a mount that names no device cannot be asked.
QString Heading(const TCardStatus &status)
{
    // An unknown label and an empty one both end up empty here, so the test that tells them apart
    // further down has to look at status.Label itself.
    const QString label = status.Label ? PrintableFileName(*status.Label) : QString();
    if (status.Mounted && !status.Responding) {
        return label.isEmpty() ? TCardLine::tr("Card not responding:")
                               : TCardLine::tr("Card %1 not responding:").arg(label);
    }
    if (!status.Mounted) {
        return label.isEmpty() ? TCardLine::tr("Card not mounted:")
                               : TCardLine::tr("Card %1 not mounted:").arg(label);
    }
    if (!status.Label)
        return TCardLine::tr("Card, label unknown:");
    return label.isEmpty() ? TCardLine::tr("Card without a label:")
                           : TCardLine::tr("Card %1:").arg(label);
}

} // namespace

QString CardLineText(const TCardStatus &status, const QFontMetrics &metrics, int width)
{
    if (!status.Card.IsKnown())
        return TCardLine::tr("No card");
    // Each row is elided by itself, so a long folder cannot eat into the heading.
    return metrics.elidedText(Heading(status), Qt::ElideMiddle, width) + u'\n' +
           metrics.elidedText(PrintableFileName(status.Card.RootFolder()), Qt::ElideMiddle, width);
}

QString CardLineTip(const TCardStatus &status)
{
    if (!status.Card.IsKnown())
        return TCardLine::tr("No folder stands for the card (gp:\\) yet.");
    QString tip =
        TCardLine::tr("gp:\\ stands for %1").arg(PrintableFileName(status.Card.RootFolder()));
    if (!status.Mounted)
        return tip + u'\n' + TCardLine::tr("The card is not mounted.");
    if (!status.Responding)
        return tip + u'\n' +
               TCardLine::tr("The card's file system does not answer; the card is looked at again "
                             "once it does.");
    // Zero free bytes still count as known and are shown for a full card; -1, or a total of 0,
    // leaves the row out.
    if (status.FreeBytes >= 0 && status.TotalBytes > 0) {
        const QLocale locale;
        tip += u'\n' + TCardLine::tr("%1 free of %2")
                           .arg(locale.formattedDataSize(status.FreeBytes),
                                locale.formattedDataSize(status.TotalBytes));
    }
    return tip;
}

TCardLine::TCardLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("CardLine"));
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAccessibleName(TCardLine::tr("Card in use"));
    ShowCard({});
}

void TCardLine::ShowCard(const TCardStatus &status)
{
    // The fit holds for the font and width at this moment; after a resize the text stays until the
    // next call.
    setText(CardLineText(status, fontMetrics(), width()));
    setToolTip(CardLineTip(status));
    setAccessibleDescription(text());
}
