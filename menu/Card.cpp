#include "Card.h"

#include "Ansi.h"
#include "SlotKind.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <optional>

namespace {

const QString CardPrefix = QStringLiteral("gp:\\");

// The entry of folder that FAT would take for name: the one spelt exactly so, or else the first
// (by name) that differs only in case. A folder that is not FAT may hold several of those.
std::optional<QString> EntryFor(const QString &folder, const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt; // never step out of the card, and never name a folder by itself
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.contains(name))
        return name;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

QString Join(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Whether the canonical path lies in the card's folder (the folder itself included).
bool IsWithin(const QString &canonical, const QString &root)
{
    if (canonical == root)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return canonical.startsWith(prefix);
}

// Follows names from the card's root as FAT does. Gives the local path with every name spelt as
// on the card, or nothing when one of them does not exist or a name before the last is no folder.
std::optional<QString> Walk(const QString &root, const QStringList &names)
{
    QString current = root;
    for (int i = 0; i < names.size(); ++i) {
        if (i > 0 && !QFileInfo(current).isDir())
            return std::nullopt;
        const std::optional<QString> entry = EntryFor(current, names[i]);
        if (!entry)
            return std::nullopt;
        current = Join(current, *entry);
    }
    // A link may lead anywhere; only what really lies on the card counts as being there.
    const QString canonical = QFileInfo(current).canonicalFilePath();
    if (canonical.isEmpty() || !IsWithin(canonical, root))
        return std::nullopt;
    return current;
}

TCardPath Refuse(const QString &reason)
{
    return TCardPath{{}, reason};
}

} // namespace

TCard::TCard(const QString &rootFolder)
{
    const QFileInfo info(rootFolder);
    const QString canonical = info.canonicalFilePath();
    Root = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

TCardTarget TCard::Resolve(const QByteArray &path) const
{
    const QString text = FromAnsi(path);
    if (!text.startsWith(CardPrefix, Qt::CaseInsensitive))
        return {TTargetState::NotOnCard, {}};
    if (!IsKnown())
        return {TTargetState::Missing, {}}; // and never the working folder
    QStringList names = text.mid(CardPrefix.size()).split(QLatin1Char('\\'));
    // "gp:\" and "gp:\gpmm\" name folders: the last name is the one before the final separator.
    const bool endsWithSeparator = names.last().isEmpty();
    if (endsWithSeparator)
        names.removeLast();
    const std::optional<QString> found = Walk(Root, names);
    if (!found)
        return {TTargetState::Missing, {}};
    const QFileInfo info(*found);
    if (info.isDir())
        return {TTargetState::Folder, *found};
    if (endsWithSeparator || !info.isFile())
        return {TTargetState::Missing, {}};
    return {TTargetState::Present, *found};
}

TCardPath TCard::PathOf(const QString &localFile) const
{
    if (!IsKnown())
        return Refuse(QStringLiteral("No folder stands for the card."));
    const QFileInfo info(localFile);
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        return Refuse(QStringLiteral("\"%1\" does not exist.").arg(localFile));
    if (!IsWithin(canonical, Root))
        return Refuse(QStringLiteral("\"%1\" is not on the card in \"%2\".").arg(localFile, Root));
    if (QFileInfo(canonical).isDir())
        return Refuse(QStringLiteral("\"%1\" is a folder; a slot boots a file.").arg(localFile));
    const QString relative = canonical.mid(Root.size() + (Root.endsWith(QLatin1Char('/')) ? 0 : 1));
    const QStringList names = relative.split(QLatin1Char('/'));
    for (const QString &name : names) {
        if (name.contains(QLatin1Char('\\')))
            return Refuse(QStringLiteral("The name \"%1\" holds a backslash, which separates "
                                         "folders on the card.")
                              .arg(name));
    }
    // The dialog gives the names as typed or as listed; the slot takes them as the card spells
    // them.
    const std::optional<QString> found = Walk(Root, names);
    const QStringList spelt =
        found ? found->mid(Root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts) : names;
    const QString path = CardPrefix + spelt.join(QLatin1Char('\\'));
    for (char32_t c : path.toUcs4()) {
        if (c > 0xFFFF || !IsAnsiChar(QChar(char16_t(c))))
            return Refuse(QStringLiteral("The path %1 holds the character \"%2\" (U+%3), which "
                                         "a menu file cannot hold.")
                              .arg(path, QString::fromUcs4(&c, 1),
                                   QString::number(uint(c), 16)
                                       .toUpper()
                                       .rightJustified(4, QLatin1Char('0'))));
    }
    if (path.size() > MaxPathLength)
        return Refuse(QStringLiteral("The path %1 has %2 characters; a slot holds at most %3.")
                          .arg(path)
                          .arg(path.size())
                          .arg(MaxPathLength));
    return TCardPath{ToAnsi(path), {}};
}

QString DescribeTargetState(TTargetState state)
{
    switch (state) {
    case TTargetState::Present:
        return QStringLiteral("present on the card");
    case TTargetState::Missing:
        return QStringLiteral("missing on the card");
    case TTargetState::Folder:
        return QStringLiteral("a folder, not a file");
    case TTargetState::NotOnCard:
        return QStringLiteral("not on the card: it does not begin with gp:\\");
    }
    return {};
}
