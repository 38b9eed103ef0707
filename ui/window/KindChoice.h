#pragma once

#include "BootMenu.h"

#include <QObject>
#include <array>

class QLineEdit;
class QRadioButton;
class TImage;

// The controls that belong to one kind of slot; null where the kind has none.
struct TKindControls
{
    TSlotKind Kind;
    QRadioButton *Option;
    QLineEdit *PathBox;
    QLineEdit *NameBox;
    TImage *Icon;
};

// The user's pending choice of a kind, with its path and name: the eight kinds' controls, of
// which exactly one option is checked at any time. Only "Change" carries it into the menu.
class TKindChoice : public QObject
{
    Q_OBJECT

public:
    using TRows = std::array<TKindControls, SlotKindCount>;

    // Each row sits at its kind's code.
    TKindChoice(const TRows &rows, QObject *parent);

    const TRows &Rows() const { return Kinds; }
    const TKindControls &Checked() const;

    // Loads a slot into the choice, so that Change stores it again, here or elsewhere: its
    // kind's option, and for a kind with a path its path and name boxes. Other boxes keep their
    // text.
    void PickUp(const TMenuSlot &slot) const;

    // Names for screen readers, taken from the captions the user sees.
    void NameControls() const;

private:
    void FollowCheckedOption() const;

    TRows Kinds;
};
