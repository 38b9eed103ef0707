#include "TileDrag.h"

#include "SlotTiles.h"
#include "TImage.h"
#include "TileLook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

const char *const TTileDrag::MimeType = "application/x-zir-eruvu-slot";

TTileDrag::TTileDrag(TSlotTiles *tiles) : QObject(tiles), Tiles(tiles) {}

bool TTileDrag::TileEvent(int n, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        PressedSlot = mouse->button() == Qt::LeftButton ? n : 0;
        PressedAt = mouse->position().toPoint();
        Dragged = false;
        return false;
    }
    case QEvent::MouseMove:
        return MouseMoved(n, static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease: {
        // The press began a drag, so its release is no click on the tile.
        const bool swallow = Dragged;
        PressedSlot = 0;
        Dragged = false;
        return swallow;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return DragOver(n, static_cast<QDropEvent *>(event));
    case QEvent::DragLeave:
        Tiles->Tile(n)->SetHighlighted(false);
        return false;
    case QEvent::Drop:
        return Drop(n, static_cast<QDropEvent *>(event));
    default:
        return false;
    }
}

bool TTileDrag::MouseMoved(int n, const QMouseEvent *event)
{
    if (PressedSlot != n || Dragged || !(event->buttons() & Qt::LeftButton))
        return false;
    if ((event->position().toPoint() - PressedAt).manhattanLength() <
        QApplication::startDragDistance())
        return false;
    Dragged = true;
    StartDrag(n);
    return true;
}

void TTileDrag::StartDrag(int n)
{
    TImage *tile = Tiles->Tile(n);
    auto *data = new QMimeData;
    data->setData(QLatin1String(MimeType), Signature() + QByteArray::number(n));
    auto *drag = new QDrag(tile);
    drag->setMimeData(data);
    // The bubble of the tile, without the white round it, hangs where the tile was grabbed.
    drag->setPixmap(QPixmap::fromImage(SeeThroughLook(tile->Picture())));
    drag->setHotSpot(PressedAt);
    Tiles->ExecuteDrag(drag);
    drag->deleteLater();
}

// The drag's data names this window's tile drag, so that a tile dragged from another instance of
// the program, or from another window, is not taken for one of these.
QByteArray TTileDrag::Signature() const
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(quintptr(this), 16) + ':';
}

// The slot whose tile of this window is being dragged, or 0 for any other drag.
int TTileDrag::DraggedSlot(const QDropEvent *event) const
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasFormat(QLatin1String(MimeType)))
        return 0;
    const QByteArray text = data->data(QLatin1String(MimeType));
    if (!text.startsWith(Signature()))
        return 0;
    bool ok = false;
    const int n = text.mid(Signature().size()).toInt(&ok);
    return ok && n >= 1 && n <= SlotCount ? n : 0;
}

// Ignored events go on to the window, which takes dropped files and refuses everything else.
bool TTileDrag::DragOver(int n, QDropEvent *event)
{
    const int from = DraggedSlot(event);
    if (from == 0 || from == n)
        return false;
    event->acceptProposedAction();
    Tiles->Tile(n)->SetHighlighted(true);
    return true;
}

bool TTileDrag::Drop(int n, QDropEvent *event)
{
    Tiles->Tile(n)->SetHighlighted(false);
    const int from = DraggedSlot(event);
    if (from == 0 || from == n)
        return false;
    const bool copy = event->proposedAction() == Qt::CopyAction ||
                      event->modifiers().testFlag(Qt::ControlModifier);
    event->setDropAction(copy ? Qt::CopyAction : Qt::MoveAction);
    event->accept();
    emit Dropped(from, n, copy);
    return true;
}
