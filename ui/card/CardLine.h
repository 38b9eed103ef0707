#pragma once

#include "Card.h"

#include <QLabel>
#include <optional>

class QFontMetrics;

// What the card line tells of the card in use.
struct TCardStatus
{
    TCard Card;
    std::optional<QString> Label; // none while unknown; empty when the card has none
    bool Mounted = false;
    // False while its file system does not answer (a FUSE server that is stopped).
    bool Responding = true;
    qint64 FreeBytes = -1; // negative while unknown
    qint64 TotalBytes = -1;
};

// Which card is in use, in a free corner of the window and without hovering: "No card", or the
// card's volume label above its folder, the folder elided in the middle where it is long and
// given in full in the tooltip with the card's free and total space. A card that is away says it
// is not mounted. Folder names and labels come from outside, so they are shown as plain text. It
// takes no focus, so the window's Tab order stays as it is.
class TCardLine : public QLabel
{
    Q_OBJECT

public:
    explicit TCardLine(QWidget *parent);

    void ShowCard(const TCardStatus &status);
};

// The line's text for a card, each of its lines fitted to width by the metrics.
QString CardLineText(const TCardStatus &status, const QFontMetrics &metrics, int width);

// The tooltip: what gp:\ stands for, and the card's room while it is mounted.
QString CardLineTip(const TCardStatus &status);
