#include "Card.h"

#include "Ansi.h"
#include "CardLookup.h"
#include "FileName.h"
#include "SlotKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <climits>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString CardPrefix = QStringLiteral("gp:\\");

// The bytes of a name as given. A name that FileNameFromNative did not make (one holding U+FFFD
// from a real file's name, say) is taken as UTF-8, as the system spells it.
QByteArray BytesOf(const QString &name)
{
    const std::optional<QByteArray> native = NativeFileName(name);
    return native ? *native : name.toUtf8();
}

// The canonical name of an existing file, or nothing.
std::optional<QByteArray> Canonical(const QByteArray &name)
{
    char resolved[PATH_MAX];
    if (name.isEmpty() || !realpath(name.constData(), resolved))
        return std::nullopt;
    return QByteArray(resolved);
}

// Leaves `.`, `..` and links as they are: "card" in /home becomes "/home/card". When the working
// folder cannot be told, the name comes back still relative.
QByteArray Absolute(const QByteArray &name)
{
    if (name.startsWith('/'))
        return name;
    char current[PATH_MAX];
    if (!getcwd(current, sizeof current))
        return name;
    return QByteArray(current) + '/' + name;
}

// Whether the canonical path lies in the card's folder (the folder itself included).
bool IsWithin(const QByteArray &canonical, const QByteArray &root)
{
    if (canonical == root)
        return true;
    // Without the closing slash, /mnt/card2/a would count as lying in /mnt/card. A root of "/"
    // already ends with one.
    const QByteArray prefix = root.endsWith('/') ? root : root + '/';
    return canonical.startsWith(prefix);
}

// "." stands for the card's root and is left out of the joined name.
QByteArray Join(const QByteArray &folder, const QByteArray &name)
{
    return folder == "." ? name : folder + '/' + name;
}

TCardPath Refuse(const QString &reason)
{
    return TCardPath{{}, reason};
}

} // namespace

TCard::TCard(const QString &rootFolder)
{
    const QByteArray given = BytesOf(rootFolder);
    if (given.isEmpty())
        return;
    const std::optional<QByteArray> canonical = Canonical(given);
    // A folder that does not exist still makes the card known; its name is then only tidied as
    // text, with no links followed.
    Native = canonical ? *canonical : BytesOf(QDir::cleanPath(FileNameFromNative(Absolute(given))));
    Root = FileNameFromNative(Native);
}

TCardTarget TCard::Resolve(const QByteArray &path) const
{
    TCardLookup lookup(*this);
    return lookup.Resolve(path);
}

TCardPath TCard::PathOf(const QString &localFile) const
{
    TCardLookup lookup(*this);
    return lookup.PathOf(localFile);
}

TCardPath TCard::PathOf(const QString &localFile, TCardLookup &lookup) const
{
    // Has to come before IsWithin: an empty root would give the prefix "/", and every absolute
    // path would seem to lie on the card.
    if (!IsKnown())
        return Refuse(QCoreApplication::translate("TCard", "No folder stands for the card."));
    const std::optional<QByteArray> canonical = Canonical(BytesOf(localFile));
    if (!canonical)
        return Refuse(QCoreApplication::translate("TCard", "\"%1\" does not exist.")
                          .arg(PrintableFileName(localFile)));
    if (!IsWithin(*canonical, Native))
        return Refuse(QCoreApplication::translate("TCard", "\"%1\" is not on the card in \"%2\".")
                          .arg(PrintableFileName(localFile), PrintableFileName(Root)));
    struct stat status;
    // The card's own folder passes IsWithin and is turned away here, along with the folders below
    // it.
    if (stat(canonical->constData(), &status) == 0 && S_ISDIR(status.st_mode))
        return Refuse(
            QCoreApplication::translate("TCard", "\"%1\" is a folder; a slot boots a file.")
                .arg(PrintableFileName(localFile)));
    // For the root /mnt/card (9 characters), /mnt/card/apps/a.dol is cut at 10, leaving
    // apps/a.dol. The root "/" brings its own slash, so nothing is added.
    const QByteArray relative = canonical->mid(Native.size() + (Native.endsWith('/') ? 0 : 1));
    // The dialog gives the names as typed or as listed; the slot takes them as the card spells
    // them.
    QStringList spelt;
    // Grows by one spelt name per round: "apps" is looked up in ".", then "a.dol" in "apps", which
    // gives gp:\apps\a.dol.
    QByteArray folder = ".";
    for (const QByteArray &bytes : relative.split('/')) {
        const QString name = FileNameFromNative(bytes);
        // Checked name by name, because once the names are joined a backslash within one looks
        // like a separator.
        if (name.contains(QLatin1Char('\\')))
            return Refuse(QCoreApplication::translate("TCard",
                                                      "The name \"%1\" holds a backslash, which "
                                                      "separates folders on the card.")
                              .arg(PrintableFileName(name)));
        const QByteArray entry = lookup.SpellingOf(folder, bytes);
        spelt << FileNameFromNative(entry);
        folder = Join(folder, entry);
    }
    const QString path = CardPrefix + spelt.join(QLatin1Char('\\'));
    for (char32_t c : path.toUcs4()) {
        // The range test comes first because the cast keeps only 16 bits: U+10041 would turn into
        // U+0041, the letter A, and pass.
        if (c > 0xFFFF || !IsAnsiChar(QChar(char16_t(c))))
            return Refuse(
                QCoreApplication::translate("TCard", "The path %1 holds the character \"%2\" "
                                                     "(U+%3), which a menu file cannot hold.")
                    .arg(PrintableFileName(path), PrintableFileName(QString::fromUcs4(&c, 1)),
                         QString::number(uint(c), 16)
                             .toUpper()
                             .rightJustified(4, QLatin1Char('0'))));
    }
    if (path.size() > MaxPathLength)
        return Refuse(QCoreApplication::translate(
                          "TCard", "The path %1 has %n characters; a slot holds at most %2.",
                          nullptr, int(path.size()))
                          .arg(path, QString::number(MaxPathLength)));
    return TCardPath{ToAnsi(path), {}};
}

