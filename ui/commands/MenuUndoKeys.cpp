#include "MenuUndoKeys.h"

#include "Commands.h"

#include <QKeyEvent>
#include <QLineEdit>

void TMenuUndoKeys::Watch(QLineEdit *box)
{
    Boxes << box;
    box->installEventFilter(this);
}

// QLineEdit keeps no way to clear its history but setting its text; the cursor and the
// selection are put back as they were.
void TMenuUndoKeys::ForgetTyping()
{
    for (QLineEdit *box : std::as_const(Boxes)) {
        if (!box->isUndoAvailable() && !box->isRedoAvailable())
            continue;
        const int cursor = box->cursorPosition();
        const int start = box->selectionStart();
        const int length = box->selectionLength();
        box->setText(box->text());
        if (start >= 0 && length > 0) {
            // The cursor sits at the end of the selection it was made from.
            if (cursor == start)
                box->setSelection(start + length, -length);
            else
                box->setSelection(start, length);
        } else {
            box->setCursorPosition(cursor);
        }
    }
}

// A box that asks for the undo or redo keys with nothing of its own to undo or redo does not get
// them, so that the window's Undo and Redo see them.
bool TMenuUndoKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto *box = static_cast<QLineEdit *>(watched);
    const QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
    if (FindCommand(TCommandId::Undo).Keys.contains(key))
        return !box->isUndoAvailable();
    if (FindCommand(TCommandId::Redo).Keys.contains(key))
        return !box->isRedoAvailable();
    return false;
}
