#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

// The small sign a tile may carry over its bottom-right corner: the warning of a target that is
// not on the card, or the sign of a target on a card that is not mounted, which says nothing of
// the target itself.
enum class TTileSign
{
    None,
    Warning,
    NotMounted
};

// A picture control: shows its picture unscaled at its top-left corner and reports clicks.
// Opaque, it draws every pixel; see-through (Transparent), it leaves out the pixels of the
// picture's bottom-left colour so the window's face shows through them.
//
// It may also hold the same picture drawn at twice the resolution. On a screen with more than one
// device pixel per logical pixel it shows that one, by the same rules, in the same logical place.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return Bitmap; }
    // The picture at twice the resolution is optional; without one, every screen gets Picture().
    void SetPicture(const QImage &picture, const QImage &picture2x = {});
    const QImage &Picture2x() const { return Bitmap2x; }

    // Direct access for drawing into the picture pixel by pixel; the control repaints with the
    // new content, and works out its see-through pixels anew, after the caller is done.
    QImage &Canvas();
    QImage &Canvas2x();

    bool Transparent() const { return IsTransparent; }
    // Setting the value that the control has already does nothing and repaints nothing.
    void SetTransparent(bool transparent);

    // A frame in the highlight colour round the picture, marking where a dragged tile would land.
    bool Highlighted() const { return IsHighlighted; }
    void SetHighlighted(bool highlighted);

    // A small sign drawn over the bottom-right corner of the picture, never into it.
    TTileSign Sign() const { return Shown; }
    void SetSign(TTileSign sign);
    bool Warning() const { return Shown == TTileSign::Warning; }
    void SetWarning(bool warning) { SetSign(warning ? TTileSign::Warning : TTileSign::None); }
    // Where the sign goes, in the control's coordinates.
    QRect WarningRect() const;

    QSize sizeHint() const override { return Bitmap.size(); }

    // How screen readers see the control: a plain picture; a button whose press is a click (a
    // kind's icon); or one of a group of options (a slot's tile), chosen while it is opaque, as
    // the selected tile is the one drawn with its white square.
    enum class TAccessibleKind
    {
        Picture,
        Button,
        Option
    };
    TAccessibleKind AccessibleKind() const { return Kind; }
    void SetAccessibleKind(TAccessibleKind kind);
    bool IsChosen() const { return Kind == TAccessibleKind::Option && !IsTransparent; }
    // Tells screen readers that this option has become the one in use, as a focus change would:
    // the tiles never take the focus, so a reader that speaks the focused control would stay
    // silent when the selection moves.
    void AnnounceChosen();
    // The keys that do what a click does, for screen readers to announce.
    QStringList KeyBindings() const { return Keys; }
    void SetKeyBindings(const QStringList &keys) { Keys = keys; }

    // What a click does, for a screen reader's press.
    void Click() { emit Clicked(); }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void DrawWarning(QPainter &painter) const;
    void DrawNotMounted(QPainter &painter) const;
    void DrawPicture(QPainter &painter);

    QImage Bitmap;
    QImage SeeThrough; // built lazily from Bitmap; null while out of date
    QImage Bitmap2x;
    QImage SeeThrough2x;
    bool IsTransparent = false;
    bool IsHighlighted = false;
    TTileSign Shown = TTileSign::None;
    bool Pressed = false;
    TAccessibleKind Kind = TAccessibleKind::Picture;
    QStringList Keys;
};
