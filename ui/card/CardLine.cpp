#include "CardLine.h"

#include "FileName.h"

#include <QCoreApplication>
#include <QFontMetrics>

QString CardLineText(const TCard &card, const QString &label, const QFontMetrics &metrics,
                     int width)
{
    if (!card.IsKnown())
        return QCoreApplication::translate("TCardLine", "No card");
    const QString heading =
        label.isEmpty()
            ? QCoreApplication::translate("TCardLine", "Card without a label:")
            : QCoreApplication::translate("TCardLine", "Card %1:").arg(PrintableFileName(label));
    return metrics.elidedText(heading, Qt::ElideMiddle, width) + u'\n' +
           metrics.elidedText(PrintableFileName(card.RootFolder()), Qt::ElideMiddle, width);
}

TCardLine::TCardLine(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("CardLine"));
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAccessibleName(QCoreApplication::translate("TCardLine", "Card in use"));
    ShowCard(TCard(), {});
}

void TCardLine::ShowCard(const TCard &card, const QString &label)
{
    setText(CardLineText(card, label, fontMetrics(), width()));
    setToolTip(card.IsKnown() ? QCoreApplication::translate("TCardLine", "gp:\\ stands for %1")
                                    .arg(PrintableFileName(card.RootFolder()))
                              : QCoreApplication::translate(
                                    "TCardLine", "No folder stands for the card (gp:\\) yet."));
    setAccessibleDescription(text());
}
