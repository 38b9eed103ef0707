#pragma once

#include "BootMenu.h"
#include "SlotKind.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

class QDrag;
class QPoint;
class QWidget;
class TCardSession;
class TCommands;
class TImage;
class TMenuEditor;
class TTileDrag;
class TTileDrops;

// The pictures that a tile is composed from: the blank tile, and each kind's icon by its code
// (none for a kind that has no icon).
struct TTilePictures
{
    const TImage *Blank;
    std::array<const TImage *, SlotKindCount> Icons;
};

// The nine slot tiles as one set: which tile is which slot, the selection and its look, what each
// tile shows and says, and what can be done to a slot from its tile. Each change of the menu is
// one step of the editor, with its undo text; afterwards the tile where the result lies is the
// selected one. The editor's news redraw the tiles, the card's news describe them anew.
//
// Drags between tiles, files dropped from elsewhere, the double click that picks a slot up and
// the tile's menu all come through one watch over the tiles.
class TSlotTiles : public QObject
{
    Q_OBJECT

public:
    // tiles[n - 1] is slot n's tile.
    TSlotTiles(const std::array<TImage *, SlotCount> &tiles, TTilePictures pictures,
               TMenuEditor *editor, TCardSession *cards, TCommands *commands, QWidget *window);

    TImage *Tile(int n) const { return Tiles.at(n - 1); }
    // The slot whose tile the object is; 0 for anything else.
    int SlotOf(const QObject *object) const;

    // Makes slot n the selected one: its tile opaque, the other eight see-through.
    void Select(int n);

    // Draws slot n's tile from the kind that it holds, and describes it.
    void Show(int n);
    // What the tile says of its slot and its target on the card: tooltip, name for screen
    // readers, and the warning sign.
    void Describe(int n);
    void DescribeAll();

    // What can be done to a slot from its tile.
    void PickUp(int n); // the window loads the slot into its pending choices (PickedUp)
    void Copy(int n);   // onto the clipboard
    void Paste(int n);  // from the clipboard
    void Clear(int n);
    void Swap(int n, int other);
    void Move(int from, int to, bool copy); // a tile dragged onto another
    void OpenSubMenu(int n);
    bool CanOpenSubMenu(int n) const;
    // Files dropped from elsewhere onto slot n (see TTileDrops).
    void TakeFiles(int n, const QStringList &files);
    // Slot n's menu, below the middle of its tile.
    void ShowMenu(int n);

    // Runs a tile's drag until it is dropped and tells how it ended. Tests replace it: a drag
    // without a window system ends at once.
    std::function<Qt::DropAction(QDrag *)> ExecuteDrag;

signals:
    void PickedUp(int n);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<TImage *, SlotCount> Tiles;
    TTilePictures Pictures;
    TMenuEditor *Editor;
    TCardSession *Cards;
    TCommands *Commands;
    TTileDrag *Drag;
    TTileDrops *Drops;
};

// What a screen reader calls slot n's tile: its place, kind and name ("Slot 2, top: FXE, GAME1");
// the path is left to its description.
QString ShortSlotName(int n, const TMenuSlot &slot);

// The keys and moves that act on slot n's tile, for its tooltip.
QString TileKeysText(int n);
