/*
 * Lets a window and the controls given to Watch take one dropped local file. The event filter sees
 * a drag before the control does, accepts it when it carries exactly one local file, and passes
 * the name to Open; anything else goes on to the control.
 */
#include "FileDrops.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

namespace {

// The one local file that a drag carries, or an empty name for anything else.
QString DraggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

TFileDrops::TFileDrops(QWidget *window, TOpen open) : QObject(window), Open(std::move(open))
{
    window->setAcceptDrops(true);
    Watch(window);
}

void TFileDrops::Watch(QWidget *control)
{
    control->installEventFilter(this);
}

bool TFileDrops::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    // The enter and move events derive from QDropEvent, so this cast holds for all three types.
    auto *drop = static_cast<QDropEvent *>(event);
    const QString fileName = DraggedFile(drop->mimeData());
    if (fileName.isEmpty())
        return QObject::eventFilter(watched, event);
    drop->acceptProposedAction();
    // Open runs from the event loop once the drop is over, so a dialog it shows does not hold up
    // the drag's source.
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [open = Open, fileName] { open(fileName); });
    return true;
}
