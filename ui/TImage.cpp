/*
 * Paints a picture with an optional see-through look, highlight frame and warning mark, and turns
 * mouse presses into clicks. The setters only store state and ask for a repaint; paintEvent then
 * draws the layers in order, the warning last. The see-through copy is a cache: whatever may
 * change the picture empties it, and the next see-through paint builds it again.
 */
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
    // The cache is dropped before the caller draws, so a reference kept and drawn into after a
    // later paint would leave it out of date; call Canvas again for each round of drawing.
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

void TImage::SetWarning(bool warning)
{
    if (warning == HasWarning)
        return;
    HasWarning = warning;
    // The mark touches only its corner, so only that part is repainted.
    update(WarningRect());
}

QRect TImage::WarningRect() const
{
    constexpr int Width = 15;
    constexpr int Height = 14;
    // In a control of 32 by 32 pixels this is the rectangle at (17, 18).
    return {width() - Width, height() - Height, Width, Height};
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
        // The pen is centred on the outline, so the rectangle is drawn in by half its width to
        // keep the frame inside the control: at 32 pixels wide it covers columns 0, 1, 30 and 31.
        painter.drawRect(rect().adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    if (HasWarning)
        DrawWarning(painter);
}

// An amber triangle with a dark edge and an exclamation mark, readable on the bubble and on the
// window's face alike.
void TImage::DrawWarning(QPainter &painter) const
{
    // The half pixel puts the middle of the one-pixel edge on pixel centres and keeps it inside
    // WarningRect, the only area that SetWarning repaints.
    const QRectF r = QRectF(WarningRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPolygonF triangle{{r.center().x(), r.top()}, r.bottomRight(), r.bottomLeft()};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x30, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xC0, 0x00));
    painter.drawPolygon(triangle);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const int x = int(r.center().x());
    painter.drawRect(x - 1, int(r.top()) + 5, 2, 4);
    painter.drawRect(x - 1, int(r.bottom()) - 3, 2, 2);
    painter.restore();
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is down clears this, which calls the click off.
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
