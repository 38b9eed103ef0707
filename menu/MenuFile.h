#pragma once

#include "BootMenu.h"

#include <QByteArray>
#include <QString>

// The menu file is the boot loader's: exactly 372 bytes at fixed offsets, no header, no checksum.
//   0      SMC flag (1 or 0)
//   1      FXE icons flag, 1 only together with the SMC flag
//   2      background flag, 1 only together with the SMC flag
//   3-11   the kind of slots 1 to 9
//   12-299 nine paths of 32 bytes, zero-filled, cut at 32
//   300-371 nine names of 8 bytes, zero-filled, cut at 8
// A text that fills its field has no terminating zero.
QByteArray EncodeBootMenu(const TBootMenu &menu);

// Writes the encoded menu to fileName, replacing any file of that name without a question.
// The replacement is atomic: the bytes go to a new file in the same folder, which takes the old
// one's place only once it is complete and on the medium, so a failure leaves an existing file
// exactly as it was and no partial file behind. A symbolic link is followed to its target, and
// the target keeps its permissions, owner and group. Only a regular file that may be written is
// replaced: a device, a pipe, a socket, a read-only file (even for the privileged), a file with
// several hard links and a file whose owner or permissions the new file cannot keep are refused
// as they are. On Unix the name must stand for exactly one series of bytes (see FileName.h).
// Raises EInOutError on any failure.
void WriteBootMenu(const TBootMenu &menu, const QString &fileName);
