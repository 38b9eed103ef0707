#pragma once

#include "BootMenu.h"
#include "FixtureFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class EInOutError;

// Exit codes of a forked child that are not an error code of the system.
namespace ChildExit {
constexpr int Saved = 0;          // WriteBootMenu returned normally
constexpr int WrongMessage = 240; // EInOutError whose message or file name is not the file's
constexpr int OtherException = 241;
constexpr int SetupFailed = 242;  // the child could not drop privileges or set a limit
constexpr int FolderClosed = 243; // the folder is not writable for the child, so a refusal
                                  // would prove nothing about the file itself
} // namespace ChildExit

// Everything in the folder, hidden files included, sorted by name; a leftover temporary file of
// the writer shows up here.
QStringList EntriesOf(const QString &folder);

QByteArray ReadFile(const QString &fileName);

// Makes each entry under root with the folders it lies in: a name ending in '/' as a folder, any
// other as a small file.
bool MakeTree(const QString &root, const QStringList &entries);

// The permission bits of the file itself, or -1 when it cannot be examined.
int PermissionsOf(const QString &fileName);
bool IsSymLink(const QString &fileName);

// For a child: from here on the process is the unprivileged user "nobody".
bool BecomeNobody();

// Runs body in a forked child, which ends with _exit(body()), and returns the child's exit code,
// or -1 when it ended otherwise (a signal, a failed fork).
int RunInChild(const std::function<int()> &body);

// For a child: saves and turns the outcome into an exit code, the system's error code when
// WriteBootMenu raised an EInOutError that names the file (see ChildExit otherwise).
int SaveForExitCode(const TBootMenu &menu, const QString &fileName);

// Saves and returns the error raised, or nothing when the save succeeded.
std::optional<EInOutError> SaveFailure(const TBootMenu &menu, const QString &fileName);

// Whether the error carries the file name and the system's description of its code.
bool NamesFileAndCause(const EInOutError &error, const QString &fileName);
