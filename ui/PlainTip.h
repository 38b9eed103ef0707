#pragma once

#include <QString>

// A tooltip shows rich text whenever its text looks like markup, and rich text loads the pictures
// and style sheets it names. Texts that come from a menu file, a file name or the clipboard are
// shown through this: exactly as they are, markup characters and all, with their line breaks.
QString PlainTip(const QString &text);
