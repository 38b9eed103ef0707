#pragma once

#include <QByteArray>
#include <QString>

class TCardLookup;

// Where a `gp:\` path of a menu leads on the card.
enum class TTargetState
{
    Present,   // a file
    Missing,   // nothing by that name on the card
    Folder,    // a folder, which the boot loader cannot start
    NotOnCard, // the path does not begin with gp:\, so it never names anything on the card
    NotAFile,  // a pipe, a device or a socket: something, but no file to start
    Unreadable // there, but the card's folder or the file itself refuses to be read
};

struct TCardTarget
{
    TTargetState State = TTargetState::Missing;
    // The local file with its case as on the card, when present or a folder; a name that is not
    // UTF-8 is held as FileNameFromNative holds it, so it leads back to the same file.
    QString FileName;
};

// What a local file is called on the card, or why it cannot be named there.
struct TCardPath
{
    QByteArray Path; // `gp:\...` in Windows-1252, empty when refused
    QString Refusal; // a sentence for the user, empty when accepted

    bool IsAccepted() const { return Refusal.isEmpty(); }
};

// The memory card as a local folder: its root is what `gp:\` stands for. Names on the card are
// matched as FAT matches them, without regard to case, with `\` between folders.
class TCard
{
public:
    TCard() = default; // no card known
    // The folder is taken by the exact bytes of its name (see FileNameFromNative), never by a
    // name that a conversion may have turned into another folder's.
    explicit TCard(const QString &rootFolder);

    bool IsKnown() const { return !Native.isEmpty(); }
    QString RootFolder() const { return Root; }
    QByteArray NativeRootFolder() const { return Native; }

    // path is a slot's path as the menu holds it (Windows-1252). Without a card nothing is found.
    // For many paths of one check, a TCardLookup reads each folder at most once.
    TCardTarget Resolve(const QByteArray &path) const;

    // The `gp:\` path of a local file on the card, spelt with the case the card gives its names.
    // A file outside the card, a path longer than a slot holds or a character that
    // Windows-1252 cannot hold is refused, never cut.
    // For the many files of one drop, TCardLookup::PathOf reads each folder at most once.
    TCardPath PathOf(const QString &localFile) const;

    // Whether an existing file or folder lies on the card, links followed.
    bool Holds(const QString &localFile) const;

    bool operator==(const TCard &) const = default;

private:
    friend class TCardLookup;
    TCardPath PathOf(const QString &localFile, TCardLookup &lookup) const;

    QByteArray Native; // absolute, canonical when the folder exists
    QString Root;      // the same for showing and for Qt's file classes
};

// Whether a slot's path (Windows-1252) names something on the card: it begins with gp:\ in any
// case.
bool IsOnCard(const QByteArray &path);

// Whether the name is that of a folder, taken by its exact bytes: a name that is not UTF-8 is
// not confused with the one that Qt's conversion would make of it.
bool IsFolder(const QString &name);

// Where a target's state is worded.
enum class TTargetWording
{
    Phrase,   // after "is", in reports and tooltips: "missing on the card"
    Sentence, // on its own: "Missing on the card."
    Column,   // a table's narrow column: "missing"
    Keyword   // a name for programs, as in JSON: "missing"
};

// The one wording of a target's state, for the window and for rbmtool alike.
QString DescribeTargetState(TTargetState state, TTargetWording wording = TTargetWording::Phrase);
