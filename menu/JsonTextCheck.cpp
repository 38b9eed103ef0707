/*
 * Walks the text of a JSON document and reports the first repeated key or lone surrogate. Value
 * picks the method for each kind of value, and Object and Array call it again for what they hold.
 * They share Where, the path to the current place, which grows on the way in, shrinks on the way
 * out and is copied into a fault. Once a fault is set, Done holds and the loops of Object and
 * Array end.
 */
#include "JsonTextCheck.h"

#include <QSet>

namespace {

// Walks a document that QJsonDocument has already accepted, so the text is known to be
// well-formed JSON within Qt's nesting limit: the walk only has to find its way, not to judge.
class TJsonWalk
{
public:
    // Keeps pointers into the array's data, so the array must outlive the walk and stay unchanged.
    explicit TJsonWalk(const QByteArray &json) : At(json.constData()), End(At + json.size()) {}

    std::optional<TJsonTextFault> Run()
    {
        Value();
        return Fault;
    }

private:
    bool Done() const { return Fault.has_value() || At >= End; }

    void SkipSpace()
    {
        while (At < End && (*At == ' ' || *At == '\t' || *At == '\n' || *At == '\r'))
            ++At;
    }

    void Value()
    {
        SkipSpace();
        if (Done())
            return;
        if (*At == '{')
            Object();
        else if (*At == '[')
            Array();
        else if (*At == '"')
            String();
        else
            Scalar();
    }

    void Object()
    {
        ++At; // {
        QSet<QString> keys;
        for (SkipSpace(); !Done() && *At != '}'; SkipSpace()) {
            if (*At == ',') {
                ++At;
                continue;
            }
            const QString key = String();
            // A lone surrogate in the key stops here, before the key joins the path, so the fault
            // leads to the object that holds it.
            if (Done())
                return;
            Where.append({key, -1});
            if (keys.contains(key)) {
                Fault = TJsonTextFault{TJsonTextFault::DuplicateKey, Where, {}};
                return;
            }
            keys.insert(key);
            SkipSpace();
            ++At; // :
            Value();
            Where.removeLast();
        }
        ++At; // }
    }

    void Array()
    {
        ++At; // [
        Where.append({QString(), 0});
        for (SkipSpace(); !Done() && *At != ']'; SkipSpace()) {
            if (*At == ',') {
                ++At;
                ++Where.last().Index;
                continue;
            }
            Value();
        }
        Where.removeLast();
        ++At; // ]
    }

    void Scalar()
    {
        while (At < End && *At != ',' && *At != '}' && *At != ']' && *At != ' ' && *At != '\t' &&
               *At != '\n' && *At != '\r')
            ++At;
    }

    // The text of a string, its escapes decoded; a lone surrogate is recorded as the fault.
    QString String()
    {
        ++At; // "
        QString text;
        // Start of the stretch not yet copied. Stretches end only at a quote or backslash, which
        // never occur inside a multi-byte UTF-8 character, so none is split.
        const char *run = At;
        while (At < End && *At != '"') {
            if (*At != '\\') {
                ++At;
                continue;
            }
            text += QString::fromUtf8(run, At - run);
            ++At;
            if (At < End && *At == 'u')
                text += Escaped();
            else if (At < End)
                text += Unescaped(*At++);
            run = At;
        }
        text += QString::fromUtf8(run, At - run);
        ++At; // "
        return text;
    }

    static QChar Unescaped(char c)
    {
        switch (c) {
        case 'b':
            return u'\b';
        case 'f':
            return u'\f';
        case 'n':
            return u'\n';
        case 'r':
            return u'\r';
        case 't':
            return u'\t';
        default:
            return QLatin1Char(c); // " \ /
        }
    }

    // At the u of \uXXXX: the character, a pair joined with a following \uXXXX.
    QString Escaped()
    {
        const char *escape = At - 1;
        const char16_t unit = Hex4();
        // Six characters are needed for a second escape: the backslash, the u and four digits.
        if (QChar::isHighSurrogate(unit) && End - At >= 6 && At[0] == '\\' && At[1] == 'u') {
            const char *next = At;
            At += 1;
            const char16_t low = Hex4();
            if (QChar::isLowSurrogate(low))
                return QString(QChar(unit)) + QChar(low);
            At = next;
        }
        // String reads on to its closing quote after a fault, so a later lone surrogate must not
        // replace the first.
        if (QChar::isSurrogate(unit) && !Fault) {
            QList<TJsonStep> where = Where;
            Fault = TJsonTextFault{TJsonTextFault::LoneSurrogate, where,
                                   QString::fromLatin1(escape, 6)};
        }
        return QString(QChar(unit));
    }

    // At the u of \uXXXX: moves past the four digits and returns their value.
    char16_t Hex4()
    {
        ++At; // u
        char16_t value = 0;
        for (int i = 0; i < 4 && At < End; ++i, ++At) {
            const char c = *At;
            // Setting bit 0x20 makes a letter lower case: F becomes f, which gives 5 + 10 = 15.
            const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            value = char16_t(value * 16 + digit);
        }
        return value;
    }

    const char *At;
    const char *End;
    QList<TJsonStep> Where;
    std::optional<TJsonTextFault> Fault;
};

} // namespace

std::optional<TJsonTextFault> FindJsonTextFault(const QByteArray &json)
{
    return TJsonWalk(json).Run();
}
