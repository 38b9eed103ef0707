#pragma once

#include <QByteArray>
#include <QString>

// The menu file holds single-byte texts in Windows-1252, the Western ANSI code page, while the
// window's edit boxes hold Unicode. Qt offers Windows-1252 only when built with ICU, so the
// conversion is ours: Latin-1, except for the 0x80-0x9F range where Windows-1252 places the
// euro sign, typographic quotes and a few letters.

// Whether Windows-1252 can hold the character (the five unassigned codes of 0x80-0x9F and
// everything beyond Latin-1 cannot).
bool IsAnsiChar(QChar c);

// Whether every character of the text can be held.
bool IsAnsiText(const QString &text);

// One byte per character. A character that cannot be held becomes '?'; the window never lets
// one through.
QByteArray ToAnsi(const QString &text);

QString FromAnsi(const QByteArray &bytes);
