#pragma once

// Measuring whether a control's caption fits: the window's sizes are fixed, so a caption that
// does not fit is cut off, not given more room.

#include <QImage>
#include <QWidget>

// Renders the control 40 pixels wider than it is and counts the columns that it draws past its
// own width: that part of its caption is cut off at its real size.
inline int DrawnPastWidth(QWidget *control)
{
    const QSize own = control->size();
    control->resize(own.width() + 40, own.height());
    QImage wide(control->size(), QImage::Format_RGB32);
    wide.fill(Qt::magenta);
    control->render(&wide);
    control->resize(own);
    int columns = 0;
    for (int x = own.width(); x < wide.width() - 1; ++x) {
        for (int y = 0; y < wide.height(); ++y) {
            if (wide.pixel(x, y) != wide.pixel(wide.width() - 1, y)) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}
