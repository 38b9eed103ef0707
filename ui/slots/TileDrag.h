#pragma once

#include "SlotKind.h"

#include <QObject>
#include <QPoint>

class QDropEvent;
class QEvent;
class QMouseEvent;
class TSlotTiles;

// Dragging one slot tile onto another. The drag starts once the pointer has moved the platform's
// drag distance with the left button down, so a click still only selects; it shows the tile's
// picture, and the tile under the pointer is highlighted while a drop there would land. A drop
// on another tile reports Dropped, with copy set when Ctrl was held; a drop anywhere else, the
// dragged tile itself included, does nothing. Drags of other things pass by the tiles to the
// window as before.
class TTileDrag : public QObject
{
    Q_OBJECT

public:
    explicit TTileDrag(TSlotTiles *tiles);

    // An event of slot n's tile; true when the drag took it.
    bool TileEvent(int n, QEvent *event);

    // The format of a dragged slot; the data names the window and the slot.
    static const char *const MimeType;

signals:
    void Dropped(int from, int to, bool copy);

private:
    bool MouseMoved(int n, const QMouseEvent *event);
    void StartDrag(int n);
    QByteArray Signature() const;
    int DraggedSlot(const QDropEvent *event) const;
    bool DragOver(int n, QDropEvent *event);
    bool Drop(int n, QDropEvent *event);

    TSlotTiles *Tiles;
    int PressedSlot = 0;
    QPoint PressedAt;
    bool Dragged = false;
};
