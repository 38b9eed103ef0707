/*
 * Copies files from outside the card onto it, asking first, and gives back their paths there.
 * Bring sorts out which files need copying, has Ask settle folder, name and clashes for each of
 * them, and only then lets CopyAll write them one after another through CopyOne. A TPlanned
 * carries the decisions from step to step. A cancel comes back as false or no value, while trouble
 * is thrown by Fail and ends the whole run.
 */
#include "CardCopies.h"

#include "Ansi.h"
#include "CardLookup.h"
#include "FileName.h"
#include "FreeSpace.h"
#include "ProgramMessage.h"
#include "SlotText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

// The exception leaves Ask or CopyAll and passes through Bring to its caller, with the message as
// UTF-8.
[[noreturn]] void Fail(const QString &why)
{
    throw std::runtime_error(why.toStdString());
}

QString NameOf(const QString &file)
{
    return PrintableFileName(QFileInfo(file).fileName());
}

// A folder that is still to be made lies below the card's root: its room is the root's.
QString RoomFolder(const TCard &card, const QString &localFolder)
{
    return localFolder.isEmpty() ? card.RootFolder() : localFolder;
}

QString FreeText(const QString &folder)
{
    const std::optional<TFreeSpace> space =
        FreeSpaceIn(NativeFileName(folder).value_or(folder.toUtf8()));
    return space ? ReadableSize(space->Bytes) : TCardCopies::tr("unknown");
}

// The folder that a gp:\ folder path names under the card's root, made when missing.
QString MakeFolder(const TCard &card, const QByteArray &folder)
{
    const QString inside = FromAnsi(folder.mid(4)).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!QDir(card.RootFolder()).mkpath(inside))
        Fail(TCardCopies::tr("The folder %1 cannot be made on the card.")
                 .arg(PrintableFileName(FromAnsi(folder))));
    return LocalCopyFolder(card, folder);
}

QString ProgressText(const QString &name, qint64 done, qint64 total, qint64 milliseconds)
{
    // The average since this file's copy began: 3000 bytes after 1500 ms give 2000 bytes a second.
    // At 0 ms there is nothing to divide by, so the speed shown is zero.
    const QString speed =
        milliseconds > 0 ? ReadableSize(quint64(done * 1000 / milliseconds)) : ReadableSize(0);
    return TCardCopies::tr("Copying %1 onto the card\n%2 of %3, %4/s")
        .arg(name, ReadableSize(quint64(done)), ReadableSize(quint64(total)), speed);
}

} // namespace

TCardCopies::TCardCopies(QWidget *window, TRunner run, std::function<QString()> cardName,
                         std::function<bool(const TCard &)> isThere)
    : QObject(window), Copier(CopyOntoCard), Window(window), Run(std::move(run)),
      CardName(std::move(cardName)), IsThere(std::move(isThere))
{
}

// Returns the list with each copied file's name replaced by its path on the card, in the same
// places. The list comes back unchanged when nothing needs copying or when one file does not
// qualify, and there is no value when the user cancels. Files copied before a later cancel or
// failure are not removed here.
std::optional<QStringList> TCardCopies::Bring(const TCard &card, const QStringList &files,
                                              const TBootMenu &menu)
{
    BroughtCount = 0;
    QList<TPlanned> planned;
    TCardLookup lookup(card); // reads each folder of the card once, however many files it holds
    for (int i = 0; i < files.size(); ++i) {
        const QString &file = files[i];
        // One unfit file sends back the whole list before any question is asked.
        if (!DroppedFileKind(file) || !QFileInfo(file).isFile())
            return files;
        if (card.Holds(file)) {
            if (!lookup.PathOf(file).IsAccepted())
                return files;
            continue;
        }
        TPlanned one;
        // The place in files must be kept, because files already on the card are left out of
        // planned: with only the second of two files outside the card, planned holds one entry
        // with index 1.
        one.Index = i;
        one.Source = file;
        planned << one;
    }
    if (planned.isEmpty())
        return files;
    // Asked only once a copy is needed, so a drop that needs none does not fail here.
    if (!IsThere(card))
        Fail(tr("The card is not mounted at %1: nothing is copied onto it. Put the card back "
                "and try again.")
                 .arg(PrintableFileName(card.RootFolder())));
    // Every question is answered before the first byte is written, so a cancel at any of them
    // leaves nothing copied.
    for (TPlanned &one : planned) {
        if (!Ask(card, menu, one))
            return std::nullopt;
    }
    if (!CopyAll(card, planned))
        return std::nullopt;
    QStringList onCard = files;
    // Read only after CopyAll, which fills in LocalFolder for folders that it had to make.
    for (const TPlanned &one : planned)
        onCard[one.Index] = QDir(one.LocalFolder).filePath(one.Target.Name);
    // Files found on the card with the same bytes count too, though nothing was written for them.
    BroughtCount = int(planned.size());
    return onCard;
}

