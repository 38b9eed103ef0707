/*
 * Brings a game file onto the card and sets a slot of the menu file to boot it. Run checks the
 * options and operands, reads the card and the menu, and collects what it learns in one TAddition
 * that the later steps read and refine. Three ways lead on: the file lies on the card already, a
 * file with the same bytes is found there, or CopyAndFill makes a new copy. When all goes well
 * each ends in FillSlot, so the menu is edited after the card holds the file. Helpers that return
 * an optional exit code mean by an empty one that the work goes on.
 */
#include "RbmCommands.h"

#include "Ansi.h"
#include "CardCopy.h"
#include "FileName.h"
#include "FreeSpace.h"
#include "InPlaceEdit.h"
#include "MenuReader.h"
#include "ProgressLine.h"
#include "SlotText.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// These names must match the option list in AddCommand, where they are written out again; the
// parser is asked by these constants.
const QString CardOption = QStringLiteral("card");
const QString ToOption = QStringLiteral("to");
const QString ReplaceOption = QStringLiteral("replace");
const QString KeepBothOption = QStringLiteral("keep-both");
const QByteArray CardPrefix = "gp:\\";

// What the command has found out before anything on the card changes.
struct TAddition
{
    int Slot = 0;
    TSlotKind Kind = skNothing;
    QString Source;      // the game file as given
    qint64 Size = 0;     // its bytes, for the free room and the progress
    QString LocalFolder; // the target folder on the card, empty while it is still to be made
    QString CardRoot;
    TCopyTarget Target;
    TExistingFile Existing; // what the card holds under the target's name
    QString Other;          // with --keep-both: the path of the file that the copy stays beside
};

QString Shown(const QByteArray &ansi)
{
    return PrintableFileName(FromAnsi(ansi));
}

QString ShownFileName(const QString &file)
{
    return PrintableFileName(QFileInfo(file).fileName());
}

