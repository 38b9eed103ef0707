/*
 * Builds the child controls of a window at fixed pixel positions and gives each type its look.
 * Each function here that places a control first calls the Place template, which creates the
 * control as a child of the given parent, and then sets pictures, text or style on it. The parent
 * owns the result, so callers must not keep the returned pointer beyond the parent's life.
 */
#include "WindowControls.h"

#include "AnsiValidator.h"
#include "CompactStyle.h"
#include "ComposeTile.h"
#include "RefusedInputTip.h"
#include "TImage.h"
#include "TilePictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The pictures of twice the resolution are read only where a screen has the pixels for them.
bool SharpScreens()
{
    // The application reports the highest ratio among its screens, so one screen at 1.5 is enough.
    // The answer is taken when a picture is placed, not again later.
    return qApp->devicePixelRatio() > 1;
}

// One style serves all option buttons and check boxes of the window; it is created with the first.
QStyle *CaptionStyle(QWidget *window)
{
    auto *style = window->findChild<TCompactStyle *>(QString(), Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new TCompactStyle;
        // Setting a style on a widget does not transfer ownership, so the parent is what frees it.
        // It also lets the search above find the style next time; without it every call would
        // create another.
        style->setParent(window);
    }
    return style;
}

// The limit alone picks the wording: any edit limited to MaxPathLength gets the path text. Both %n
// marks become the number, so a name limit of 40 reads "Only 40 characters fit".
QString RefusalText(int maxLength)
{
    return maxLength == MaxPathLength
               ? QCoreApplication::translate(
                     "TForm1",
                     "Only %n characters fit: menu files hold a path of at most %n characters",
                     nullptr, maxLength)
               : QCoreApplication::translate(
                     "TForm1",
                     "Only %n characters fit: menu files hold a name of at most %n characters",
                     nullptr, maxLength);
}

} // namespace

TImage *PlaceTile(QWidget *parent, const char *name, int left, int top)
{
    auto *tile = Place<TImage>(parent, name, left, top, TileSize, TileSize);
    tile->SetPicture(LoadBlankTile(), SharpScreens() ? LoadBlankTile(2) : QImage());
    tile->SetTransparent(true);
    return tile;
}

TImage *PlaceIcon(QWidget *parent, const char *name, int left, int top, TSlotKind kind)
{
    // Loaded before placing because its normal-resolution size sets the control's size.
    const QImage icon = LoadKindIcon(kind);
    auto *image = Place<TImage>(parent, name, left, top, icon.width(), icon.height());
    image->SetPicture(icon, SharpScreens() ? LoadKindIcon(kind, 2) : QImage());
    return image;
}

QLineEdit *PlaceEdit(QWidget *parent, const char *name, int left, int top, int width, int maxLength,
                     const QString &text)
{
    auto *edit = Place<QLineEdit>(parent, name, left, top, width, 21);
    edit->setMaxLength(maxLength);
    // Set before the validator is attached, so only the length limit acts on the starting text.
    edit->setText(text);
    auto *validator = new TAnsiValidator(edit);
    edit->setValidator(validator);
    new TRefusedInputTip(edit, validator, RefusalText(maxLength));
    return edit;
}

// Options under one parent exclude each other, as Qt does by default for radio buttons.
QRadioButton *PlaceOption(QWidget *parent, const char *name, int top, int width,
                          const QString &caption)
{
    auto *option = Place<QRadioButton>(parent, name, 328, top, width, 17);
    option->setStyle(CaptionStyle(parent));
    option->setText(caption);
    return option;
}

QCheckBox *PlaceCheck(QWidget *parent, const char *name, int left, int top, int width,
                      const QString &caption)
{
    auto *check = Place<QCheckBox>(parent, name, left, top, width, 17);
    check->setStyle(CaptionStyle(parent));
    check->setText(caption);
    return check;
}

QLabel *PlaceLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *label = Place<QLabel>(parent, name, left, top, 0, 13);
    label->setText(caption);
    // Replaces the provisional width of 0, so it must follow setText.
    label->adjustSize();
    return label;
}

QPushButton *PlaceButton(QWidget *parent, const char *name, int left, int top,
                         const QString &caption)
{
    auto *button = Place<QPushButton>(parent, name, left, top, 75, 25);
    button->setText(caption);
    // Enter presses a button only while it has the focus; there is no default button.
    button->setAutoDefault(true);
    return button;
}
