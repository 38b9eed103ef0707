#pragma once

#include <QByteArray>
#include <QString>

// A text of the menu as the terminal may show it: control codes, which would break a table or
// drive the terminal, become U+FFFD.
QString Printable(const QByteArray &ansi);