bool TCardCopies::Ask(const TCard &card, const TBootMenu &menu, TPlanned &planned)
{
    // Bring has checked that the file has a kind; without that, this would read an empty optional.
    const TSlotKind kind = *DroppedFileKind(planned.Source);
    QByteArray folder = DefaultCopyFolder(card, kind, menu);
    // Another folder changes the room left for the name as well as the local folder, so each turn
    // works out both anew. The loop ends with a copy agreed on, a cancel or a failure.
    for (;;) {
        const std::optional<TCopyTarget> target =
            FittingTarget(folder, QFileInfo(planned.Source).fileName());
        if (!target)
            Fail(tr("No name for %1 fits into %2: a slot's path holds at most %3 characters.")
                     .arg(NameOf(planned.Source), PrintableFileName(FromAnsi(folder)),
                          QString::number(MaxPathLength)));
        planned.Target = *target;
        planned.LocalFolder = LocalCopyFolder(card, folder);
        const QString lack =
            LackOfRoom(QFileInfo(planned.Source).size(), RoomFolder(card, planned.LocalFolder));
        if (!lack.isEmpty())
            Fail(tr("%1 is not copied onto the card. %2").arg(NameOf(planned.Source), lack));
        if (AskAbout(card, planned, folder))
            return Settle(planned);
        if (folder.isEmpty())
            return false;
    }
}

// True to copy into the folder; false with the folder emptied when cancelled, or with another
// folder chosen to ask again.
bool TCardCopies::AskAbout(const TCard &card, TPlanned &planned, QByteArray &folder)
{
    QString text =
        tr("Copy %1 (%2) onto the card %3 into %4?\n%5 free on the card.")
            .arg(NameOf(planned.Source), ReadableSize(quint64(QFileInfo(planned.Source).size())),
                 CardName(), PrintableFileName(FromAnsi(folder)),
                 FreeText(RoomFolder(card, planned.LocalFolder)));
    if (!planned.Target.Renamed.isEmpty())
        text += QStringLiteral("\n\n") +
                tr("It is named %1 on the card. %2")
                    .arg(PrintableFileName(planned.Target.Name), planned.Target.Renamed);
    const auto question =
        ProgramMessage(Window, QMessageBox::Question, text, QMessageBox::NoButton);
    QPushButton *copy = question->addButton(tr("&Copy"), QMessageBox::AcceptRole);
    QPushButton *choose = question->addButton(tr("Choose &folder…"), QMessageBox::ActionRole);
    QPushButton *cancel = question->addButton(QMessageBox::Cancel);
    question->setDefaultButton(copy);
    question->setEscapeButton(cancel);
    question->exec();
    if (question->clickedButton() == copy)
        return true;
    if (question->clickedButton() == choose) {
        // Without a usable choice the folder stays as it was, and Ask puts the same question
        // again.
        if (const std::optional<QByteArray> chosen = ChooseFolder(card, folder))
            folder = *chosen;
        return false;
    }
    folder.clear();
    return false;
}

// What the folder already holds under the copy's name: the same file is used as it is; another
// is replaced or kept beside the copy, which then takes a free short name.
bool TCardCopies::Settle(TPlanned &planned)
{
    // An empty name means that the folder is still to be made, so nothing in it can clash.
    if (planned.LocalFolder.isEmpty())
        return true;
    const TExistingFile existing =
        FindExisting(planned.Source, planned.LocalFolder, planned.Target.Name);
    if (existing.State == TExisting::None)
        return true;
    if (existing.State == TExisting::SameBytes) {
        // CopyAll passes over this file, and Bring builds its path from the name found on the
        // card.
        planned.Copy = false;
        planned.Target.Name = QFileInfo(existing.FileName).fileName();
        return true;
    }
    // Worked out before asking, because the question names it and offers Keep both only when there
    // is one.
    const std::optional<TCopyTarget> free = FreeShortTarget(planned.Target, planned.LocalFolder);
    const QString there = FromAnsi(planned.Target.Folder) + QFileInfo(existing.FileName).fileName();
    QString text = tr("%1 is on the card already, with other content. Replace it with %2?")
                       .arg(PrintableFileName(there), PrintableFileName(planned.Source));
    if (free)
        text += QLatin1Char(' ') +
                tr("Keeping both names the copy %1.").arg(PrintableFileName(free->Name));
    const auto question =
        ProgramMessage(Window, QMessageBox::Question, text, QMessageBox::NoButton);
    QPushButton *replace = question->addButton(tr("&Replace"), QMessageBox::DestructiveRole);
    QPushButton *keep =
        free ? question->addButton(tr("&Keep both"), QMessageBox::AcceptRole) : nullptr;
    QPushButton *cancel = question->addButton(QMessageBox::Cancel);
    // Unlike in AskAbout, Enter cancels here, so that a file is not replaced by a hasty key.
    question->setDefaultButton(cancel);
    question->setEscapeButton(cancel);
    question->exec();
    if (question->clickedButton() == replace) {
        planned.Target.Name = QFileInfo(existing.FileName).fileName();
        planned.Replace = true;
        return true;
    }
    // keep is null when no free name exists. Testing it first stops a null clickedButton from
    // matching it and reading the empty optional.
    if (keep && question->clickedButton() == keep) {
        planned.Target = *free;
        return true;
    }
    // Ask hands this on to Bring, which gives up all the files, not just this one.
    return false;
}

