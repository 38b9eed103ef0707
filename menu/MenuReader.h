#pragma once

#include "BootMenu.h"

#include <QByteArray>
#include <QString>

// The inverse of EncodeBootMenu for the bytes of a menu file. It accepts exactly 372 bytes whose
// three option bytes are 0 or 1 and whose nine kind bytes are known kinds; a text ends at its
// first zero byte or fills its field, and whatever follows that zero is not part of it. Any other
// image raises EMenuFormatError, naming fileName, the offset and what is wrong there. The menu
// returned has slot 1 selected.
TBootMenu DecodeBootMenu(const QByteArray &image, const QString &fileName);

// Reads and decodes the menu file. Raises EInOutError when the file cannot be read and
// EMenuFormatError when it is not a menu file; nothing is returned then, so a caller's document
// stays as it was. When image is given, it receives the 372 bytes the menu was decoded from, read
// in the same pass, so that they are exactly the bytes of the menu returned.
TBootMenu ReadBootMenu(const QString &fileName, QByteArray *image = nullptr);
