/*
 * Decodes the bytes first and then replaces control characters one for one, so the decoded text
 * keeps its length.
 */
#include "TerminalText.h"

#include "Ansi.h"

QString Printable(const QByteArray &ansi)
{
    QString text = FromAnsi(ansi);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    }
    return text;
}
