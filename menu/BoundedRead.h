#pragma once

#include "MenuFormatError.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Reading what may be larger than anything the program takes: a menu file or a menu
// description. Reading stops one byte beyond the limit, so that a device without end cannot fill
// the memory, and that byte tells the caller that there was more.

struct TBoundedContent
{
    QByteArray Bytes; // at most limit + 1 bytes
    qint64 Size = 0;  // the size the file system gives for the file
};

// Reads a regular file. It is opened without waiting, so that a named pipe without a writer
// cannot keep the program waiting for ever: a folder raises EInOutError (EISDIR), anything else
// that is not a regular file raises EMenuFormatError "not a regular file" for what the file was
// taken for. A file that cannot be opened or read raises EInOutError with the system's reason.
TBoundedContent ReadRegularFile(const QString &fileName, qint64 limit, TMenuSource source);

// Up to limit + 1 bytes of an open device such as standard input; name is how messages call it.
// A failed read raises std::runtime_error.
QByteArray ReadAtMost(QIODevice &device, const QString &name, qint64 limit);
