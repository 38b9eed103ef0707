#pragma once

#include "SlotKind.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

class QMimeData;
class TCard;
class TForm1;
class TImage;

// The local files that a drag carries, when a slot tile can take it: only file: URLs, at least
// one of them of a type that a slot boots (.fxe, .bin, .rbm in any case). Empty otherwise. A
// drag that also carries other files is taken, so that the drop can say why they do not fit.
QStringList TileDropFiles(const QMimeData *data);

// Files dropped from a file manager onto a slot tile fill slots with their gp:\ paths on the
// card (see TileDropPlan.h for which slots). The tile under the pointer is framed while a drop
// there would be taken; drags that no tile takes, a single menu file among them, pass on to the
// window, which opens them. The drop is handled once it is over, so that a message box does not
// hold up the program that the files came from.
class TTileDrops : public QObject
{
    Q_OBJECT

public:
    // tiles[n - 1] is slot n's tile; select makes a slot the selected one.
    TTileDrops(const std::array<TImage *, SlotCount> &tiles, TForm1 *window,
               std::function<void(int)> select);

    // Files dropped on slot n. The card that names them is the known one, or else the FAT file
    // system that holds the first of them, or else a folder that the user is asked for. A drop
    // that cannot be taken whole raises an error that lists why, and nothing changes, the card
    // included; cancelling the question for the card's folder changes nothing either.
    void Take(int n, const QStringList &files);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int SlotOf(const QObject *object) const;
    TCard CardFor(const QString &file) const;
    void TellUnplaced(const QString &text);

    std::array<TImage *, SlotCount> Tiles;
    TForm1 *Window;
    std::function<void(int)> Select;
};
