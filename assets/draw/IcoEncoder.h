#pragma once

#include <QByteArray>
#include <QImage>

// Writes a Windows icon file holding one 16-colour image with an all-opaque mask.
class TIcoEncoder
{
public:
    // The image must be indexed with exactly 16 colour table entries.
    static QByteArray encode4(const QImage &indexed);
};
