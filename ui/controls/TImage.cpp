#include "TImage.h"

#include "ImageAccessible.h"
#include "TileLook.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    TImageAccessible::Install();
}

void TImage::SetAccessibleKind(TAccessibleKind kind)
{
    Kind = kind;
}

void TImage::SetPicture(const QImage &picture, const QImage &picture2x)
{
    Bitmap = picture;
    Bitmap2x = picture2x;
    SeeThrough = QImage();
    SeeThrough2x = QImage();
    update();
}

QImage &TImage::Canvas()
{
    SeeThrough = QImage();
    update();
    return Bitmap;
}

QImage &TImage::Canvas2x()
{
    SeeThrough2x = QImage();
    update();
    return Bitmap2x;
}

void TImage::SetTransparent(bool transparent)
{
    if (transparent == IsTransparent)
        return;
    IsTransparent = transparent;
    // An opaque picture covers its whole area, so the window need not paint beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
    update();
    if (Kind == TAccessibleKind::Option && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TImage::AnnounceChosen()
{
    if (!QAccessible::isActive() || !IsChosen())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void TImage::SetHighlighted(bool highlighted)
{
    if (highlighted == IsHighlighted)
        return;
    IsHighlighted = highlighted;
    update();
}

void TImage::SetSign(TTileSign sign)
{
    if (sign == Shown)
        return;
    Shown = sign;
    update(WarningRect());
}

QRect TImage::WarningRect() const
{
    constexpr int Width = 15;
    constexpr int Height = 14;
    return {width() - Width, height() - Height, Width, Height};
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DrawPicture(painter);
    if (IsHighlighted) {
        constexpr int width = 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    if (Shown == TTileSign::Warning)
        DrawWarning(painter);
    else if (Shown == TTileSign::NotMounted)
        DrawNotMounted(painter);
}

namespace {

// The see-through look of a picture. Tiles that show the same picture (all the blank ones at
// start) share one look, as they share the picture.
QImage SharedSeeThroughLook(const QImage &picture)
{
    static qint64 lastPicture = 0;
    static QImage lastLook;
    if (picture.isNull() || picture.cacheKey() != lastPicture) {
        lastLook = SeeThroughLook(picture);
        lastPicture = picture.cacheKey();
    }
    return lastLook;
}

} // namespace

// The picture of twice the resolution, where there is one and the screen has the pixels for it,
// is drawn at half its size in logical pixels, so each of its pixels is one device pixel.
void TImage::DrawPicture(QPainter &painter)
{
    const bool sharp = !Bitmap2x.isNull() && devicePixelRatioF() > 1;
    if (sharp && Bitmap2x.devicePixelRatio() != 2)
        Bitmap2x.setDevicePixelRatio(2);
    if (!IsTransparent) {
        painter.drawImage(0, 0, sharp ? Bitmap2x : Bitmap);
        return;
    }
    QImage &seeThrough = sharp ? SeeThrough2x : SeeThrough;
    if (seeThrough.isNull())
        seeThrough = SharedSeeThroughLook(sharp ? Bitmap2x : Bitmap);
    painter.drawImage(0, 0, seeThrough);
}

// An amber triangle with a dark edge and an exclamation mark, readable on the bubble and on the
// window's face alike.
void TImage::DrawWarning(QPainter &painter) const
{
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

// A slate-grey card, its top-right corner cut as a memory card's is, crossed by a white bar: the
// card is away. Grey and square, it is not mistaken for the amber warning.
void TImage::DrawNotMounted(QPainter &painter) const
{
    const QRect r = WarningRect().adjusted(2, 0, 0, 0);
    const QPolygon card{QPoint(r.left(), r.top()), QPoint(r.right() - 4, r.top()),
                        QPoint(r.right(), r.top() + 4), QPoint(r.right(), r.bottom()),
                        QPoint(r.left(), r.bottom())};
    painter.save();
    painter.setPen(QPen(QColor(0x20, 0x28, 0x30), 1));
    painter.setBrush(QColor(0x70, 0x80, 0x90));
    painter.drawPolygon(card);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(r.left() + 3, r.center().y() - 1, r.width() - 6, 3);
    painter.restore();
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
