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
// the target keeps its permissions, owner, group, extended attributes (its access control list
// among them) and settable file flags; on a file system that keeps none of those (FAT) it keeps
// what the file system can hold. A link is not followed where another user could have planted
// it (a sticky folder that everyone may write to, a link neither of the saving user nor of the
// folder's owner), nor when it leads to no file. Only a regular file that may be written is
// replaced: a device, a pipe, a socket, a read-only file (even for the privileged), a file with
// several hard links and a file whose owner, permissions or attributes the new file cannot keep
// are refused as they are, as is any file in an append-only folder. Signals that would end the
// process wait, in every thread, while the new file has a temporary name. On Unix the name must
// stand for exactly one series of bytes (see FileName.h). A folder whose file system has no room
// for the new file gets none (the old file's room is freed only after the replacement): the
// message then says that the card (FAT) or the disk is full and how much is free, and so it does
// when a write fails for want of room. Raises EInOutError on any failure; when even the temporary
// file could not be removed, the message names it.
void WriteBootMenu(const TBootMenu &menu, const QString &fileName);

// Writes the 372 bytes of a menu file as they are, in the same way as WriteBootMenu: for an edit
// that keeps every byte it did not change (see PatchBootMenuImage). An image of any other size
// is refused before anything is written.
void WriteMenuImage(const QByteArray &image, const QString &fileName);

// Writes another small file of the program's (its settings, say) whole, by the rules of a menu
// save above: the same links followed, the same targets refused, the same owner, permissions and
// attributes kept, nothing partial left. Its temporary names start with tempPrefix, which no other
// kind of file may share; leftovers of that prefix that ended processes left go, whatever their
// size. Raises EInOutError on any failure.
void WriteSmallFile(const QByteArray &content, const QString &fileName,
                    const QByteArray &tempPrefix);
