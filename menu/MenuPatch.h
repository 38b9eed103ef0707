#pragma once

#include "BootMenu.h"

#include <QByteArray>

// An edit of a menu file read from elsewhere changes only what it was asked to change. A file may
// carry bytes that the menu it decodes to does not hold: text after a terminating zero, or the
// icons and background bytes set while the SMC byte is not. Encoding the edited menu anew would
// drop them in every slot; patching keeps them.
//
// Returns image (the 372 bytes that before was decoded from) with only the fields in which after
// differs from before written anew, as EncodeBootMenu writes them: an option byte, a kind byte,
// a whole path or name field. One exception follows the file's rule that the icons and background
// bytes count only beside the SMC byte: when the SMC option is turned off, those two bytes are
// written as 0 with it, as every save writes them.
QByteArray PatchBootMenuImage(const QByteArray &image, const TBootMenu &before,
                              const TBootMenu &after);
