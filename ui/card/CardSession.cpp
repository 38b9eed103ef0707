#include "CardSession.h"

#include "CardCheck.h"
#include "CardCheckWindow.h"
#include "CardCopies.h"
#include "CardLine.h"
#include "CardLookup.h"
#include "CardMount.h"
#include "CardPicker.h"
#include "ErrorReport.h"
#include "FileName.h"
#include "FileSystemCall.h"
#include "MenuEditor.h"
#include "MenuFiles.h"
#include "ModalDialog.h"
#include "MountWatcher.h"
#include "ProgramMessage.h"
#include "RecentFiles.h"
#include "SettingsFile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMenu>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <sys/statvfs.h>

TCardMarks FindCardMarks(const TCard &card, const TBootMenu &menu, const TLabelFinder &labelOf)
{
    TCardMarks marks;
    TCardLookup lookup(card);
    for (int n = 1; n <= SlotCount; ++n) {
        if (TakesPath(menu.Slots[n].Kind))
            marks.Slots[n] = lookup.Resolve(menu.Slots[n].Path);
    }
    if (menu.LoadBootGif)
        marks.BootGif = lookup.Resolve(BootGifPath);
    if (!card.IsKnown())
        return marks;
    if (labelOf)
        marks.Label = labelOf(card.RootFolder());
    marks.Folders = lookup.FoldersLookedIn();
    if (!marks.Folders.contains(card.RootFolder()))
        marks.Folders.prepend(card.RootFolder());
    struct statvfs room;
    const std::optional<QByteArray> native = NativeFileName(card.RootFolder());
    if (native && statvfs(native->constData(), &room) == 0) {
        marks.FreeBytes = qint64(room.f_bavail) * qint64(room.f_frsize);
        marks.TotalBytes = qint64(room.f_blocks) * qint64(room.f_frsize);
    }
    return marks;
}

QString TCardSession::SettingsKey()
{
    return QStringLiteral("Card/Folder");
}

namespace {

QString VolumeIdKey()
{
    return QStringLiteral("Card/VolumeId");
}

QString RemovableKey()
{
    return QStringLiteral("Card/Removable");
}

QList<TMount> ThisMountTable()
{
    return ParseMountTable(ReadMountTable());
}

// Whether the folder is there, asked so that a file system that does not answer cannot hold up
// the window: nothing then.
std::optional<bool> FolderAnswer(const QString &folder)
{
    return TFileSystemCall::Ask(folder, [folder] { return IsFolder(folder); });
}

// A card whose file system does not answer counts as there: it is mounted, only slow to say so.
bool IsFolderOrHung(const QString &folder)
{
    return FolderAnswer(folder).value_or(true);
}

bool HoldsConsoleFoldersInTime(const QString &root)
{
    return TFileSystemCall::Ask(root, [root] { return HoldsConsoleFolders(root); }).value_or(false);
}

} // namespace

TCardSession::TCardSession(QWidget *window, TMenuEditor *editor, TMenuFiles *files)
    : QObject(window), ExecuteCardDialog(RunModal), FatRootOf(FatMountRootOf),
      Copies(new TCardCopies(
          window, [this](QFileDialog *dialog) { return ExecuteCardDialog(dialog); },
          [this] { return CardName(); },
          [this](const TCard &card) { return !(card == MemoryCard) || IsMounted(); })),
      MountTable(ThisMountTable),
      VolumeIdOf([](const QString &root) { return CardVolumeOf(root).VolumeId; }),
      LabelOf([](const QString &root) { return CardVolumeOf(root).Label; }), Window(window),
      Editor(editor), Files(files)
{
    // One lookup at a time: a newer one makes the older one's result stale anyway.
    Lookups->setMaxThreadCount(1);
    SlotKnown.fill(true);
    connect(&Watcher, &QFutureWatcherBase::finished, this, &TCardSession::ShowMarks);
    connect(TFileSystemCall::Instance(), &TFileSystemCall::Answered, this,
            &TCardSession::CardAnswered);
    // Whatever found the card not answering, a save or a drop, the card line says so at once.
    connect(TFileSystemCall::Instance(), &TFileSystemCall::StoppedAnswering, this,
            &TCardSession::MarksChanged);
}

