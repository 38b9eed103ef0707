#pragma once

#include "Card.h"

#include <QLabel>

class QFontMetrics;

// Which card is in use, in a free corner of the window and without hovering: "No card", or the
// card's volume label above its folder, the folder elided in the middle where it is long and
// given in full in the tooltip. Folder names and labels come from outside, so they are shown as
// plain text. It takes no focus, so the window's Tab order stays as it is.
class TCardLine : public QLabel
{
    Q_OBJECT

public:
    explicit TCardLine(QWidget *parent);

    void ShowCard(const TCard &card, const QString &label);
};

// The line's text for a card and its label, each of its lines fitted to width by the metrics.
QString CardLineText(const TCard &card, const QString &label, const QFontMetrics &metrics,
                     int width);
