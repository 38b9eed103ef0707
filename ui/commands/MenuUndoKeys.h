#pragma once

#include <QList>
#include <QObject>

class QLineEdit;

// Ctrl+Z undoes what the user did last, also while an edit box has the focus. A box keeps its
// own undo only for typing done after the last step of the menu: every step, undo or redo of
// the menu clears the boxes' own histories (their texts stay). So in a box, Ctrl+Z (and the
// redo keys) first takes back that typing, and once there is none, reaches the menu's history.
class TMenuUndoKeys : public QObject
{
    Q_OBJECT

public:
    explicit TMenuUndoKeys(QObject *parent) : QObject(parent) {}

    void Watch(QLineEdit *box);

    // A step of the menu was taken, undone or redone: typing before it is no longer the box's
    // to undo.
    void ForgetTyping();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLineEdit *> Boxes;
};