// A lookup still running reads nothing that outlives it, but its result has nowhere to go. One
// that waits on a file system that does not answer, known or found so by a long wait, is left
// behind with its pool: the window closes, and the process ends, without it.
TCardSession::~TCardSession()
{
    Watcher.disconnect(this);
    constexpr int LongestLookupMs = 10000;
    if (!IsNotResponding() && Lookups->waitForDone(LongestLookupMs))
        delete Lookups;
}

void TCardSession::SetCard(const TCard &card)
{
    const QList<TMount> mounts = card.IsKnown() ? MountTable() : QList<TMount>();
    CardRemovable = card.IsKnown() && IsFatMountRoot(card.RootFolder(), mounts, FileSystemOnDevice);
    CardVolumeId = CardRemovable ? VolumeIdOf(card.RootFolder()) : QByteArray();
    // A removable card is there by what was just learnt of it; a plain folder while it is.
    TakeCard(card, true, CardRemovable || (card.IsKnown() && IsFolderOrHung(card.RootFolder())));
}

// The card comes into use as it is now: there, or a removable card that is away.
void TCardSession::TakeCard(const TCard &card, bool announce, bool there)
{
    MemoryCard = card;
    CardLabel.reset();
    Marks.Label.reset();
    CardMounted = card.IsKnown() && there;
    if (!Found.isEmpty() && CardMounted) {
        Found.clear();
        emit FoundCardsChanged();
    }
    Invalidate(0);
    for (int i = 0; i < PickerCount; ++i)
        Pickers[i]->ShowCard(card);
    Files->SetInitialDir(card.IsKnown() ? card.RootFolder() : QString());
    if (announce)
        Remember();
    emit CardChanged();
    emit MarksChanged();
}

bool TCardSession::IsCardThere(const QList<TMount> &mounts) const
{
    if (!CardRemovable)
        return IsFolderOrHung(MemoryCard.RootFolder());
    if (!IsFatMountRoot(MemoryCard.RootFolder(), mounts, FileSystemOnDevice))
        return false;
    // Asked here, with the window's patience, so that a card whose file system does not answer
    // shows so rather than waiting for marks that never come.
    FolderAnswer(MemoryCard.RootFolder());
    // Another card at the same folder is not this one, where both volume IDs are known.
    const QByteArray id =
        CardVolumeId.isEmpty() ? QByteArray() : VolumeIdOf(MemoryCard.RootFolder());
    return CardVolumeId.isEmpty() || id.isEmpty() || id == CardVolumeId;
}

// A mounted FAT file system that holds the console's folders is a card; it is taken when it is
// the only one, since with several the program cannot know which one the user means.
bool TCardSession::TakeConsoleCard(const QList<TMount> &mounts)
{
    QStringList roots = ConsoleCardRoots(mounts, FileSystemOnDevice, HoldsConsoleFoldersInTime);
    if (roots.size() == 1) {
        SetCard(TCard(roots.first()));
        return true;
    }
    if (MemoryCard.IsKnown())
        roots.removeAll(MemoryCard.RootFolder());
    if (roots != Found) {
        Found = roots;
        emit FoundCardsChanged();
    }
    return false;
}

void TCardSession::TakeFoundCard(const QString &root)
{
    SetCard(TCard(root));
}

void TCardSession::FillFoundCardsMenu(QMenu *menu)
{
    menu->clear();
    for (const QString &root : std::as_const(Found)) {
        const std::optional<QString> label = LabelOf ? LabelOf(root) : std::nullopt;
        const QString name = PrintableFileName(root);
        const QString text =
            label && !label->isEmpty() ? tr("%1 at %2").arg(PrintableFileName(*label), name) : name;
        QAction *item = menu->addAction(QString(text).replace(u'&', QStringLiteral("&&")));
        connect(item, &QAction::triggered, this, Guarded([this, root] { TakeFoundCard(root); }));
    }
    if (Found.isEmpty())
        menu->addAction(tr("No other card found"))->setEnabled(false);
}

void TCardSession::MountsChanged()
{
    const QList<TMount> mounts = MountTable();
    const bool there = MemoryCard.IsKnown() && IsCardThere(mounts);
    if (!there && TakeConsoleCard(mounts))
        return;
    if (!MemoryCard.IsKnown())
        return;
    if (there != CardMounted) {
        CardMounted = there;
        Invalidate(0);
        emit CardChanged();
        emit MarksChanged();
        return;
    }
    // The same card may have been mounted again with other contents: the marks are looked up
    // anew, and stay shown until the new ones arrive.
    if (CardMounted)
        ScheduleLookup();
}

