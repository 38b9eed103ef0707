#pragma once

#include "Card.h"
#include "SlotKind.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QFileDialog;
class QLineEdit;
class QRadioButton;
class QWidget;

// The "choose on the card" action inside a path box: a file chosen on the card in a dialog
// becomes the box's gp:\ path, spelt as the card spells it; the kind's option is checked, so
// that the next Change stores what was chosen, and an empty name box gets a name from the file.
// The box is a control of the window; the action only lives inside it.
class TCardPicker : public QObject
{
    Q_OBJECT

public:
    using TRunner = std::function<bool(QFileDialog *)>;
    // Copies a file from elsewhere onto the card; its name there, or nothing when cancelled.
    using TBringer = std::function<std::optional<QString>(const TCard &, const QString &)>;

    // card gives the card to choose on, asking the user for its folder when none is known yet;
    // a card that is not known then means the user cancelled. run shows a dialog and tells
    // whether the user accepted it. bring copies a file chosen off the card onto it.
    TCardPicker(QLineEdit *box, TSlotKind kind, QRadioButton *option, QLineEdit *nameBox,
                std::function<TCard()> card, TRunner run, TBringer bring);

    QAction *Action() const { return Choose; }

    // The action's handler. A file chosen off the card is copied onto it first. A chosen file
    // that the card cannot name is refused with an error, and the boxes and options stay as they
    // were.
    void Pick();

    // The action's tooltip names the card's folder, or says that it will be asked for.
    void ShowCard(const TCard &card);

private:
    QLineEdit *Box;
    TSlotKind Kind;
    QRadioButton *Option;
    QLineEdit *NameBox;
    std::function<TCard()> CurrentCard;
    TRunner Run;
    TBringer Bring;
    QAction *Choose;
};

// Asks the user for the folder that gp:\ stands for, starting in the given folder; empty when
// cancelled.
QString AskCardFolder(QWidget *parent, const TCardPicker::TRunner &run,
                      const QString &startFolder = {});

// The file types offered for a kind, its own first, then all files.
QStringList CardFileTypes(TSlotKind kind);
