#include "TileDrops.h"

#include "Card.h"
#include "CardPicker.h"
#include "ErrorReport.h"
#include "FileDrops.h"
#include "MenuEditor.h"
#include "TImage.h"
#include "TileDropPlan.h"
#include "Unit1.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <stdexcept>

QStringList TileDropFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    QStringList files;
    bool bootable = false;
    for (const QUrl &url : data->urls()) {
        const QString file = LocalFileOfUrl(url);
        if (file.isEmpty())
            return {};
        bootable = bootable || DroppedFileKind(file).has_value();
        files << file;
    }
    return bootable ? files : QStringList();
}

TTileDrops::TTileDrops(const std::array<TImage *, SlotCount> &tiles, TForm1 *window,
                       std::function<void(int)> select)
    : QObject(window), Tiles(tiles), Window(window), Select(std::move(select))
{
    for (TImage *tile : Tiles) {
        tile->setAcceptDrops(true);
        tile->installEventFilter(this);
    }
}

int TTileDrops::SlotOf(const QObject *object) const
{
    for (int n = 1; n <= SlotCount; ++n) {
        if (Tiles[n - 1] == object)
            return n;
    }
    return 0;
}

bool TTileDrops::eventFilter(QObject *watched, QEvent *event)
{
    const int n = SlotOf(watched);
    const QEvent::Type type = event->type();
    if (n != 0 && type == QEvent::DragLeave)
        Tiles[n - 1]->SetHighlighted(false);
    if (n == 0 || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList files = TileDropFiles(drop->mimeData());
    if (files.isEmpty() || !AcceptAsCopy(drop))
        return false;
    Tiles[n - 1]->SetHighlighted(type != QEvent::Drop);
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, n, files] { Guarded([=, this] { Take(n, files); })(); });
    return true;
}

TCard TTileDrops::CardFor(const QString &file) const
{
    if (Window->Card().IsKnown())
        return Window->Card();
    const QString root = Window->FatRootOf(QFileInfo(file).absoluteFilePath());
    if (!root.isEmpty())
        return TCard(root);
    const QString folder = AskCardFolder(Window, Window->ExecuteCardDialog);
    return folder.isEmpty() ? TCard() : TCard(folder);
}

void TTileDrops::Take(int n, const QStringList &files)
{
    const TCard card = CardFor(files.first());
    if (!card.IsKnown())
        return;
    const TTileDropPlan plan = PlanTileDrop(Window->Menu(), n, files, card);
    if (plan.IsRefused())
        throw std::runtime_error(DescribeRefusedDrop(plan).toStdString());
    if (!(card == Window->Card()))
        Window->SetCard(card);
    Window->Editor->DropFiles(n, plan.Fills);
    Select(n);
    if (!plan.Unplaced.isEmpty())
        TellUnplaced(DescribeUnplacedFiles(plan));
}

void TTileDrops::TellUnplaced(const QString &text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("ZIR eruvu"), text, QMessageBox::Ok,
                    Window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