void TCardSession::ForgetCard()
{
    SetCard(TCard());
}

void TCardSession::Start(const QString &commandLineCard)
{
    if (!commandLineCard.isEmpty()) {
        SetCard(TCard(commandLineCard));
    } else {
        const QVariantMap settings = TSettingsFile(TRecentFiles::SettingsFile()).Read();
        const QByteArray folder = settings.value(SettingsKey()).toByteArray();
        const QString name = FileNameFromNative(folder);
        if (settings.value(RemovableKey()).toBool() && !folder.isEmpty()) {
            CardRemovable = true;
            CardVolumeId = settings.value(VolumeIdKey()).toByteArray();
            MemoryCard = TCard(name);
            TakeCard(MemoryCard, false, IsCardThere(MountTable()));
        } else if (!folder.isEmpty() && IsFolderOrHung(name)) {
            SetCard(TCard(name));
        }
    }
    if (!Mounts) {
        Mounts = new TMountWatcher(this);
        connect(Mounts, &TMountWatcher::MountsChanged, this, &TCardSession::MountsChanged);
    }
    MountsChanged();
}

// Kept by the bytes of its name, so that a folder whose name is not UTF-8 comes back as itself.
// A settings file that cannot be written loses the card, never the user's work: no message box,
// only the settings file's line on standard error.
void TCardSession::Remember() const
{
    // By value: an update that waits for another window's lock may outlive this session.
    const bool known = MemoryCard.IsKnown();
    const QByteArray folder = MemoryCard.NativeRootFolder();
    const bool removable = CardRemovable;
    const QByteArray volumeId = CardVolumeId;
    TSettingsFile(TRecentFiles::SettingsFile()).Update([=](QVariantMap &settings) {
        if (known) {
            settings.insert(SettingsKey(), folder);
            settings.insert(RemovableKey(), removable);
            settings.insert(VolumeIdKey(), volumeId);
        } else {
            settings.remove(SettingsKey());
            settings.remove(RemovableKey());
            settings.remove(VolumeIdKey());
        }
    });
}

// A folder whose file system does not answer would freeze the dialog that showed it: home instead.
QString TCardSession::StartFolder() const
{
    const QString menuFile = Editor->CurrentFile();
    QString folder = QDir::homePath();
    if (!menuFile.isEmpty())
        folder = QFileInfo(menuFile).absolutePath();
    else if (MemoryCard.IsKnown())
        folder = MemoryCard.RootFolder();
    return TFileSystemCall::Answers(folder) ? folder : QDir::homePath();
}

bool TCardSession::AskForCard()
{
    const QString folder = AskCardFolder(Window, ExecuteCardDialog, StartFolder());
    if (folder.isEmpty())
        return false;
    SetCard(TCard(folder));
    return true;
}

TCard TCardSession::CardOrAsk()
{
    if (!MemoryCard.IsKnown())
        AskForCard();
    return CardAnswers() ? MemoryCard : TCard();
}

bool TCardSession::CardAnswers()
{
    if (!MemoryCard.IsKnown() || TFileSystemCall::Answers(MemoryCard.RootFolder()))
        return true;
    TellUser(Window, QMessageBox::Warning,
             tr("Nothing was done: the card %1 does not answer, as the disk or server that holds "
                "it has stopped responding. Try again once the card line no longer says that it "
                "is not responding.")
                 .arg(CardName()));
    return false;
}

void TCardSession::FollowCardOf(const QString &menuFile)
{
    const QString root = FatRootOf(QFileInfo(menuFile).absoluteFilePath());
    if (!root.isEmpty() && TCard(root) != MemoryCard)
        SetCard(TCard(root));
}

void TCardSession::AddPicker(QLineEdit *box, TSlotKind kind, QRadioButton *option,
                             QLineEdit *nameBox)
{
    auto *picker = new TCardPicker(
        box, kind, option, nameBox, [this] { return CardOrAsk(); },
        [this](QFileDialog *dialog) { return ExecuteCardDialog(dialog); },
        [this](const TCard &card, const QString &file) -> std::optional<QString> {
            const std::optional<QStringList> onCard = Copies->Bring(card, {file}, Editor->Menu());
            return onCard ? std::optional(onCard->first()) : std::nullopt;
        });
    connect(picker->Action(), &QAction::triggered, this, Guarded([picker] { picker->Pick(); }));
    picker->ShowCard(MemoryCard);
    Pickers.at(PickerCount++) = picker;
}

