#include "KindChoice.h"

#include "Ansi.h"
#include "SlotText.h"
#include "TImage.h"

#include <QLineEdit>
#include <QRadioButton>

TKindChoice::TKindChoice(const TRows &rows, QObject *parent) : QObject(parent), Kinds(rows)
{
    // The boxes are there exactly for the kinds with a path.
    for (int code = 0; code < SlotKindCount; ++code)
        Q_ASSERT(Kinds[code].Kind == code &&
                 bool(Kinds[code].PathBox) == SlotKinds[code].TakesPath);
    for (const TKindControls &kind : Kinds)
        connect(kind.Option, &QRadioButton::toggled, this, &TKindChoice::FollowCheckedOption);
    FollowCheckedOption();
}

const TKindControls &TKindChoice::Checked() const
{
    for (const TKindControls &kind : Kinds) {
        if (kind.Option->isChecked())
            return kind;
    }
    return Kinds[0];
}

void TKindChoice::PickUp(const TMenuSlot &slot) const
{
    const TKindControls &kind = Kinds.at(slot.Kind);
    kind.Option->setChecked(true);
    if (kind.PathBox) {
        kind.PathBox->setText(FromAnsi(slot.Path));
        kind.NameBox->setText(FromAnsi(slot.Name));
    }
}

void TKindChoice::NameControls() const
{
    for (const TKindControls &kind : Kinds) {
        kind.Option->setAccessibleName(kind.Option->text());
        if (kind.Icon) {
            kind.Icon->setAccessibleName(kind.Option->text());
            kind.Icon->SetAccessibleKind(TImage::TAccessibleKind::Button);
        }
        if (kind.PathBox) {
            kind.PathBox->setAccessibleName(tr("%1 path").arg(KindCaption(kind.Kind)));
            kind.NameBox->setAccessibleName(tr("%1 name").arg(KindCaption(kind.Kind)));
        }
    }
}

// Only the checked option is a Tab stop, so Tab reaches the group once, at its choice. Qt's own
// rule would follow the focus history instead, which breaks while the greyed Explorer is checked.
void TKindChoice::FollowCheckedOption() const
{
    for (const TKindControls &kind : Kinds)
        kind.Option->setFocusPolicy(kind.Option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}
