/*
 * The size is in pixels, not points, so it does not follow the screen's DPI.
 */
#include "ProgramFont.h"

QFont ProgramFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}