TCard TCardSession::CardForDrop(const QString &file)
{
    if (MemoryCard.IsKnown())
        return CardAnswers() ? MemoryCard : TCard();
    const QString root = FatRootOf(QFileInfo(file).absoluteFilePath());
    if (!root.isEmpty())
        return TCard(root);
    const QString folder = AskCardFolder(Window, ExecuteCardDialog);
    return folder.isEmpty() ? TCard() : TCard(folder);
}

QString TCardSession::CardName() const
{
    if (CardLabel && !CardLabel->isEmpty())
        return PrintableFileName(*CardLabel);
    return tr("in \"%1\"").arg(PrintableFileName(MemoryCard.RootFolder()));
}

void TCardSession::ShowIn(TCardLine *line)
{
    Line = line;
    connect(this, &TCardSession::MarksChanged, this, &TCardSession::ShowOnLine);
    ShowOnLine();
}

void TCardSession::ShowOnLine() const
{
    if (Line)
        Line->ShowCard({MemoryCard, CardLabel, IsMounted(), !IsNotResponding(), Marks.FreeBytes,
                        Marks.TotalBytes});
}

// Asked when the user goes down, so the answer is the card's as it is now.
QString TCardSession::SubMenuFile(int n) const
{
    const TMenuSlot &slot = Editor->Menu().Slots[n];
    if (slot.Kind != skMenu || !MemoryCard.IsKnown())
        return {};
    // Asked as the tile's menu opens, so a card that does not answer must not hold it: the entry
    // is then simply not offered. The answer is written only by a look that came back in time.
    const auto target = std::make_shared<TCardTarget>();
    const std::optional<bool> present = TFileSystemCall::Ask(
        MemoryCard.RootFolder(), [card = MemoryCard, path = slot.Path, target] {
            *target = card.Resolve(path);
            return target->State == TTargetState::Present;
        });
    return present.value_or(false) ? target->FileName : QString();
}

void TCardSession::OpenSubMenu(int n)
{
    if (!CardAnswers())
        return;
    const QString fileName = SubMenuFile(n);
    if (!fileName.isEmpty())
        Files->Open(fileName);
}

void TCardSession::CheckCard()
{
    if (!MemoryCard.IsKnown() || !CardAnswers())
        return;
    const QString menuFile = Editor->CurrentFile();
    if (menuFile.isEmpty()) {
        TellUser(Window, QMessageBox::Information,
                 tr("The check follows a menu file and the menus below it on the card. "
                    "Open or save a menu first."));
        return;
    }
    if (!CheckReport) {
        CheckReport = new TCardCheckWindow(Window);
        connect(CheckReport, &TCardCheckWindow::OpenRequested, this,
                [this](const QString &file) { Guarded([this, file] { Files->Open(file); })(); });
    }
    if (CardMounted)
        CheckReport->Check(MemoryCard, menuFile);
    else
        CheckReport->ShowNotMounted(MemoryCard);
    CheckReport->show();
    CheckReport->raise();
    CheckReport->activateWindow();
}

QString TCardSession::SlotNote(int n) const
{
    const TMenuSlot &slot = Editor->Menu().Slots[n];
    if (!TakesPath(slot.Kind))
        return {};
    // Without a card nothing is looked up, so the answer is there at once.
    if (!MemoryCard.IsKnown() || (!CardMounted && !IsOnCard(slot.Path)))
        return DescribeSlotOnCard(MemoryCard, slot);
    if (!CardMounted)
        return tr("The card is not mounted. %1.").arg(DescribeCardFolder(MemoryCard));
    if (!SlotKnown[n] || !Marks.Slots[n])
        return {};
    return DescribeSlotOnCard(MemoryCard, slot, *Marks.Slots[n]);
}

// A sign exists only where the target's state is known.
TTileSign TCardSession::SlotSign(int n) const
{
    if (SlotNote(n).isEmpty())
        return TTileSign::None;
    const TMenuSlot &slot = Editor->Menu().Slots[n];
    if (!MemoryCard.IsKnown() || !IsOnCard(slot.Path))
        return TTileSign::Warning; // only a path outside gp:\ is told without the card
    if (!CardMounted)
        return TTileSign::NotMounted;
    return Marks.Slots[n]->State != TTargetState::Present ? TTileSign::Warning : TTileSign::None;
}

