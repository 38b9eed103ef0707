#include "TImage.h"

#include "TileLook.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void TImage::SetPicture(const QImage &picture)
{
    Bitmap = picture;
    SeeThrough = QImage();
    update();
}

QImage &TImage::Canvas()
{
    SeeThrough = QImage();
    update();
    return Bitmap;
}

void TImage::SetTransparent(bool transparent)
{
    if (transparent == IsTransparent)
        return;
    IsTransparent = transparent;
    // An opaque picture covers its whole area, so the window need not paint beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!IsTransparent) {
        painter.drawImage(0, 0, Bitmap);
        return;
    }
    if (SeeThrough.isNull())
        SeeThrough = SeeThroughLook(Bitmap);
    painter.drawImage(0, 0, SeeThrough);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    Pressed = event->button() == Qt::LeftButton;
}

// Like a button, a click counts when the left button is released over the control.
void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = Pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    Pressed = false;
    if (click)
        emit Clicked();
}
