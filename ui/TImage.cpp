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

void TImage::SetHighlighted(bool highlighted)
{
    if (highlighted == IsHighlighted)
        return;
    IsHighlighted = highlighted;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!IsTransparent) {
        painter.drawImage(0, 0, Bitmap);
    } else {
        if (SeeThrough.isNull())
            SeeThrough = SeeThroughLook(Bitmap);
        painter.drawImage(0, 0, SeeThrough);
    }
    if (IsHighlighted) {
        constexpr int width = 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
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