QString TCardSession::BootGifNote() const
{
    if (!IsMounted() || !BootGifKnown || !Marks.BootGif)
        return {};
    const TTargetState state = Marks.BootGif->State;
    if (state == TTargetState::Present)
        return {};
    return tr("gp:\\gpetc\\boot.gif is %1. %2.")
        .arg(DescribeTargetState(state), DescribeCardFolder(MemoryCard));
}

bool TCardSession::MarksPending() const
{
    return LookupScheduled || Watcher.isRunning() ||
           std::any_of(SlotKnown.begin(), SlotKnown.end(), [](bool known) { return !known; }) ||
           !BootGifKnown;
}

void TCardSession::SlotChanged(int n)
{
    Invalidate(n);
    emit MarksChanged();
}

void TCardSession::OptionsChanged()
{
    BootGifKnown = !IsMounted();
    ScheduleLookup();
    emit MarksChanged();
}

// Slot 0 stands for everything: the card itself has changed.
void TCardSession::Invalidate(int slot)
{
    if (!IsMounted()) {
        // Nothing to look up; marks of an older card, or of the card before it went, must not
        // linger.
        FollowFolders({});
        ++Generation;
        Marks.Slots = {};
        Marks.BootGif.reset();
        SlotKnown.fill(true);
        BootGifKnown = true;
        return;
    }
    if (slot == 0) {
        SlotKnown.fill(false);
        BootGifKnown = false;
    } else {
        SlotKnown[slot] = false;
    }
    ScheduleLookup();
}

// The editor tells of each changed slot on its own; one lookup serves all the news of one pass
// of the event loop.
void TCardSession::ScheduleLookup()
{
    ++Generation;
    if (LookupScheduled || !IsMounted())
        return;
    LookupScheduled = true;
    QTimer::singleShot(0, this, &TCardSession::StartLookup);
}

void TCardSession::StartLookup()
{
    LookupScheduled = false;
    // A lookup on a file system that does not answer would only wait; CardAnswered starts it.
    if (!IsMounted() || IsNotResponding())
        return;
    const quint64 generation = Generation;
    const TCard card = MemoryCard;
    const TBootMenu menu = Editor->Menu();
    const TLabelFinder labelOf = LabelOf;
    Watcher.setFuture(QtConcurrent::run(Lookups, [=] {
        TCardMarks marks = FindCardMarks(card, menu, labelOf);
        marks.Generation = generation;
        return marks;
    }));
}

// A result for a card or a menu that is no longer in use is dropped: a newer lookup follows.
void TCardSession::ShowMarks()
{
    const TCardMarks found = Watcher.result();
    if (found.Generation != Generation) {
        if (!LookupScheduled && !Watcher.isRunning())
            StartLookup();
        return;
    }
    Marks = found;
    CardLabel = found.Label;
    SlotKnown.fill(true);
    BootGifKnown = true;
    FollowFolders(found.Folders);
    emit MarksChanged();
}

// A file copied onto the card, removed or renamed changes the marks with no input: the folders
// the marks were found in are watched, and any change there looks the marks up anew.
void TCardSession::FollowFolders(const QStringList &folders)
{
    if (!Folders) {
        if (folders.isEmpty())
            return;
        Folders = new QFileSystemWatcher(this);
        connect(Folders, &QFileSystemWatcher::directoryChanged, this,
                &TCardSession::ScheduleLookup);
    }
    const QStringList watched = Folders->directories();
    QStringList gone;
    for (const QString &folder : watched) {
        if (!folders.contains(folder))
            gone.append(folder);
    }
    if (!gone.isEmpty())
        Folders->removePaths(gone);
    QStringList added;
    for (const QString &folder : folders) {
        if (!watched.contains(folder))
            added.append(folder);
    }
    if (!added.isEmpty())
        Folders->addPaths(added);
}

bool TCardSession::IsNotResponding() const
{
    return MemoryCard.IsKnown() && TFileSystemCall::IsNotResponding(MemoryCard.RootFolder());
}

// A file system that did not answer has answered again: the card is looked at anew, as after a
// change of mounts.
void TCardSession::CardAnswered()
{
    if (!MemoryCard.IsKnown() || IsNotResponding())
        return;
    MountsChanged();
    if (IsMounted())
        Invalidate(0);
    emit MarksChanged();
}
