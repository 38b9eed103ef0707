#include "CardSession.h"

#include "CardCheck.h"
#include "CardCheckWindow.h"
#include "CardLine.h"
#include "CardLookup.h"
#include "CardMount.h"
#include "CardPicker.h"
#include "ErrorReport.h"
#include "FileName.h"
#include "MenuEditor.h"
#include "MenuFiles.h"
#include "ModalDialog.h"
#include "ProgramMessage.h"
#include "RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

TCardMarks FindCardMarks(const TCard &card, const TBootMenu &menu,
                         const std::function<QString(const QString &)> &labelOf)
{
    TCardMarks marks;
    TCardLookup lookup(card);
    for (int n = 1; n <= SlotCount; ++n) {
        if (TakesPath(menu.Slots[n].Kind))
            marks.Slots[n] = lookup.Resolve(menu.Slots[n].Path);
    }
    if (menu.LoadBootGif)
        marks.BootGif = lookup.Resolve(BootGifPath);
    if (card.IsKnown() && labelOf)
        marks.Label = labelOf(card.RootFolder());
    return marks;
}

QString TCardSession::SettingsKey()
{
    return QStringLiteral("Card/Folder");
}

TCardSession::TCardSession(QWidget *window, TMenuEditor *editor, TMenuFiles *files)
    : QObject(window), ExecuteCardDialog(RunModal), FatRootOf(FatMountRootOf),
      LabelOf(FatVolumeLabelOf), Window(window), Editor(editor), Files(files)
{
    // One lookup at a time: a newer one makes the older one's result stale anyway.
    Lookups.setMaxThreadCount(1);
    SlotKnown.fill(true);
    connect(&Watcher, &QFutureWatcherBase::finished, this, &TCardSession::ShowMarks);
}

// A lookup still running reads nothing that outlives it, but its result has nowhere to go.
TCardSession::~TCardSession()
{
    Watcher.disconnect(this);
    Lookups.waitForDone();
}

void TCardSession::SetCard(const TCard &card)
{
    MemoryCard = card;
    Marks.Label.clear();
    Invalidate(0);
    for (int i = 0; i < PickerCount; ++i)
        Pickers[i]->ShowCard(card);
    Files->SetInitialDir(card.IsKnown() ? card.RootFolder() : QString());
    Remember();
    emit CardChanged();
    emit MarksChanged();
}

void TCardSession::ForgetCard()
{
    SetCard(TCard());
}

void TCardSession::Start(const QString &commandLineCard)
{
    if (!commandLineCard.isEmpty()) {
        SetCard(TCard(commandLineCard));
        return;
    }
    const QSettings settings(TRecentFiles::SettingsFile(), QSettings::IniFormat);
    const QByteArray folder = settings.value(SettingsKey()).toByteArray();
    const QString name = FileNameFromNative(folder);
    if (!folder.isEmpty() && IsFolder(name))
        SetCard(TCard(name));
}

// Kept by the bytes of its name, so that a folder whose name is not UTF-8 comes back as itself.
// A settings file that cannot be written loses the card, never the user's work: no error.
void TCardSession::Remember() const
{
    QSettings settings(TRecentFiles::SettingsFile(), QSettings::IniFormat);
    if (MemoryCard.IsKnown())
        settings.setValue(SettingsKey(), MemoryCard.NativeRootFolder());
    else
        settings.remove(SettingsKey());
}

QString TCardSession::StartFolder() const
{
    const QString menuFile = Editor->CurrentFile();
    if (!menuFile.isEmpty())
        return QFileInfo(menuFile).absolutePath();
    if (MemoryCard.IsKnown())
        return MemoryCard.RootFolder();
    return QDir::homePath();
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
    return MemoryCard;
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
        [this](QFileDialog *dialog) { return ExecuteCardDialog(dialog); });
    connect(picker->Action(), &QAction::triggered, this, Guarded([picker] { picker->Pick(); }));
    picker->ShowCard(MemoryCard);
    Pickers.at(PickerCount++) = picker;
}

TCard TCardSession::CardForDrop(const QString &file)
{
    if (MemoryCard.IsKnown())
        return MemoryCard;
    const QString root = FatRootOf(QFileInfo(file).absoluteFilePath());
    if (!root.isEmpty())
        return TCard(root);
    const QString folder = AskCardFolder(Window, ExecuteCardDialog);
    return folder.isEmpty() ? TCard() : TCard(folder);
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
        Line->ShowCard(MemoryCard, Marks.Label);
}

// Asked when the user goes down, so the answer is the card's as it is now.
QString TCardSession::SubMenuFile(int n) const
{
    const TMenuSlot &slot = Editor->Menu().Slots[n];
    if (slot.Kind != skMenu)
        return {};
    const TCardTarget target = MemoryCard.Resolve(slot.Path);
    return target.State == TTargetState::Present ? target.FileName : QString();
}

void TCardSession::OpenSubMenu(int n)
{
    const QString fileName = SubMenuFile(n);
    if (!fileName.isEmpty())
        Files->Open(fileName);
}

void TCardSession::CheckCard()
{
    if (!MemoryCard.IsKnown())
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
    CheckReport->Check(MemoryCard, menuFile);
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
    if (!MemoryCard.IsKnown())
        return DescribeSlotOnCard(MemoryCard, slot);
    if (!SlotKnown[n] || !Marks.Slots[n])
        return {};
    return DescribeSlotOnCard(MemoryCard, slot, *Marks.Slots[n]);
}

// A note exists only where the target's state is known.
bool TCardSession::SlotWarning(int n) const
{
    if (SlotNote(n).isEmpty())
        return false;
    if (!MemoryCard.IsKnown())
        return true; // only a path outside gp:\ is told without a card
    return Marks.Slots[n]->State != TTargetState::Present;
}

QString TCardSession::BootGifNote() const
{
    if (!MemoryCard.IsKnown() || !BootGifKnown || !Marks.BootGif)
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
    BootGifKnown = !MemoryCard.IsKnown();
    ScheduleLookup();
    emit MarksChanged();
}

// Slot 0 stands for everything: the card itself has changed.
void TCardSession::Invalidate(int slot)
{
    if (!MemoryCard.IsKnown()) {
        // Nothing to look up; marks of an older card must not linger.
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
    if (LookupScheduled || !MemoryCard.IsKnown())
        return;
    LookupScheduled = true;
    QTimer::singleShot(0, this, &TCardSession::StartLookup);
}

void TCardSession::StartLookup()
{
    LookupScheduled = false;
    if (!MemoryCard.IsKnown())
        return;
    const quint64 generation = Generation;
    const TCard card = MemoryCard;
    const TBootMenu menu = Editor->Menu();
    const std::function<QString(const QString &)> labelOf = LabelOf;
    Watcher.setFuture(QtConcurrent::run(&Lookups, [=] {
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
    SlotKnown.fill(true);
    BootGifKnown = true;
    emit MarksChanged();
}
