/*
 * Turns right clicks, double clicks and keys on the slot tiles into calls of the functions in
 * Actions; nothing here changes a slot itself. Mouse events arrive through one event filter that
 * the constructor puts on each tile, and SlotOf turns the watched object into a slot number. The
 * keys exist only once AddKeys has been called. Right click and menu key both end in Popup, which
 * builds a new menu for the slot each time.
 */
#include "TileMenu.h"

#include "Commands.h"
#include "ErrorReport.h"
#include "SlotText.h"
#include "TImage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>

TTileMenu::TTileMenu(const std::array<TImage *, SlotCount> &tiles, TTileActions actions,
                     QObject *parent)
    : QObject(parent), Tiles(tiles), Actions(std::move(actions))
{
    for (TImage *tile : Tiles) {
        tile->setContextMenuPolicy(Qt::DefaultContextMenu);
        tile->installEventFilter(this);
    }
}

// Slots count from 1 while Tiles counts from 0, so slot 3 is Tiles[2] and 0 is free to mean "not a
// tile".
int TTileMenu::SlotOf(const QObject *object) const
{
    for (int n = 1; n <= SlotCount; ++n) {
        if (Tiles[n - 1] == object)
            return n;
    }
    return 0;
}

bool TTileMenu::eventFilter(QObject *watched, QEvent *event)
{
    const int n = SlotOf(watched);
    if (n == 0)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        Popup(n, static_cast<QContextMenuEvent *>(event)->globalPos());
        // True ends the event here, so the tile does not handle it as well.
        return true;
    }
    // The double click's first click has selected the tile already; the tile still sees this
    // event as a press, so its release is a click as before.
    if (event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Guarded([this, n] { Actions.PickUp(n); })();
    return false;
}

QMenu *TTileMenu::Popup(int n, const QPoint &at)
{
    auto *menu = new QMenu(Tiles[n - 1]);
    // The menu deletes itself on closing, so the returned pointer must not be kept beyond that.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("TileMenu"));
    // The slot number and the action are captured by value, because an entry is triggered after
    // Popup has returned.
    const auto add = [this, menu, n](QMenu *into, const QString &text,
                                     const std::function<void(int)> &action) {
        QAction *item = into->addAction(text);
        connect(item, &QAction::triggered, this, Guarded([action, n] { action(n); }));
        return item;
    };
    add(menu, tr("Pick up"), Actions.PickUp);
    add(menu, tr("Copy"), Actions.Copy);
    // Asked once, as the menu is built; CanPaste must therefore be set, whereas CanOpenSubMenu may
    // be left empty.
    add(menu, tr("Paste"), Actions.Paste)->setEnabled(Actions.CanPaste());
    add(menu, tr("Clear"), Actions.Clear);
    QMenu *swap = menu->addMenu(tr("Swap with"));
    for (int other = 1; other <= SlotCount; ++other) {
        QAction *item = add(
            swap, tr("%1 %2", "a slot's number and place").arg(other).arg(ShownSlotPlace(other)),
            [this, other](int self) { Actions.Swap(self, other); });
        // The slot's own entry stays in the list, greyed, so each slot keeps its position there.
        item->setEnabled(other != n);
    }
    if (Actions.CanOpenSubMenu && Actions.CanOpenSubMenu(n)) {
        menu->addSeparator();
        add(menu, tr("Open sub-menu"), Actions.OpenSubMenu);
    }
    menu->popup(at);
    return menu;
}

void TTileMenu::AddKeys(QWidget *window, const std::function<int()> &selected,
                        const std::function<void(int)> &select)
{
    // Needs at least SlotCount keys, in slot order: the first selects slot 1.
    const QList<QKeySequence> slotKeys = FindCommand(TCommandId::SelectSlot).Keys;
    for (int n = 1; n <= SlotCount; ++n) {
        auto *key = new QShortcut(slotKeys.at(n - 1), window);
        connect(key, &QShortcut::activated, this, Guarded([select, n] { select(n); }));
    }
    auto *menuKey = new QShortcut(window);
    menuKey->setKeys(FindCommand(TCommandId::SlotMenu).Keys);
    connect(menuKey, &QShortcut::activated, this, [this, selected] {
        // The selection is read when the key is pressed, not when it is set up; it must be 1 to
        // SlotCount, as it indexes Tiles.
        TImage *tile = Tiles[selected() - 1];
        Popup(selected(), tile->mapToGlobal(tile->rect().center()));
    });
}

// The keys come from the same commands that AddKeys binds, so tooltip and shortcuts agree.
QString TileKeysText(int n)
{
    return QCoreApplication::translate("TTileMenu",
                                       "%1 selects it. Double click: pick up. Drag onto another "
                                       "tile: swap, with Ctrl: copy. Right click, %2: more.")
        .arg(KeysText({FindCommand(TCommandId::SelectSlot).Keys.at(n - 1)}),
             KeysText(FindCommand(TCommandId::SlotMenu).Keys));
}
