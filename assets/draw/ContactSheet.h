#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

// A sheet for looking at the artwork: every picture enlarged and at its real
// size, the tiles as the window shows them, composed and see-through, and the
// desktop icons at every size on a light and a dark desktop.
class TContactSheet
{
public:
    // Reads the pictures from `folder`; a null image if one is missing.
    static QImage build(const QString &folder);

private:
    static QImage compose(const QImage &blank, const QImage &icon);
    static QImage seeThrough(const QImage &tile, QRgb background);
    static QImage enlarged(const QImage &image, int factor);
    static bool drawDesktopIcons(QPainter &p, const QString &folder, int top, int width);
};
