#pragma once

#include <QString>

// A tooltip shows rich text whenever its text looks like markup, and rich text loads the pictures
// and style sheets it names. Texts that come from a menu file, a file name or the clipboard are
// shown through this: exactly as they are, markup characters and all, with their line breaks.
QString PlainTip(const QString &text);

// From the first call on, every widget's own tooltip in the application is shown as plain text
// when it is asked for (hovering, Shift+F1 aside), while toolTip() keeps the text itself, which
// is also what screen readers are given. Later calls do nothing.
void ShowToolTipsAsPlainText();
