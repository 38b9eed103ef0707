#pragma once

#include <QAccessibleWidget>

class TImage;

// What a screen reader sees of a picture control. A slot's tile is an option button: checked
// while it is the selected slot, and pressing it selects that slot. A kind's icon is a button that
// chooses its kind when pressed. Either acts exactly as a click on it does.
class TImageAccessible : public QAccessibleWidget
{
public:
    explicit TImageAccessible(TImage *image);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Makes every TImage use this interface; Qt asks the factory for each new control.
    static void Install();

private:
    TImage *Image() const;
};
