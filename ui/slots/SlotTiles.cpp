#include "SlotTiles.h"

#include "Ansi.h"
#include "CardSession.h"
#include "Commands.h"
#include "ComposeTile.h"
#include "ErrorReport.h"
#include "FileName.h"
#include "MenuEditor.h"
#include "SlotClipboard.h"
#include "SlotText.h"
#include "TImage.h"
#include "TileDrag.h"
#include "TileDrops.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QMouseEvent>

TSlotTiles::TSlotTiles(const std::array<TImage *, SlotCount> &tiles, TTilePictures pictures,
                       TMenuEditor *editor, TCardSession *cards, TCommands *commands,
                       QWidget *window)
    : QObject(window), ExecuteDrag([](QDrag *drag) {
          return drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
      }),
      Tiles(tiles), Pictures(pictures), Editor(editor), Cards(cards), Commands(commands),
      Drag(new TTileDrag(this)), Drops(new TTileDrops(this, editor, cards, window))
{
    for (TImage *tile : Tiles) {
        tile->setAcceptDrops(true);
        tile->setContextMenuPolicy(Qt::DefaultContextMenu);
        tile->installEventFilter(this);
    }
    connect(Drag, &TTileDrag::Dropped, this, [this](int from, int to, bool copy) {
        Guarded([=, this] { Move(from, to, copy); })();
    });
}

int TSlotTiles::SlotOf(const QObject *object) const
{
    for (int n = 1; n <= SlotCount; ++n) {
        if (Tiles[n - 1] == object)
            return n;
    }
    return 0;
}

// The tile's menu first, then files dropped from elsewhere, then drags between tiles: what one
// of them takes, the others do not see.
bool TSlotTiles::eventFilter(QObject *watched, QEvent *event)
{
    const int n = SlotOf(watched);
    if (n == 0)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        Commands->ShowTileMenu(n, Tile(n), static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    }
    // The double click's first click has selected the tile already; the tile still sees this
    // event as a press, so its release is a click as before.
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Guarded([this, n] { PickUp(n); })();
    return Drops->TileEvent(n, event) || Drag->TileEvent(n, event);
}

void TSlotTiles::Select(int n)
{
    Editor->SelectSlot(n);
    for (int i = 1; i <= SlotCount; ++i)
        Tile(i)->SetTransparent(i != n);
    Tile(n)->AnnounceChosen();
}

void TSlotTiles::Show(int n)
{
    const TImage *icon = Pictures.Icons.at(Editor->Menu().Slots[n].Kind);
    ComposeTile(Tile(n)->Canvas(), Pictures.Blank->Picture(), icon ? icon->Picture() : QImage());
    if (!Pictures.Blank->Picture2x().isNull())
        ComposeTile(Tile(n)->Canvas2x(), Pictures.Blank->Picture2x(),
                    icon ? icon->Picture2x() : QImage(), 2);
    Describe(n);
}

// A tile also says whether its target is on the card, and carries the warning sign when it is
// not; a path outside gp:\ gets the sign even while no card is known.
void TSlotTiles::Describe(int n)
{
    const QString onCard = Cards->SlotNote(n);
    const QString text = DescribeSlot(n, Editor->Menu().Slots[n]);
    Tile(n)->setToolTip((onCard.isEmpty() ? text : text + u'\n' + onCard) + u'\n' +
                        TileKeysText(n));
    // The name is read at every change of the selection, so it stays short; the path and the
    // card's note are there to be asked for.
    Tile(n)->setAccessibleName(ShortSlotName(n, Editor->Menu().Slots[n]));
    Tile(n)->setAccessibleDescription(onCard.isEmpty() ? text : text + u' ' + onCard);
    Tile(n)->SetSign(Cards->SlotSign(n));
}

void TSlotTiles::DescribeAll()
{
    for (int n = 1; n <= SlotCount; ++n)
        Describe(n);
}

void TSlotTiles::PickUp(int n)
{
    Select(n);
    emit PickedUp(n);
}

void TSlotTiles::Copy(int n)
{
    PutSlotOnClipboard(n, Editor->Menu().Slots[n]);
    Select(n);
}

void TSlotTiles::Paste(int n)
{
    Editor->PasteSlot(n, SlotFromClipboard());
    Select(n);
}

void TSlotTiles::Clear(int n)
{
    Editor->ClearSlot(n);
    Select(n);
}

void TSlotTiles::Swap(int n, int other)
{
    Editor->SwapSlots(n, other);
    Select(other);
}

void TSlotTiles::Move(int from, int to, bool copy)
{
    if (copy)
        Editor->CopySlot(from, to);
    else
        Editor->SwapSlots(from, to);
    Select(to);
}

void TSlotTiles::OpenSubMenu(int n)
{
    Cards->OpenSubMenu(n);
}

bool TSlotTiles::CanOpenSubMenu(int n) const
{
    return !Cards->SubMenuFile(n).isEmpty();
}

void TSlotTiles::TakeFiles(int n, const QStringList &files)
{
    Drops->Take(n, files);
}

void TSlotTiles::ShowMenu(int n)
{
    Commands->ShowTileMenu(n, Tile(n), Tile(n)->mapToGlobal(Tile(n)->rect().center()));
}

QString ShortSlotName(int n, const TMenuSlot &slot)
{
    const QString place = ShownSlotPlace(n);
    const QString kind = ShownKindCaption(slot.Kind);
    if (!TakesPath(slot.Kind) || slot.Name.isEmpty())
        return QCoreApplication::translate("SlotText", "Slot %1, %2: %3").arg(n).arg(place, kind);
    return QCoreApplication::translate("TSlotTiles", "Slot %1, %2: %3, %4", "kind, then name")
        .arg(n)
        .arg(place, kind, PrintableFileName(FromAnsi(slot.Name)));
}

QString TileKeysText(int n)
{
    return QCoreApplication::translate("TSlotTiles",
                                       "%1 selects. Double click: pick up. Drag: swap, with "
                                       "Ctrl: copy. Right click, %2: more.")
        .arg(KeysText({FindCommand(TCommandId::SelectSlot).Keys.at(n - 1)}),
             KeysText(FindCommand(TCommandId::SlotMenu).Keys));
}
