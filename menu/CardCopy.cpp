/*
 * Picks a card folder for a file, fits the file's name to what FAT and a menu slot can hold, and
 * copies the bytes there through a temporary file. The `gp:\` paths are Windows-1252 bytes, local
 * names are QStrings, and system calls get native bytes from Native. A folder from
 * DefaultCopyFolder or CardFolderPath goes into FittingTarget; FindExisting then tells whether the
 * name is in use, and FreeShortTarget can supply another. CopyOntoCard does the copy itself with
 * one TCopy object, which owns the descriptors and the temporary name until it is destroyed.
 */
#include "CardCopy.h"

#include "Ansi.h"
#include "FileName.h"
#include "FreeSpace.h"
#include "TempFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray CardPrefix = "gp:\\";
// Distinct from the menu writer's prefix, so that neither takes the other's files for its own.
const QByteArray CopyTempPrefix = ".zir-eruvu-copy-";

// Falls back on UTF-8 when NativeFileName gives no name, so a system call still gets bytes to work
// with.
QByteArray Native(const QString &name)
{
    return NativeFileName(name).value_or(name.toUtf8());
}

QString SystemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Characters that a FAT long name cannot hold, or a slot's path (Windows-1252, "\" between
// folders).
bool IsRefusedInName(char32_t c)
{
    // Above 0xffff a character takes two UTF-16 units; it has to be refused before the cast to
    // char16_t below, which would cut it down to an unrelated character.
    if (c < 0x20 || c == 0x7f || c > 0xffff)
        return true;
    if (std::strchr("\"*/:<>?\\|", int(c)) != nullptr)
        return true;
    return !IsAnsiChar(QChar(char16_t(c)));
}

