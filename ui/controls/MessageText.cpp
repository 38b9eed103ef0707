#include "MessageText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A sentence, a blank line, then about ten names of a list...
constexpr qsizetype MaxLines = 12;
// ...as long as they make no more than this many characters in all, which wrap to some twenty
// lines in the box: a list of long sentences names fewer files.
constexpr qsizetype MaxCharacters = 1000;
// A name or path without a space to wrap at: this many characters fit the box's width.
constexpr qsizetype MaxWordLength = 72;
// A line that wraps: this many characters make about three lines in the box, so that even
// MaxLines such lines stay within a small screen's height.
constexpr qsizetype MaxLineLength = 240;

const QChar Ellipsis(0x2026);

// The beginning and the end of text with an ellipsis between, length characters in all.
QString CutInTheMiddle(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    qsizetype head = (length - 1) / 2;
    qsizetype tail = length - 1 - head;
    // Never half of a character that takes two UTF-16 units.
    if (head > 0 && text[head - 1].isHighSurrogate())
        --head;
    if (tail > 0 && text[text.size() - tail].isLowSurrogate())
        --tail;
    return text.left(head) + Ellipsis + text.right(tail);
}

// The line with each over-long word cut, and the line itself cut when still too long.
QString ShortLine(const QString &line)
{
    QString shown;
    qsizetype start = 0;
    while (start < line.size()) {
        qsizetype end = start;
        const bool space = line[start].isSpace();
        while (end < line.size() && line[end].isSpace() == space)
            ++end;
        const QString piece = line.mid(start, end - start);
        shown += space ? piece : CutInTheMiddle(piece, MaxWordLength);
        start = end;
    }
    return CutInTheMiddle(shown, MaxLineLength);
}

} // namespace

QString ShownMessage(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    QStringList shown;
    qsizetype characters = 0;
    for (const QString &line : lines) {
        const QString kept = ShortLine(line);
        if (shown.size() == MaxLines ||
            (!shown.isEmpty() && characters + kept.size() > MaxCharacters))
            break;
        shown << kept;
        characters += kept.size();
    }
    const qsizetype more = lines.size() - shown.size();
    if (more > 0)
        shown << QCoreApplication::translate("TProgramMessage", "and %Ln more", nullptr, int(more));
    const QString result = shown.join(u'\n');
    return result == text ? text : result;
}
