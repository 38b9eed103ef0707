#pragma once

#include <QByteArray>
#include <QStringList>

// What the bytes of a menu file hold beyond the menu they decode to: text after the zero that
// ends a path or a name, and the icons or background byte set while the SMC byte is not. The
// boot loader never reads them, and a save from the window writes zeros there; an edit by
// rbmtool keeps them. "check" tells them, one phrase each, for example
// "slot 3, upper left: bytes after the end of the path, from offset 83".
// image must be a menu file's 372 bytes that decode.
QStringList DescribeHiddenBytes(const QByteArray &image);
