#pragma once

#include "BootMenu.h"
#include "Card.h"
#include "SlotKind.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Copying a game onto the card, so that a slot can boot it: an FXE program, a BIN image or a
// menu file that lies elsewhere (a download folder, say) is copied into a folder of the card
// first. The copy never costs the card a file: it is written under a temporary name beside its
// final one, synced, and renamed onto that name only when complete, and a copy that fails or is
// cancelled leaves nothing behind. The source is only ever read.

// Where a copy goes on the card and what it is called there.
struct TCopyTarget
{
    QByteArray Folder; // the folder's gp:\ path in Windows-1252, ending in a backslash
    QString Name;      // the file's name in that folder
    QString Renamed;   // why Name is not the source's own name; empty when it is

    // The slot's path of the copy.
    QByteArray Path() const;
};

// The folder that copies of that kind go to: the one holding most of the targets of that kind
// that paths (a menu's slot paths of that kind) name on the card, or else gp:\GPMM\ for programs
// and images and the card's root for menus.
QByteArray DefaultCopyFolder(const TCard &card, TSlotKind kind, const QList<QByteArray> &paths);
// The same for the paths of the menu's slots of that kind.
QByteArray DefaultCopyFolder(const TCard &card, TSlotKind kind, const TBootMenu &menu);

// The local folder of a gp:\ folder path on the card; empty when it is not a folder there.
QString LocalCopyFolder(const TCard &card, const QByteArray &folder);

// The gp:\ path of a local folder on the card, ending in a backslash; nothing when the folder is
// not on the card or its path has a character that a menu cannot hold.
std::optional<QByteArray> CardFolderPath(const TCard &card, const QString &localFolder);

// The name that a file called sourceName gets in folder: its own where both FAT and a slot's
// path take it, otherwise one made to fit (characters that FAT or a menu refuses become "_", a
// name too long for the path is shortened before its extension), with the reason. Nothing when
// the folder's path leaves no room for a name.
std::optional<TCopyTarget> FittingTarget(const QByteArray &folder, const QString &sourceName);

// A short name, BASE~N.EXT as FAT makes them, that no entry of localFolder has in any case and
// that fits target's folder; the target with that name, or nothing when none is free.
std::optional<TCopyTarget> FreeShortTarget(const TCopyTarget &target, const QString &localFolder);

// What the card holds already under a copy's name.
enum class TExisting
{
    None,      // nothing: the copy takes a new name
    SameBytes, // the same file: it is used as it is, without a copy
    Differs    // something else, to be replaced or kept beside the copy
};

struct TExistingFile
{
    TExisting State = TExisting::None;
    QString FileName; // the local file, spelt as on the card
};

// Compares source with the entry of localFolder called name in any case.
TExistingFile FindExisting(const QString &source, const QString &localFolder, const QString &name);

// Why a file of that size does not fit into the folder's free room ("Needs 120 MiB, the card has
// 40 MiB free."); empty when it fits or when the room cannot be told.
QString LackOfRoom(qint64 size, const QString &localFolder);

struct TCopyJob
{
    QString Source;       // the local file to copy
    QString Target;       // the local file on the card that the copy becomes
    bool Replace = false; // whether an existing Target is replaced; otherwise the copy fails
};

enum class TCopyEnd
{
    Copied,
    Cancelled,
    Failed
};

struct TCopyOutcome
{
    TCopyEnd End = TCopyEnd::Failed;
    QString Error; // a sentence for the user, when failed
};

// Told the bytes copied so far after each piece; returns false to cancel the copy.
using TCopyProgress = std::function<bool(qint64 copied)>;

// Copies a file onto the card; safe to run on any thread. The free room is checked before the
// first byte; the temporary files that killed copies left in the target's folder go first.
TCopyOutcome CopyOntoCard(const TCopyJob &job, const TCopyProgress &progress = {});

// The bytes read and written at a time.
inline constexpr qint64 CopyPieceSize = qint64(1) << 20;
