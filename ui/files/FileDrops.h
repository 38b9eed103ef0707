#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QDropEvent;
class QWidget;

// The local file that a file: URL names, with the very bytes that its escapes stand for (see
// FileName.h); empty for any other URL.
QString LocalFileOfUrl(const QUrl &url);

// Accepts a drag or drop of files as a copy, or else as a link, whatever the source proposes:
// a source that saw its files taken as a move could delete them. False when neither is offered.
bool AcceptAsCopy(QDropEvent *event);

// Lets one local file be dropped anywhere on a window to be opened, its edit boxes included;
// the boxes keep taking dropped text. The file is handed over once the drop is over, so that an
// error box does not hold up the program that the file was dragged from.
class TFileDrops : public QObject
{
    Q_OBJECT

public:
    using TOpen = std::function<void(const QString &fileName)>;

    TFileDrops(QWidget *window, TOpen open);

    // A control that takes drops of its own, such as an edit box, takes a file's drop for the
    // window.
    void Watch(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TOpen Open;
};
