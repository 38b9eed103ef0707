#include "CardEject.h"

#include "Card.h"
#include "CardSession.h"
#include "FileName.h"
#include "FuseUnmount.h"
#include "MenuEditor.h"
#include "MenuFiles.h"
#include "OpenFiles.h"
#include "ProgramMessage.h"
#include "UdisksUnmount.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes out everything that the kernel holds for the file system of folder; the error number,
// or 0. syncfs waits for the card, which takes seconds on a slow one.
int SyncFileSystem(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::syncfs(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// Whether a file lies inside the folder, both taken by the bytes of their names, the file with
// its links resolved as the card's folder has them.
bool LiesIn(const QString &file, const QByteArray &folder)
{
    const std::optional<QByteArray> native = NativeFileName(QFileInfo(file).absoluteFilePath());
    char resolved[PATH_MAX];
    if (!native || !::realpath(native->constData(), resolved))
        return false;
    return QByteArray(resolved).startsWith(folder + '/');
}

QDialog *MakeProgressWindow(QWidget *window)
{
    auto *progress = new QDialog(window);
    progress->setObjectName(QStringLiteral("EjectProgress"));
    progress->setWindowTitle(ProgramTitle());
    progress->setModal(false);
    auto *layout = new QVBoxLayout(progress);
    auto *text = new QLabel(TCardEject::tr("Finishing writes…"), progress);
    text->setObjectName(QStringLiteral("EjectProgressText"));
    text->setTextFormat(Qt::PlainText);
    auto *bar = new QProgressBar(progress);
    bar->setRange(0, 0); // no share of the work is known, only that it goes on
    bar->setTextVisible(false);
    layout->addWidget(text);
    layout->addWidget(bar);
    return progress;
}

} // namespace

TCardEject::TCardEject(QWidget *window, TCardSession *cards, TMenuEditor *editor, TMenuFiles *files)
    : QObject(window), ReadMounts(ReadMountTable), Window(window), Cards(cards), Editor(editor),
      Files(files), Udisks(new TUdisksUnmount(this)), Fuse(new TFuseUnmount(this))
{
    connect(&Flush, &QFutureWatcherBase::finished, this, &TCardEject::Flushed);
    connect(Udisks, &TUdisksUnmount::Finished, this, &TCardEject::Unmounted);
    connect(Fuse, &TFuseUnmount::Finished, this, &TCardEject::FuseUnmounted);
    connect(&DeviceSync, &QFutureWatcherBase::finished, this, [this] {
        Finish({TUnmountOutcome::TResult::Ejected, {}});
    });
}

// A flush still running reads nothing of this object, but its end has nowhere to go.
TCardEject::~TCardEject()
{
    Flush.disconnect(this);
    DeviceSync.disconnect(this);
}

std::optional<TMount> TCardEject::CardMount() const
{
    const TCard &card = Cards->Card();
    if (!card.IsKnown())
        return std::nullopt;
    return MountAt(card.RootFolder(), ParseMountTable(ReadMounts()));
}

bool TCardEject::CanEject() const
{
    return !Running && CardMount().has_value();
}

void TCardEject::Eject()
{
    const std::optional<TMount> mount = CardMount();
    if (Running || !mount || !Cards->CardAnswers())
        return;
    // Saving first may bring another card into use; the one ejected is the one asked for.
    Root = Cards->Card().NativeRootFolder();
    const QString label = Cards->Label().value_or(QString());
    Name = PrintableFileName(label.isEmpty() ? Cards->Card().RootFolder() : label);
    if (const QString refusal = Refusal(*mount); !refusal.isEmpty()) {
        TellUser(Window, QMessageBox::Warning,
                 tr("%1 cannot be ejected here: %2.").arg(Name, refusal));
        return;
    }
    if (!MaySave())
        return;
    Begin(*mount);
}

// Told before anything is asked or done: a mount that no program of the user may end.
QString TCardEject::Refusal(const TMount &mount) const
{
    if (HasBlockDevice(mount) || IsFuseMountOf(mount, ::getuid()))
        return {};
    if (IsFuseMount(mount))
        return tr("it is a FUSE mount of another user, which only that user can end");
    return tr("its file system (%1) is neither on a device that UDisks2 manages nor a FUSE mount "
              "of yours, so only the system's administrator can unmount it")
        .arg(PrintableFileName(QString::fromUtf8(mount.Type)));
}

// Once the card is gone, its menu file can no longer be saved.
bool TCardEject::MaySave() const
{
    if (!Editor->IsModified() || !LiesIn(Editor->CurrentFile(), Root))
        return true;
    return Files->MayReplace(
        tr("Save changes to %1 before ejecting the card?").arg(Files->CurrentName()));
}

void TCardEject::Begin(const TMount &mount)
{
    Running = true;
    Mount = mount;
    ShowProgress();
    const QByteArray root = Root;
    Flush.setFuture(QtConcurrent::run([root] { return SyncFileSystem(root); }));
}

void TCardEject::ShowProgress()
{
    if (!Progress)
        Progress = MakeProgressWindow(Window);
    Progress->show();
    Progress->raise();
}

// The unmount writes out what is left, too; a card that could not take the writes is not safe
// to take out, so it is not unmounted either.
void TCardEject::Flushed()
{
    if (const int error = Flush.result(); error != 0) {
        Finish({TUnmountOutcome::TResult::Failed,
                tr("the card did not take every write (%1)")
                    .arg(QString::fromLocal8Bit(std::strerror(error)))});
        return;
    }
    UnmountWhenIdle();
}

// The window itself looks at the card on a worker thread for the tiles' marks; a look still on
// its way would keep the card busy and make the unmount fail, so the unmount waits for it.
void TCardEject::UnmountWhenIdle()
{
    if (Cards->MarksPending()) {
        connect(Cards, &TCardSession::MarksChanged, this, &TCardEject::UnmountWhenIdle,
                Qt::SingleShotConnection);
        return;
    }
    if (HasBlockDevice(Mount))
        Udisks->Start(DeviceNumber(Mount));
    else
        Fuse->Start(FileNameFromNative(Root));
}

// A FUSE mount on a device (fuseblk) that UDisks2 does not manage is still the user's to end.
void TCardEject::Unmounted(const TUnmountOutcome &outcome)
{
    if (outcome.Result == TUnmountOutcome::TResult::Unmanaged && IsFuseMountOf(Mount, ::getuid()))
        Fuse->Start(FileNameFromNative(Root));
    else
        Finish(outcome);
}

// A FUSE file system writes to its device (or image file) through the kernel's cache of that
// device, which the syncfs before the unmount did not reach: the writes it holds are written out
// before the card is called safe.
void TCardEject::FuseUnmounted(const TUnmountOutcome &outcome)
{
    if (outcome.Result == TUnmountOutcome::TResult::Ejected)
        DeviceSync.setFuture(QtConcurrent::run([] { ::sync(); }));
    else
        Finish(outcome);
}

void TCardEject::Finish(const TUnmountOutcome &outcome)
{
    using TResult = TUnmountOutcome::TResult;
    Progress->hide();
    Running = false;
    switch (outcome.Result) {
    case TResult::Ejected:
        TellUser(Window, QMessageBox::Information, tr("%1 can now be removed safely.").arg(Name));
        break;
    case TResult::UnmountedOnly:
        TellUser(Window, QMessageBox::Warning,
                 tr("%1 was unmounted, but its drive could not be powered off: %2")
                     .arg(Name, outcome.Reason));
        break;
    case TResult::Busy:
        TellUser(Window, QMessageBox::Warning, BusyText());
        break;
    case TResult::Failed:
        TellUser(Window, QMessageBox::Critical,
                 tr("%1 could not be ejected: %2").arg(Name, outcome.Reason));
        break;
    case TResult::Unmanaged:
        TellUser(Window, QMessageBox::Warning,
                 tr("%1 cannot be ejected here: %2.").arg(Name, outcome.Reason));
        break;
    }
    emit Finished();
}

// Looked up while the card is still mounted, so the programs named are the ones in the way.
QString TCardEject::BusyText() const
{
    const QList<TFileHolder> holders = ProcessesUsing(Root);
    if (holders.isEmpty())
        return tr("%1 is still in use and was not ejected, though no program that this user may "
                  "look at holds a file open on it. Close whatever uses it, then eject the card "
                  "again.")
            .arg(Name);
    QStringList names;
    for (const TFileHolder &holder : holders)
        names << tr("%1 (process %2)")
                     .arg(PrintableFileName(holder.Name), QString::number(holder.Pid));
    return tr("%1 is still in use and was not ejected. These programs hold files open on it:\n"
              "%2\nClose the files or the programs, then eject the card again.")
        .arg(Name, names.join(u'\n'));
}
