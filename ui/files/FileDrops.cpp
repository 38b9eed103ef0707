#include "FileDrops.h"

#include "FileName.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

// QUrl::toLocalFile() reads the percent escapes as UTF-8 and turns the bytes that are not into
// U+FFFD, after which the name leads nowhere. The escapes are the name's bytes: they are taken
// as they are, as the command line takes its arguments.
QString LocalFileOfUrl(const QUrl &url)
{
    if (!url.isLocalFile())
        return {};
    const QString host = url.host();
    if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return url.toLocalFile(); // a share, named as Qt names it
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return FileNameFromNative(bytes);
}

bool AcceptAsCopy(QDropEvent *event)
{
    if (event->possibleActions().testFlag(Qt::CopyAction))
        event->setDropAction(Qt::CopyAction);
    else if (event->possibleActions().testFlag(Qt::LinkAction))
        event->setDropAction(Qt::LinkAction);
    else
        return false;
    event->accept();
    return true;
}

namespace {

// The one local file that a drag carries, or an empty name for anything else.
QString DraggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    return LocalFileOfUrl(data->urls().first());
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
    auto *drop = static_cast<QDropEvent *>(event);
    const QString fileName = DraggedFile(drop->mimeData());
    if (fileName.isEmpty() || !AcceptAsCopy(drop))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [open = Open, fileName] { open(fileName); });
    return true;
}
