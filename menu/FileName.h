#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// File names as the system holds them. On Unix a name is any string of bytes without a zero;
// most are UTF-8, but not all (a card written by another system, a name made by a script).
// Qt's own conversion turns the bytes that are not UTF-8 into U+FFFD, after which the name
// leads to another file or to none. These conversions keep every name exactly: a byte that is
// not part of valid UTF-8 becomes the lone surrogate U+DC00 + byte and back again.

// The name as text; never fails.
QString FileNameFromNative(const QByteArray &bytes);

// The bytes of a name, or nothing when the text cannot be the name of exactly one file: it holds
// a zero character, U+FFFD (which stands in for bytes that some conversion has already lost), or
// a lone surrogate that FileNameFromNative would not give back.
std::optional<QByteArray> NativeFileName(const QString &name);

enum class TFileAccess;

// The bytes of a name for the system's calls; raises EInOutError naming the file and the reason
// when NativeFileName refuses it.
QByteArray NativeFileNameFor(const QString &name, TFileAccess access);

// Why NativeFileName refused the name, for a message.
QString UnusableNameReason(const QString &name);

// The name as a terminal or a message box may show it: control characters and the bytes that
// are not UTF-8 appear as escapes such as \x1b and \xff, so they can neither drive a terminal
// nor hide among the other characters.
QString PrintableFileName(const QString &name);
