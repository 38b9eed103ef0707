#pragma once

#include "SlotKind.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QEvent;
class QMimeData;
class TCardSession;
class TMenuEditor;
class TSlotTiles;

// The local files that a drag carries, when a slot tile takes it: only file: URLs, and not the one
// folder that the window takes for the card. Empty otherwise. Files of any type are taken, so that
// a drop of files that no slot boots is refused with the reason, never passed on to the window,
// which would take a lone file for a menu file to open.
QStringList TileDropFiles(const QMimeData *data);

// Files dropped from a file manager onto a slot tile fill slots with their gp:\ paths on the
// card (see TileDropPlan.h for which slots). The tile under the pointer is framed while a drop
// there would be taken. A drop with a file of another type is refused as a whole: its source is
// told that nothing was taken, and the reason follows. Drags that no tile takes (web addresses,
// a folder) pass on to the window. The drop is handled once it is over, so that a message box
// does not hold up the program that the files came from.
class TTileDrops : public QObject
{
    Q_OBJECT

public:
    TTileDrops(TSlotTiles *tiles, TMenuEditor *editor, TCardSession *cards, QWidget *window);

    // An event of slot n's tile; true when a drop of files took it.
    bool TileEvent(int n, QEvent *event);

    // Files dropped on slot n. The card that names them is the known one, or else the FAT file
    // system that holds the first of them, or else a folder that the user is asked for. Files
    // from elsewhere are copied onto the card first, each after a question. A drop that cannot
    // be taken whole raises an error that lists why, and nothing changes, the card included;
    // cancelling a question changes nothing either. Files of a type that no slot boots are
    // refused before anything else is asked; so are files whose disk or server does not answer,
    // and files for a card that does not answer.
    void Take(int n, const QStringList &files);

private:
    QStringList DraggedFiles(const QMimeData *data, bool entering);
    static void RefuseFilesNotAnswering(const QStringList &files);

    TSlotTiles *Tiles;
    TMenuEditor *Editor;
    TCardSession *Cards;
    QWidget *Window;
    // The files of the drag under way, as TileDropFiles found them for its addresses.
    QList<QUrl> DragUrls;
    QStringList DragFiles;
};
