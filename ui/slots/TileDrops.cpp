#include "TileDrops.h"

#include "Card.h"
#include "CardCopies.h"
#include "CardSession.h"
#include "ErrorReport.h"
#include "FileDrops.h"
#include "FileName.h"
#include "FileSystemCall.h"
#include "MenuEditor.h"
#include "ProgramMessage.h"
#include "SlotTiles.h"
#include "TImage.h"
#include "TileDropPlan.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

QStringList TileDropFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    QStringList files;
    for (const QUrl &url : data->urls()) {
        const QString file = LocalFileOfUrl(url);
        if (file.isEmpty())
            return {};
        files << file;
    }
    // Asked while the drag moves: a file system that does not answer counts as holding no
    // folder, and the drop then says why the file cannot be taken.
    if (files.size() == 1) {
        const QString file = files.first();
        if (TFileSystemCall::Ask(file, [file] { return IsFolder(file); }).value_or(false))
            return {};
    }
    return files;
}

TTileDrops::TTileDrops(TSlotTiles *tiles, TMenuEditor *editor, TCardSession *cards, QWidget *window)
    : QObject(tiles), Tiles(tiles), Editor(editor), Cards(cards), Window(window)
{
}

bool TTileDrops::TileEvent(int n, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::DragLeave)
        Tiles->Tile(n)->SetHighlighted(false);
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList files = DraggedFiles(drop->mimeData(), type == QEvent::DragEnter);
    if (files.isEmpty() || !AcceptAsCopy(drop))
        return false;
    // The types are known at once; whether the files are on the card only once the drop is over.
    // A drag with a file of another type is still taken while it moves, so that its drop comes
    // here to be explained (a source told "no" while dragging never drops), but the tile is not
    // framed, as nothing will land there.
    const bool foreign = std::any_of(files.begin(), files.end(), [](const QString &file) {
        return !DroppedFileKind(file).has_value();
    });
    Tiles->Tile(n)->SetHighlighted(type != QEvent::Drop && !foreign);
    if (type == QEvent::Drop && foreign) {
        // Not taken: a source that moved its files must not delete them.
        drop->setDropAction(Qt::IgnoreAction);
        drop->ignore();
    }
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, n, files] { Guarded([=, this] { Take(n, files); })(); });
    return true;
}

// A drag sends an event at every move of the pointer; whether its lone file is a folder, a look
// on its file system, is asked as the drag enters a tile, not at every move.
QStringList TTileDrops::DraggedFiles(const QMimeData *data, bool entering)
{
    const QList<QUrl> urls = data && data->hasUrls() ? data->urls() : QList<QUrl>();
    if (entering || urls != DragUrls) {
        DragUrls = urls;
        DragFiles = TileDropFiles(data);
    }
    return DragFiles;
}

// Every file of the drop is looked at on the window's thread from here on, so the folders they
// come from must answer first; a drop from a file manager comes from one folder, or a few.
void TTileDrops::RefuseFilesNotAnswering(const QStringList &files)
{
    QSet<QString> asked;
    for (const QString &file : files) {
        const QString folder = QFileInfo(file).absolutePath();
        if (asked.contains(folder))
            continue;
        asked.insert(folder);
        if (!TFileSystemCall::Answers(folder))
            throw std::runtime_error(
                tr("Nothing was dropped: the disk or server that holds %1 does not answer.")
                    .arg(PrintableFileName(folder))
                    .toStdString());
    }
}

void TTileDrops::Take(int n, const QStringList &files)
{
    const TTileDropPlan foreign{{}, ForeignFileRefusals(files), {}};
    if (foreign.IsRefused())
        throw std::runtime_error(DescribeRefusedDrop(foreign).toStdString());
    RefuseFilesNotAnswering(files);
    const TCard card = Cards->CardForDrop(files.first());
    if (!card.IsKnown())
        return;
    // Only the files that will land in a slot are worth a copy onto the card: the others would
    // cost a question and room each and be used by no slot.
    const qsizetype room = DropSlotOrder(Editor->Menu(), n).size();
    const std::optional<QStringList> onCard =
        Cards->Copies->Bring(card, files.mid(0, room), Editor->Menu());
    if (!onCard)
        return;
    TTileDropPlan plan = PlanTileDrop(Editor->Menu(), n, *onCard, card);
    if (plan.IsRefused())
        throw std::runtime_error(DescribeRefusedDrop(plan).toStdString());
    plan.Unplaced << files.mid(room);
    if (!(card == Cards->Card()))
        Cards->SetCard(card);
    Editor->DropFiles(n, plan.Fills, Cards->Copies->Brought() > 0);
    Tiles->Select(n);
    if (!plan.Unplaced.isEmpty())
        TellUser(Window, QMessageBox::Information, DescribeUnplacedFiles(plan));
}
