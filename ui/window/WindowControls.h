#pragma once

#include "SlotKind.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TImage;

// The window's controls as its layout places them: each gets its name (which tests and screen
// readers find it by), its place and size in the window's pixels, and the look the window gives
// every control of its type.

template <class T>
T *Place(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

// A slot tile, starting as a see-through copy of the blank tile.
TImage *PlaceTile(QWidget *parent, const char *name, int left, int top);
// A kind's icon, at its own size.
TImage *PlaceIcon(QWidget *parent, const char *name, int left, int top, TSlotKind kind);
// An edit box that takes only what a menu file can hold, and says so when it refuses a key.
QLineEdit *PlaceEdit(QWidget *parent, const char *name, int left, int top, int width, int maxLength,
                     const QString &text = {});
QRadioButton *PlaceOption(QWidget *parent, const char *name, int top, int width,
                          const QString &caption);
QCheckBox *PlaceCheck(QWidget *parent, const char *name, int left, int top, int width,
                      const QString &caption);
// A label takes the size of its caption.
QLabel *PlaceLabel(QWidget *parent, const char *name, int left, int top, const QString &caption);
QPushButton *PlaceButton(QWidget *parent, const char *name, int left, int top,
                         const QString &caption);