// FAT drops dots and spaces at the end of a name, so a name ending in them is not kept as given.
QString WithoutTrailingDotsAndSpaces(QString name)
{
    // Repeats because removing one can bare another: "game. ." becomes "game". A name of nothing
    // but dots and spaces comes back empty, which callers have to expect.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

// The name's extension with its dot, when it has one after other characters.
qsizetype ExtensionStart(const QString &name)
{
    // A dot in first place starts no extension, so ".profile" counts as all base. Without an
    // extension the result is the name's length, and mid() from there is empty.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : name.size();
}

// Only letters and digits of ASCII, in capitals, as a short name holds them.
QString ShortPart(const QString &text)
{
    QString part;
    for (QChar c : text) {
        // Other characters are dropped, not replaced: "my game-2" gives "MYGAME2". The result is
        // empty when nothing is left.
        if (c.unicode() < 0x80 && (c.isLetterOrNumber() || c == QLatin1Char('_')))
            part += c.toUpper();
    }
    return part;
}

QSet<QString> LowerCaseNamesIn(const QString &localFolder)
{
    QSet<QString> names;
    // Hidden and system entries occupy their names too, so they are listed as well.
    const QStringList entries =
        QDir(localFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        names.insert(entry.toLower());
    return names;
}

// Whether two open files hold the same bytes.
bool SameContent(int a, int b)
{
    std::unique_ptr<char[]> left(new char[CopyPieceSize]);
    std::unique_ptr<char[]> right(new char[CopyPieceSize]);
    for (;;) {
        // A read error counts as a difference, so two files are called the same only after both
        // were read to their ends.
        const ssize_t got = ::read(a, left.get(), CopyPieceSize);
        if (got < 0)
            return false;
        // A read may return less than was asked, so the second file is read until it has as many
        // bytes as the first gave. If it ends before that, it is shorter.
        ssize_t have = 0;
        while (have < got) {
            const ssize_t more = ::read(b, right.get() + have, got - have);
            if (more <= 0)
                return false;
            have += more;
        }
        // The first file has ended; one more byte is asked of the second to see that it ends there
        // as well.
        if (got == 0)
            return ::read(b, right.get(), 1) == 0;
        if (std::memcmp(left.get(), right.get(), size_t(got)) != 0)
            return false;
    }
}

// Opens a file for reading without waiting: a named pipe or a device would otherwise hold the
// open until something writes to it, and neither is ever a game to copy. The caller tells a
// regular file by fstat; for one, O_NONBLOCK changes nothing.
int OpenForReading(const QString &name)
{
    return ::open(Native(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

bool SameBytes(const QString &one, const QString &other)
{
    const int a = OpenForReading(one);
    const int b = OpenForReading(other);
    struct stat first
    {
    };
    struct stat second
    {
    };
    // The order matters: fstat needs open descriptors, and the sizes are compared before the
    // contents so that files of different length cost no reading. A file that cannot be opened, or
    // is not a regular one, is never the same as another.
    const bool same = a >= 0 && b >= 0 && ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 &&
                      S_ISREG(first.st_mode) && S_ISREG(second.st_mode) &&
                      first.st_size == second.st_size && SameContent(a, b);
    if (a >= 0)
        ::close(a);
    if (b >= 0)
        ::close(b);
    return same;
}

bool WriteAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing sets no error code, so one is supplied here for the caller,
        // which reports errno.
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// The copy of one file, from opening the source to the rename; whatever it created goes again
// unless it completed.
class TCopy
{
public:
    // Folder is the directory of the target itself: the temporary file must lie in the same file
    // system for the final rename to work.
    explicit TCopy(const TCopyJob &job)
        : Job(job), Target(Native(job.Target)), Folder(Native(QFileInfo(job.Target).path()))
    {
    }

    ~TCopy()
    {
        if (Source >= 0)
            ::close(Source);
        if (Temp >= 0)
            ::close(Temp);
        if (!TempName.isEmpty())
            ::unlink(TempName.constData());
    }

    TCopy(const TCopy &) = delete;
    TCopy &operator=(const TCopy &) = delete;

    TCopyOutcome Run(const TCopyProgress &progress)
    {
        Source = OpenForReading(Job.Source);
        struct stat info
        {
        };
        if (Source < 0 || ::fstat(Source, &info) != 0)
            return ReadFailure(SystemText(errno));
        // Opening a directory for reading succeeds, so it is told apart only here, with the
        // system's own words for it.
        if (S_ISDIR(info.st_mode))
            return ReadFailure(SystemText(EISDIR));
        if (!S_ISREG(info.st_mode))
            return ReadFailure(QCoreApplication::translate("TCardCopy", "not a regular file"));
        // Leftovers go before the room is measured, so the space they held counts as free for this
        // copy.
        RemoveLeftovers(Folder, CopyTempPrefix);
        const QString lack = LackOfRoom(info.st_size, FileNameFromNative(Folder));
        if (!lack.isEmpty())
            return {TCopyEnd::Failed, lack};
        if (!CreateTemp())
            return WriteFailure(errno);
        ::posix_fadvise(Source, 0, 0, POSIX_FADV_SEQUENTIAL);
        // Holds an outcome only when the copy ended early, by a failure or a cancel; empty means
        // that the source was read to its end.
        const std::optional<TCopyOutcome> broken = CopyBytes(progress);
        if (broken)
            return *broken;
        return Commit();
    }

private:
    TCopyOutcome ReadFailure(const QString &why) const
    {
        return {TCopyEnd::Failed,
                QCoreApplication::translate("TCardCopy", "Cannot read \"%1\": %2.")
                    .arg(PrintableFileName(Job.Source), why)};
    }

    // Takes the code as an argument because the calls made while building the message may change
    // errno. A full card gets a description with the folder's free space instead of the bare
    // system text.
    TCopyOutcome WriteFailure(int code) const
    {
        const QString why = code == ENOSPC
                                ? FullDescription(SystemText(code), Folder, FreeSpaceIn(Folder))
                                : SystemText(code);
        return {TCopyEnd::Failed,
                QCoreApplication::translate("TCardCopy", "Cannot copy onto the card as \"%1\": %2.")
                    .arg(PrintableFileName(Job.Target), why)};
    }

    bool CreateTemp()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            TempName = NewTempName(Folder, CopyTempPrefix);
            // O_EXCL makes the open fail if the name exists, so another file is never written
            // over; a taken name leads to another attempt.
            Temp = ::open(TempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (Temp >= 0)
                return true;
            // The name was not created here, so it is forgotten at once; otherwise the destructor
            // would delete a file that belongs to someone else.
            TempName.clear();
            if (errno != EEXIST)
                return false;
        }
        errno = EEXIST;
        return false;
    }

    std::optional<TCopyOutcome> CopyBytes(const TCopyProgress &progress)
    {
        std::unique_ptr<char[]> piece(new char[CopyPieceSize]);
        qint64 copied = 0;
        for (;;) {
            const ssize_t got = ::read(Source, piece.get(), CopyPieceSize);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return ReadFailure(SystemText(errno));
            if (got == 0)
                return std::nullopt;
            if (!WriteAll(Temp, piece.get(), got))
                return WriteFailure(errno);
            copied += got;
            // Asked after each piece, the last one included, so a cancel still counts once the
            // whole file is written but not yet renamed. With full reads, a file of 2.5 MiB
            // reports 1048576, 2097152 and 2621440; an empty file reports nothing.
            if (progress && !progress(copied))
                return TCopyOutcome{TCopyEnd::Cancelled, {}};
        }
    }

    TCopyOutcome Commit()
    {
        // The data must reach the card before the rename; otherwise a power cut could leave the
        // final name on an incomplete file.
        if (::fsync(Temp) != 0)
            return WriteFailure(errno);
        const int fd = Temp;
        // Given up before the close, because the descriptor must not be closed a second time by
        // the destructor, even when close reports an error.
        Temp = -1;
        if (::close(fd) != 0)
            return WriteFailure(errno);
        struct stat there
        {
        };
        // rename replaces an existing file without asking, so the refusal has to come first. lstat
        // also sees a link whose target is gone.
        if (!Job.Replace && ::lstat(Target.constData(), &there) == 0)
            return WriteFailure(EEXIST);
        if (::rename(TempName.constData(), Target.constData()) != 0)
            return WriteFailure(errno);
        // From here on the file has its final name, and the destructor has nothing left to delete.
        TempName.clear();
        // Syncs the folder so that the new name is written out too. A failure here is not
        // reported, since the complete file is already in place.
        const int dir = ::open(Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return {TCopyEnd::Copied, {}};
    }

    const TCopyJob Job;
    const QByteArray Target;
    const QByteArray Folder;
    int Source = -1;
    int Temp = -1;
    QByteArray TempName; // while the copy has a name that is not its final one
};

} // namespace

QByteArray TCopyTarget::Path() const
{
    return Folder + ToAnsi(Name);
}

QByteArray DefaultCopyFolder(const TCard &card, TSlotKind kind, const QList<QByteArray> &paths)
{
    QHash<QByteArray, int> counts;       // by the folder in lower case
    QHash<QByteArray, QByteArray> spelt; // the folder as the first path spells it
    QByteArray best;
    for (const QByteArray &path : paths) {
        // Only targets that are present count, so a folder named by broken slots does not attract
        // copies.
        if (card.Resolve(path).State != TTargetState::Present)
            continue;
        const QByteArray folder = path.left(path.lastIndexOf('\\') + 1);
        const QByteArray key = folder.toLower();
        // Keeps the spelling already stored for the key, if there is one, so the first path
        // decides the capitals.
        spelt.insert(key, spelt.value(key, folder));
        // Only a higher count replaces the best, so on a tie the folder that reached the count
        // first stays. With paths in A, B, B, A, B gets to 2 first and wins. While best is empty
        // its count is 0, so the first present target sets it.
        if (++counts[key] > counts.value(best))
            best = key;
    }
    if (!best.isEmpty())
        return spelt.value(best);
    return kind == skMenu ? CardPrefix : CardPrefix + "GPMM\\";
}

QByteArray DefaultCopyFolder(const TCard &card, TSlotKind kind, const TBootMenu &menu)
{
    QList<QByteArray> paths;
    for (int n = 1; n <= SlotCount; ++n) {
        if (menu.Slots[n].Kind == kind)
            paths << menu.Slots[n].Path;
    }
    return DefaultCopyFolder(card, kind, paths);
}

QString LocalCopyFolder(const TCard &card, const QByteArray &folder)
{
    if (!card.IsKnown() || !IsOnCard(folder))
        return {};
    QByteArray inside = folder.mid(CardPrefix.size());
    // Trailing separators are removed so that Resolve is asked for the folder by name: `gp:\GPMM\`
    // becomes GPMM. If nothing is left, the card's root was meant.
    while (inside.endsWith('\\'))
        inside.chop(1);
    if (inside.isEmpty())
        return card.RootFolder();
    const TCardTarget target = card.Resolve(CardPrefix + inside);
    return target.State == TTargetState::Folder ? target.FileName : QString();
}

std::optional<QByteArray> CardFolderPath(const TCard &card, const QString &localFolder)
{
    // Both names are made canonical, so that links are resolved alike and the root's length can be
    // cut from the front of the folder's name. With the root /media/user/CARD, the folder
    // /media/user/CARD/GPMM gives `gp:\GPMM\`, and the root itself gives `gp:\`.
    const QString canonical = QFileInfo(localFolder).canonicalFilePath();
    const QString root = QFileInfo(card.RootFolder()).canonicalFilePath();
    if (!card.IsKnown() || canonical.isEmpty() || !QFileInfo(canonical).isDir() ||
        !card.Holds(canonical))
        return std::nullopt;
    QByteArray path = CardPrefix;
    for (const QString &name : canonical.mid(root.size()).split(u'/', Qt::SkipEmptyParts)) {
        for (char32_t c : name.toUcs4()) {
            // The folder exists under this name already, so unlike a new file's name it cannot be
            // adapted, and the whole path is given up.
            if (IsRefusedInName(c))
                return std::nullopt;
        }
        path += ToAnsi(name) + '\\';
    }
    return path;
}

std::optional<TCopyTarget> FittingTarget(const QByteArray &folder, const QString &sourceName)
{
    QString name;
    bool refused = false;
    // Goes by whole code points, so a character outside the 16-bit range becomes one "_" and not
    // two.
    for (char32_t c : sourceName.toUcs4()) {
        refused = refused || IsRefusedInName(c);
        name += IsRefusedInName(c) ? QStringLiteral("_") : QString::fromUcs4(&c, 1);
    }
    const QString kept = WithoutTrailingDotsAndSpaces(name);
    refused = refused || kept != name;
    name = kept;
    // The slot stores folder and name together, one byte for each character, so the folder's
    // length comes off the limit.
    const qsizetype room = MaxPathLength - folder.size();
    const bool tooLong = name.size() > room;
    if (tooLong) {
        const qsizetype dot = ExtensionStart(name);
        const QString extension = name.mid(dot);
        // The extension is kept and the base gives way: with room for 12, "longgamename.fxe"
        // becomes "longgame.fxe". The cut can bare a dot or space at the end of the base, so those
        // are trimmed again.
        name = WithoutTrailingDotsAndSpaces(name.left(room - extension.size())) + extension;
    }
    // Catches a name that was nothing but dots and spaces, and an extension that is by itself
    // longer than the room.
    if (name.isEmpty() || name.size() > room)
        return std::nullopt;
    TCopyTarget target{folder, name, {}};
    const QString original = PrintableFileName(sourceName);
    // When a name was both changed and shortened, only the changed characters are given as the
    // reason.
    if (refused)
        target.Renamed = QCoreApplication::translate(
                             "TCardCopy", "\"%1\" holds characters that a FAT card or a menu file "
                                          "cannot hold.")
                             .arg(original);
    else if (tooLong)
        target.Renamed = QCoreApplication::translate(
                             "TCardCopy",
                             "With \"%1\" the path would be longer than the %n characters that "
                             "a slot holds.",
                             nullptr, MaxPathLength)
                             .arg(original);
    return target;
}

std::optional<TCopyTarget> FreeShortTarget(const TCopyTarget &target, const QString &localFolder)
{
    const qsizetype dot = ExtensionStart(target.Name);
    QString base = ShortPart(target.Name.left(dot));
    // A name without an ASCII letter, digit or underscore leaves nothing for the base, so a fixed
    // one stands in.
    if (base.isEmpty())
        base = QStringLiteral("FILE");
    const QString extension = ShortPart(target.Name.mid(dot + 1)).left(3);
    const QSet<QString> taken = LowerCaseNamesIn(localFolder);
    for (int n = 1; n < 1000000; ++n) {
        const QString tail = QStringLiteral("~%1").arg(n);
        // The base shrinks as the number grows, to keep the part before the dot within 8
        // characters: MYGAME gives MYGAME~1, then MYGAM~10 from 10 on. At the loop's last number,
        // 999999, one character of the base is left.
        QString name = base.left(qMax(qsizetype(1), 8 - tail.size())) + tail;
        if (!extension.isEmpty())
            name += QLatin1Char('.') + extension;
        // Names do not get shorter as n grows, so once one is too long for the path no later one
        // fits.
        if (target.Folder.size() + name.size() > MaxPathLength)
            return std::nullopt;
        if (!taken.contains(name.toLower()))
            return TCopyTarget{target.Folder, name, target.Renamed};
    }
    return std::nullopt;
}

TExistingFile FindExisting(const QString &source, const QString &localFolder, const QString &name)
{
    const QStringList entries =
        QDir(localFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    QString found;
    for (const QString &entry : entries) {
        // An exact match wins wherever it stands in the list; otherwise the first entry that
        // differs only in case is kept. Sorting by name makes that choice the same each time.
        if (entry == name || (found.isEmpty() && entry.compare(name, Qt::CaseInsensitive) == 0))
            found = entry;
    }
    if (found.isEmpty())
        return {};
    const QString file = QDir(localFolder).filePath(found);
    // A folder of that name, or a file that cannot be read, also comes out as Differs, because
    // SameBytes is true only for two readable regular files.
    return {SameBytes(source, file) ? TExisting::SameBytes : TExisting::Differs, file};
}

QString LackOfRoom(qint64 size, const QString &localFolder)
{
    const std::optional<TFreeSpace> space = FreeSpaceIn(Native(localFolder));
    // When the free space is unknown the copy is allowed to go ahead; a card that fills up then
    // shows as a write failure.
    if (!space || !LacksRoomFor(*space, size))
        return {};
    return QCoreApplication::translate("TCardCopy", "Needs %1, the card has %2 free.")
        .arg(ReadableSize(quint64(size)), ReadableSize(space->Bytes));
}

TCopyOutcome CopyOntoCard(const TCopyJob &job, const TCopyProgress &progress)
{
    // The object is destroyed before the caller gets the outcome, so the temporary file of a
    // failed or cancelled copy has been unlinked by then.
    TCopy copy(job);
    return copy.Run(progress);
}