// No value means that the dialog was cancelled or that the folder has no path a slot could use;
// the user is told only of the latter.
std::optional<QByteArray> TCardCopies::ChooseFolder(const TCard &card, const QByteArray &folder)
{
    QFileDialog dialog(Window);
    dialog.setObjectName(QStringLiteral("CopyFolderDialog"));
    dialog.setWindowTitle(tr("The folder on the card to copy into"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString start = LocalCopyFolder(card, folder);
    dialog.setDirectory(start.isEmpty() ? card.RootFolder() : start);
    if (!Run(&dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    const std::optional<QByteArray> path = CardFolderPath(card, chosen);
    if (!path)
        TellUser(Window, QMessageBox::Warning,
                 tr("\"%1\" is not a folder on the card that a slot's path can name.")
                     .arg(PrintableFileName(chosen)));
    return path;
}

bool TCardCopies::CopyAll(const TCard &card, QList<TPlanned> &planned)
{
    qint64 total = 0;
    // Files that are not copied add nothing, so the bar can still reach its end.
    for (const TPlanned &one : planned)
        total += one.Copy ? QFileInfo(one.Source).size() : 0;
    QProgressDialog progress(Window);
    progress.setObjectName(QStringLiteral("CopyProgress"));
    progress.setWindowTitle(ProgramTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Otherwise the dialog would reset and close itself on reaching its maximum, while the copy's
    // thread may still be finishing.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Progress is counted in thousandths, since a byte count may not fit the dialog's int.
    progress.setRange(0, 1000);
    progress.setValue(0);
    qint64 before = 0;
    for (TPlanned &one : planned) {
        if (!one.Copy)
            continue;
        // Folders are made only now, so cancelling a question leaves no new empty folder from
        // here.
        if (one.LocalFolder.isEmpty())
            one.LocalFolder = MakeFolder(card, one.Target.Folder);
        const TCopyJob job{one.Source, QDir(one.LocalFolder).filePath(one.Target.Name),
                           one.Replace};
        const TCopyOutcome outcome = CopyOne(job, progress, before, total);
        if (outcome.End == TCopyEnd::Cancelled)
            return false;
        if (outcome.End == TCopyEnd::Failed)
            Fail(outcome.Error);
        before += QFileInfo(one.Source).size();
    }
    return true;
}

// One copy on a thread of its own, while the window goes on; the progress dialog follows it.
TCopyOutcome TCardCopies::CopyOne(const TCopyJob &job, QProgressDialog &progress, qint64 before,
                                  qint64 total)
{
    // The two atomics are shared while the thread runs: it writes copied and reads cancelled. The
    // outcome is a plain value, read only after the thread has been waited for. That wait also
    // lets the thread use these locals by reference.
    std::atomic<qint64> copied{0};
    std::atomic<bool> cancelled{false};
    TCopyOutcome outcome;
    const TCopier copier = Copier;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        outcome = copier(job, [&](qint64 done) {
            copied = done;
            return !cancelled.load();
        });
    }));
    QEventLoop loop;
    // Connected before the thread starts, so its end cannot be missed. The signal is queued to
    // this thread, so even a copy that is over before exec still ends the loop.
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // A cancel only sets the flag. The copier learns of it from the false returned at its next
    // progress report, and the loop goes on until the thread ends.
    const QMetaObject::Connection cancel =
        connect(&progress, &QProgressDialog::canceled, this, [&] { cancelled = true; });
    QElapsedTimer clock;
    clock.start();
    const QString name = NameOf(job.Source);
    const auto show = [&] {
        const qint64 done = before + copied.load();
        progress.setLabelText(
            ProgressText(name, copied.load(), QFileInfo(job.Source).size(), clock.elapsed()));
        // The bar covers all the files, the label only this one: with 3 MB done before, 1 MB of
        // this file and 8 MB in total, the bar stands at 500.
        progress.setValue(total > 0 ? int(done * 1000 / total) : 0);
    };
    QTimer tick;
    tick.setInterval(100);
    connect(&tick, &QTimer::timeout, this, show);
    show();
    tick.start();
    thread->start();
    loop.exec();
    // finished is emitted shortly before the thread has really ended, and destroying a QThread
    // that still runs aborts the program.
    thread->wait();
    // The dialog outlives this call and serves the next file, while the lambda refers to a local
    // flag.
    disconnect(cancel);
    return outcome;
}