bool TCard::Holds(const QString &localFile) const
{
    const std::optional<QByteArray> canonical = Canonical(BytesOf(localFile));
    // IsKnown guards IsWithin against an empty root, as in PathOf. The card's own folder counts as
    // held.
    return IsKnown() && canonical && IsWithin(*canonical, Native);
}

bool IsFolder(const QString &name)
{
    struct stat status;
    const QByteArray bytes = BytesOf(name);
    // stat follows links, so a link to a folder counts as one; a name that cannot be looked up
    // does not.
    return !bytes.isEmpty() && stat(bytes.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

namespace {

QString Phrase(TTargetState state)
{
    switch (state) {
    case TTargetState::Present:
        return QCoreApplication::translate("TCard", "present on the card");
    case TTargetState::Missing:
        return QCoreApplication::translate("TCard", "missing on the card");
    case TTargetState::Folder:
        return QCoreApplication::translate("TCard", "a folder on the card, not a file");
    case TTargetState::NotOnCard:
        return QCoreApplication::translate("TCard",
                                           "not on the card: it does not begin with gp:\\");
    case TTargetState::NotAFile:
        return QCoreApplication::translate(
            "TCard", "not a regular file on the card but a pipe, a device or a socket");
    case TTargetState::Unreadable:
        return QCoreApplication::translate("TCard", "on the card but cannot be read");
    }
    return {};
}

// Not translated, unlike Phrase. The two wordings differ only for NotOnCard and NotAFile, where
// the column has "no file" and programs get "notAFile".
QString Keyword(TTargetState state, TTargetWording wording)
{
    switch (state) {
    case TTargetState::Present:
        return QStringLiteral("present");
    case TTargetState::Missing:
        return QStringLiteral("missing");
    case TTargetState::Folder:
        return QStringLiteral("folder");
    case TTargetState::NotOnCard:
        return wording == TTargetWording::Column ? QStringLiteral("not gp:\\")
                                                 : QStringLiteral("notOnCard");
    case TTargetState::NotAFile:
        return wording == TTargetWording::Column ? QStringLiteral("no file")
                                                 : QStringLiteral("notAFile");
    case TTargetState::Unreadable:
        return QStringLiteral("unreadable");
    }
    return {};
}

} // namespace

QString DescribeTargetState(TTargetState state, TTargetWording wording)
{
    switch (wording) {
    case TTargetWording::Phrase:
        return Phrase(state);
    case TTargetWording::Sentence: {
        const QString phrase = Phrase(state);
        // "missing on the card" becomes "Missing on the card."; a translated phrase is treated in
        // the same way.
        return phrase.left(1).toUpper() + phrase.mid(1) + u'.';
    }
    case TTargetWording::Column:
    case TTargetWording::Keyword:
        return Keyword(state, wording);
    }
    return {};
}

bool IsOnCard(const QByteArray &path)
{
    // "GP:\a" and a bare "gp:\" pass, while "gp:/a" does not.
    return path.size() >= 4 && qstrnicmp(path.constData(), "gp:\\", 4) == 0;
}