// Why the game file cannot be copied, before anything is made on the card: it must be a regular
// file that opens for reading. The open does not wait on a named pipe.
std::optional<QString> SourceFault(const QString &file, qint64 &size)
{
    const std::optional<QByteArray> native = NativeFileName(file);
    if (!native)
        return UnusableNameReason(file);
    const int fd = ::open(native->constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info
    {
    };
    // A failed open skips fstat, and errno is taken here because the close below may overwrite it.
    // When code is 0, info has been filled in.
    const int code = fd < 0 || ::fstat(fd, &info) != 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    if (code != 0)
        return QString::fromLocal8Bit(std::strerror(code));
    // A directory opens for reading without an error, so it is turned away here, in the system's
    // own words.
    if (S_ISDIR(info.st_mode))
        return QString::fromLocal8Bit(std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("not a regular file");
    size = info.st_size;
    return std::nullopt;
}

// The folder that --to names, as a slot's path begins: gp:\ first, one backslash last.
std::optional<QByteArray> FolderOption(const QString &to)
{
    QByteArray folder = ToAnsi(to);
    if (!IsAnsiText(to) || !IsOnCard(folder))
        return std::nullopt;
    while (folder.endsWith('\\'))
        folder.chop(1);
    return folder + '\\';
}

// Sets the slot in the menu file, once the card holds what it boots, and tells what was done;
// returns the exit code.
int FillSlot(TRbmContext &context, const QString &menuFile, const TAddition &add,
             const QByteArray &path, const QString &done)
{
    // SelectSlot must come before ChangeSlot, which is given no slot number. The slot's name is
    // made from the source file and not from the copy, so a name changed to fit the card does not
    // alter it.
    const int code = EditInPlace(context, AddCommand(), menuFile, [&](TBootMenu &menu) {
        menu.SelectSlot(add.Slot);
        menu.ChangeSlot(add.Kind, path, ToAnsi(SuggestSlotName(add.Source)));
    });
    // The caller hands in an unfinished sentence that is closed here, once the menu is written:
    // for slot 3 it may read "gp:\A.FXE is already on the card with the same bytes; slot 3 boots
    // it."
    if (code == RbmExit::Ok)
        context.Print(done + QStringLiteral("; slot %1 boots it.\n").arg(add.Slot));
    return code;
}

// The file lies on the card already: the slot takes its path, as `set` would be given it.
int AddFileOnCard(TRbmContext &context, const QString &menuFile, const TCard &card,
                  const TAddition &add)
{
    // No copy is planned on this way, so --to, --replace and --keep-both have no effect here.
    const TCardPath path = card.PathOf(add.Source);
    if (!path.IsAccepted()) {
        context.Error(QStringLiteral("add: %1 Nothing was changed.").arg(path.Refusal));
        return RbmExit::BadInput;
    }
    return FillSlot(
        context, menuFile, add, path.Path,
        QStringLiteral("%1 is on the card as %2").arg(ShownFileName(add.Source), Shown(path.Path)));
}

// A file of the target's name that holds other bytes is kept unless the user chose, naming the
// two choices.
std::optional<int> ResolveConflict(TRbmContext &context, const QCommandLineParser &parser,
                                   TAddition &add)
{
    // A file with the same bytes passes here too, even with --keep-both: Run then uses it and
    // makes no second copy.
    if (add.Existing.State != TExisting::Differs || parser.isSet(ReplaceOption))
        return std::nullopt;
    // Looked up even without --keep-both, because the refusal below offers the name.
    const std::optional<TCopyTarget> beside = FreeShortTarget(add.Target, add.LocalFolder);
    if (parser.isSet(KeepBothOption) && beside) {
        // Taken before Target is overwritten, as the final message names the file that was there
        // first.
        add.Other = Shown(add.Target.Path());
        add.Target = *beside;
        // The short name is free, so the findings about the old name are dropped; left at Differs,
        // they would make CopyAndFill replace the old file.
        add.Existing = {};
        return std::nullopt;
    }
    if (parser.isSet(KeepBothOption)) {
        context.Error(QStringLiteral("add: %1 holds no free short name beside %2; nothing was "
                                     "changed.")
                          .arg(Shown(add.Target.Folder), Shown(add.Target.Path())));
        return RbmExit::BadInput;
    }
    // Fills %2 straight after "beside it": with TETRIS~1.FXE free the message ends in "beside it
    // as TETRIS~1.FXE.", with no name free in "beside it."
    const QString as =
        beside ? QStringLiteral(" as ") + PrintableFileName(beside->Name) : QString();
    context.Error(QStringLiteral("add: %1 is already on the card with other bytes; nothing was "
                                 "changed. Give --replace to replace it, or --keep-both to copy "
                                 "beside it%2.")
                      .arg(Shown(add.Target.Path()), as));
    return RbmExit::BadInput;
}

// Makes the default folder, one level under the card's root; false after saying why.
bool MakeFolder(TRbmContext &context, TAddition &add)
{
    const QString name = FromAnsi(add.Target.Folder.mid(CardPrefix.size()).chopped(1));
    const QString local = add.CardRoot + u'/' + name;
    const std::optional<QByteArray> native = NativeFileName(local);
    // mkdir makes one level and fails when the name exists already. LocalFolder is set only once
    // the folder is there.
    if (native && ::mkdir(native->constData(), 0777) == 0) {
        add.LocalFolder = local;
        return true;
    }
    // errno must be read before another call can change it; a name with no native form did not
    // reach mkdir and is reported as EINVAL.
    const int code = native ? errno : EINVAL;
    context.Error(QStringLiteral("add: Cannot make the folder %1 on the card: %2; nothing was "
                                 "copied.")
                      .arg(Shown(add.Target.Folder), QString::fromLocal8Bit(std::strerror(code))));
    return false;
}

// Copies the game onto the card and sets the slot; returns the exit code.
int CopyAndFill(TRbmContext &context, const QString &menuFile, TAddition &add)
{
    // Noted before MakeFolder fills LocalFolder in, since the clean-up after a failed copy and the
    // final message both depend on it.
    const bool newFolder = add.LocalFolder.isEmpty();
    if (newFolder && !MakeFolder(context, add))
        return RbmExit::BadInput;
    const bool replace = add.Existing.State == TExisting::Differs;
    const QString target =
        replace ? add.Existing.FileName : add.LocalFolder + u'/' + add.Target.Name;
    TProgressLine progress(context.ErrorTerminal(), add.Size);
    const TCopyOutcome outcome = CopyOntoCard(
        {add.Source, target, replace}, [&progress](qint64 copied) { return progress(copied); });
    progress.Finish();
    if (outcome.End != TCopyEnd::Copied) {
        // An empty folder made for this copy goes again, so a failure changes nothing.
        if (newFolder)
            ::rmdir(NativeFileName(add.LocalFolder).value_or(QByteArray()).constData());
        context.Error(QStringLiteral("add: ") + outcome.Error +
                      QStringLiteral(" Nothing was "
                                     "changed."));
        return RbmExit::BadInput;
    }
    // Taken from the file really written, so that the slot's path also fits when an existing file
    // was replaced.
    const QByteArray path = add.Target.Folder + ToAnsi(QFileInfo(target).fileName());
    const QString size = ReadableSize(quint64(add.Size));
    // The reason for a changed name comes first, on a line of its own.
    QString done = add.Target.Renamed.isEmpty()
                       ? QString()
                       : add.Target.Renamed + QStringLiteral(" Its name on the card is %1.\n")
                                                  .arg(PrintableFileName(add.Target.Name));
    // The parts make one sentence for FillSlot to close, such as "Copied a.fxe (its size) to
    // gp:\GPMM\a.fxe, in the new folder gp:\GPMM\" and then "; slot 2 boots it."
    done += replace ? QStringLiteral("Replaced %1 by %2 (%3)")
                          .arg(Shown(path), ShownFileName(add.Source), size)
                    : QStringLiteral("Copied %1 (%2) to %3")
                          .arg(ShownFileName(add.Source), size, Shown(path));
    if (!add.Other.isEmpty())
        done += QStringLiteral(" beside the other ") + add.Other;
    if (newFolder)
        done += QStringLiteral(", in the new folder ") + Shown(add.Target.Folder);
    const int code = FillSlot(context, menuFile, add, path, done);
    if (code != RbmExit::Ok)
        context.Error(QStringLiteral("add: The copy %1 stays on the card; the menu was not "
                                     "changed.")
                          .arg(Shown(path)));
    return code;
}

// Where the copy goes and what it meets there; the exit code when it cannot go anywhere.
std::optional<int> PlanTarget(TRbmContext &context, const QCommandLineParser &parser,
                              const TCard &card, const TBootMenu &menu, TAddition &add)
{
    QByteArray folder = DefaultCopyFolder(card, add.Kind, menu);
    if (parser.isSet(ToOption)) {
        const std::optional<QByteArray> to = FolderOption(parser.value(ToOption));
        if (!to)
            return context.UsageError(
                QStringLiteral("add: --to \"%1\" is no folder of the card; it begins with gp:\\ "
                               "and holds only characters of Windows-1252.")
                    .arg(parser.value(ToOption)));
        folder = *to;
    }
    // An empty result means that the card has no such folder. For the default one this is no
    // error, as CopyAndFill makes it later; one named with --to must exist.
    add.LocalFolder = LocalCopyFolder(card, folder);
    if (add.LocalFolder.isEmpty() && parser.isSet(ToOption)) {
        context.Error(QStringLiteral("add: %1 is not a folder on the card; nothing was changed.")
                          .arg(Shown(folder)));
        return RbmExit::BadInput;
    }
    // The name may come back changed to fit; no target at all means that the folder leaves too
    // little of the length of a slot's path.
    const std::optional<TCopyTarget> target =
        FittingTarget(folder, QFileInfo(add.Source).fileName());
    if (!target) {
        context.Error(QStringLiteral("add: %1 leaves no room for a file name in the %2 characters "
                                     "of a slot's path; nothing was changed.")
                          .arg(Shown(folder), QString::number(MaxPathLength)));
        return RbmExit::BadInput;
    }
    add.Target = *target;
    // A folder still to be made can hold no file of that name, so Existing keeps its default.
    if (!add.LocalFolder.isEmpty())
        add.Existing = FindExisting(add.Source, add.LocalFolder, add.Target.Name);
    return ResolveConflict(context, parser, add);
}

std::optional<int> CheckOptions(TRbmContext &context, const QCommandLineParser &parser)
{
    if (!parser.isSet(CardOption))
        return context.UsageError(QStringLiteral("add: --card DIR is needed: the folder that "
                                                 "gp:\\ stands for."));
    // The parser's value() would quietly take the last of several.
    if (parser.values(ToOption).size() > 1)
        return context.UsageError(QStringLiteral("add: --to given more than once."));
    if (parser.isSet(ReplaceOption) && parser.isSet(KeepBothOption))
        return context.UsageError(
            QStringLiteral("add: --replace and --keep-both exclude each other."));
    return std::nullopt;
}

// What holds for the operands before the card is looked at; the exit code when something fails.
std::optional<int> CheckOperands(TRbmContext &context, const QStringList &operands, TAddition &add)
{
    const TRbmCommand &command = AddCommand();
    // Must come first: the lines below index operands without a check of their own.
    if (const std::optional<int> code = OperandCountError(context, command, operands, 3, 3))
        return code;
    const std::optional<int> n = SlotNumber(operands[1]);
    if (!n)
        return NoSlotError(context, command, operands[1]);
    add.Slot = *n;
    add.Source = operands[2];
    // Refused before DroppedFileKind is asked, so that - gets its own message and not the one
    // about extensions.
    if (add.Source == TRbmContext::StandardStream)
        return context.UsageError(
            QStringLiteral("add: the game is copied from a file; standard input (-) is none."));
    const std::optional<TSlotKind> kind = DroppedFileKind(add.Source);
    if (!kind) {
        context.Error(QStringLiteral("add: \"%1\" is not a file that a slot boots: only FXE "
                                     "programs (.fxe), BIN images (.bin) and menu files (.rbm) "
                                     "are taken.")
                          .arg(add.Source));
        return RbmExit::BadInput;
    }
    add.Kind = *kind;
    if (const std::optional<QString> fault = SourceFault(add.Source, add.Size)) {
        context.Error(QStringLiteral("add: Cannot read \"%1\": %2.").arg(add.Source, *fault));
        return RbmExit::BadInput;
    }
    return std::nullopt;
}

int Run(TRbmContext &context, const QCommandLineParser &parser, const QStringList &operands)
{
    TAddition add;
    if (const std::optional<int> code = CheckOptions(context, parser))
        return *code;
    if (const std::optional<int> code = CheckOperands(context, operands, add))
        return *code;
    TCard card;
    if (const std::optional<int> code =
            context.ReadCard(QStringLiteral("add"), parser, {operands[0]}, card))
        return *code;
    add.CardRoot = card.RootFolder();
    // This menu serves the choice of the default folder; the edit later works on the one that
    // EditInPlace hands in.
    TBootMenu menu;
    try {
        menu = ReadBootMenu(operands[0]);
    } catch (const std::exception &e) {
        return context.Failed(e);
    }
    // Comes before PlanTarget, so a file on the card is not compared with itself or copied onto
    // itself.
    if (card.Holds(add.Source))
        return AddFileOnCard(context, operands[0], card, add);
    if (const std::optional<int> code = PlanTarget(context, parser, card, menu, add))
        return *code;
    // Stands before the check for room, so that a full card does not keep a slot from being set to
    // a file it already holds. The path uses the found file's own name, not the planned one.
    if (add.Existing.State == TExisting::SameBytes) {
        const QByteArray path =
            add.Target.Folder + ToAnsi(QFileInfo(add.Existing.FileName).fileName());
        return FillSlot(context, operands[0], add, path,
                        Shown(path) +
                            QStringLiteral(" is already on the card with the same bytes"));
    }
    // Room is asked of a folder that exists, hence the root while the target folder is still to be
    // made. The full size counts even with --replace, as the copy is first written under a
    // temporary name: a 2 MB game over a 2 MB one still takes 2 MB.
    const QString room =
        LackOfRoom(add.Size, add.LocalFolder.isEmpty() ? add.CardRoot : add.LocalFolder);
    if (!room.isEmpty()) {
        context.Error(QStringLiteral("add: %1 Nothing was copied.").arg(room));
        return RbmExit::BadInput;
    }
    return CopyAndFill(context, operands[0], add);
}

} // namespace

const TRbmCommand &AddCommand()
{
    // Built on the first call and kept for the whole run, so the reference stays valid; FillSlot
    // and CheckOperands fetch it too.
    static const TRbmCommand command{
        QStringLiteral("add"),
        QStringLiteral("copies a game onto the card and sets a slot to it"),
        {QStringLiteral("add MENU SLOT FILE --card DIR [--to FOLDER] [--replace|--keep-both]")},
        QStringLiteral("add MENU SLOT FILE"),
        QStringLiteral(
            "Copies the game FILE (.fxe, .bin or .rbm, in any case) onto the card whose root "
            "folder is\nDIR, the folder that gp:\\ stands for, and sets slot SLOT (1 to 9) of "
            "the menu file MENU\nto it: the kind by the extension, the copy's gp:\\ path and a "
            "name made from the file's,\nas the window does for a dropped file. The copy goes "
            "into the folder given with --to, or\nelse into the folder that most of the menu's "
            "slots of that kind use, or gp:\\GPMM\\ (made\nwhen missing) for programs and "
            "images and gp:\\ for menus. It is written under a\ntemporary name and renamed only "
            "when complete; a name that FAT or a slot's path cannot\nhold is changed to one "
            "that fits, and said so. A FILE that lies on the card already is\nnot copied.\n\n"
            "A file of the same name and the same bytes on the card is used as it is. One with "
            "other\nbytes is kept and nothing is changed, unless --replace replaces it or "
            "--keep-both\ncopies beside it under a free short name such as TETRIS~1.FXE. A copy "
            "that needs more\nroom than the card has free is refused before anything is "
            "written. The menu file is\nwritten only after the copy succeeded; when it cannot "
            "be, the copy stays on the card.\nOn a terminal, standard error shows how far a long "
            "copy has come.\n\nExit codes: 0 copied (or found) and set, 1 a file that cannot be "
            "read, copied or\nwritten, a full card or a file of that name with other bytes, 2 "
            "wrong usage."),
        {{{QStringLiteral("card")},
          QStringLiteral("The card's folder, which gp:\\ stands for."),
          QStringLiteral("DIR")},
         {{QStringLiteral("to")},
          QStringLiteral("The card's folder for the copy, such as gp:\\GAMES."),
          QStringLiteral("FOLDER")},
         {{QStringLiteral("replace")},
          QStringLiteral("Replaces a file of the copy's name that holds other bytes."),
          {}},
         {{QStringLiteral("keep-both")},
          QStringLiteral("Copies beside a file of the copy's name that holds other bytes, "
                         "under a free short name."),
          {}}},
        {{QStringLiteral("MENU"), QStringLiteral("The menu file to change.")},
         {QStringLiteral("SLOT"), QStringLiteral("The slot, 1 to 9.")},
         {QStringLiteral("FILE"), QStringLiteral("The game: an .fxe, .bin or .rbm file.")}},
        Run,
    };
    return command;
}
