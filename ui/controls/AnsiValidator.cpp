#include "AnsiValidator.h"

#include "Ansi.h"

#include <utility>

namespace {

// The character at i, both halves of it when it lies beyond the 16-bit range.
QString CharacterAt(const QString &text, qsizetype i)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return text.mid(i, 2);
    return text.mid(i, 1);
}

} // namespace

QValidator::State TAnsiValidator::validate(QString &input, int &) const
{
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!IsAnsiChar(input[i])) {
            Refused = CharacterAt(input, i);
            return Invalid;
        }
    }
    return Acceptable;
}

QString TAnsiValidator::TakeRefused() const
{
    return std::exchange(Refused, QString());
}
