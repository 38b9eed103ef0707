#pragma once

#include "BootMenu.h"

class QMimeData;

// One slot on the clipboard: its JSON as rbmtool writes a slot of a menu, as application/json,
// and for text editors a line that describes it followed by the same JSON, as plain text. So a
// slot copied into a text editor, and copied from there again, pastes back.
QMimeData *SlotMimeData(int n, const TMenuSlot &slot);
void PutSlotOnClipboard(int n, const TMenuSlot &slot);

// The slot that the data carries: the JSON of application/json where present, otherwise the plain
// text from its first line that begins with "{" (the whole text when none does). Data that holds
// no slot, or one that a menu file could not hold unchanged, raises an EMenuFormatError.
TMenuSlot SlotFromMimeData(const QMimeData *data);
TMenuSlot SlotFromClipboard();
bool ClipboardHoldsSlot();
