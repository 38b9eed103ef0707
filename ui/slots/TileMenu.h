#pragma once

#include "SlotKind.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QMenu;
class QPoint;
class QWidget;
class TImage;

// What can be done to a slot from its tile.
struct TTileActions
{
    std::function<void(int n)> PickUp; // into the pending controls
    std::function<void(int n)> Copy;   // onto the clipboard
    std::function<void(int n)> Paste;  // from the clipboard
    std::function<void(int n)> Clear;
    std::function<void(int n, int other)> Swap;
    std::function<bool()> CanPaste;
    // Going down into the menu file an RBM slot leads to; offered only where that file is there.
    std::function<void(int n)> OpenSubMenu;
    std::function<bool(int n)> CanOpenSubMenu;
};

// The tiles' own commands: the context menu (right click on a tile, or the Menu key or
// Shift+F10 for the selected tile) and the double click that picks a slot up. The menu opens
// without waiting for it, so it holds up nothing.
class TTileMenu : public QObject
{
    Q_OBJECT

public:
    TTileMenu(const std::array<TImage *, SlotCount> &tiles, TTileActions actions, QObject *parent);

    // Shows slot n's menu with its top-left corner at the screen point.
    QMenu *Popup(int n, const QPoint &at);

    // Alt+1 to Alt+9 select that slot; the Menu key and Shift+F10 open the selected slot's menu
    // below the middle of its tile. The keys work wherever the focus is in the window.
    void AddKeys(QWidget *window, const std::function<int()> &selected,
                 const std::function<void(int n)> &select);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int SlotOf(const QObject *object) const;

    std::array<TImage *, SlotCount> Tiles;
    TTileActions Actions;
};

// The keys and moves that act on slot n's tile, for its tooltip.
QString TileKeysText(int n);
