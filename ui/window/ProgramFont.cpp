#include "ProgramFont.h"

#include <QApplication>

QFont ProgramFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

void HoldProgramFont()
{
    // Setting the same font again changes nothing and sends no further change.
    const QFont font = ProgramFont();
    if (QApplication::font() != font)
        QApplication::setFont(font);
}
