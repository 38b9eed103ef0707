#pragma once

#include <QByteArray>
#include <QString>

// Where a `gp:\` path of a menu leads on the card.
enum class TTargetState
{
    Present,  // a file
    Missing,  // nothing by that name on the card
    Folder,   // a folder, which the boot loader cannot start
    NotOnCard // the path does not begin with gp:\, so it never names anything on the card
};

struct TCardTarget
{
    TTargetState State = TTargetState::Missing;
    QString FileName; // the local file with its case as on the card, when present or a folder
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
    explicit TCard(const QString &rootFolder);

    bool IsKnown() const { return !Root.isEmpty(); }
    QString RootFolder() const { return Root; }

    // path is a slot's path as the menu holds it (Windows-1252). Without a card nothing is found.
    TCardTarget Resolve(const QByteArray &path) const;

    // The `gp:\` path of a local file on the card, spelt with the case the card gives its names.
    // A file outside the card, a path longer than a slot holds or a character that
    // Windows-1252 cannot hold is refused, never cut.
    TCardPath PathOf(const QString &localFile) const;

    bool operator==(const TCard &) const = default;

private:
    QString Root; // absolute, canonical when the folder exists
};

// The words for a state in tooltips and reports: "missing on the card", "a folder", ...
QString DescribeTargetState(TTargetState state);
