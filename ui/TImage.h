#pragma once

#include <QImage>
#include <QWidget>

// A picture control: shows its picture unscaled at its top-left corner and reports clicks.
// Opaque, it draws every pixel; see-through (Transparent), it leaves out the pixels of the
// picture's bottom-left colour so the window's face shows through them.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return Bitmap; }
    void SetPicture(const QImage &picture);

    // Direct access for drawing into the picture pixel by pixel; the control repaints with the
    // new content, and works out its see-through pixels anew, after the caller is done.
    QImage &Canvas();

    bool Transparent() const { return IsTransparent; }
    // Setting the value that the control has already does nothing and repaints nothing.
    void SetTransparent(bool transparent);

    // A frame in the highlight colour round the picture, marking where a dragged tile would land.
    bool Highlighted() const { return IsHighlighted; }
    void SetHighlighted(bool highlighted);

    QSize sizeHint() const override { return Bitmap.size(); }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage Bitmap;
    QImage SeeThrough; // built lazily from Bitmap; null while out of date
    bool IsTransparent = false;
    bool IsHighlighted = false;
    bool Pressed = false;
};
