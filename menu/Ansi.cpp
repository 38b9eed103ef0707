/*
 * Converts text between UTF-16 and Windows-1252 bytes. AnsiByte decides for one character, and
 * both checks and ToAnsi rest on it, so text that passes IsAnsiText gets no substitutes in ToAnsi;
 * FromAnsi reads the same table the other way.
 */
#include "Ansi.h"

#include <array>

namespace {

// Unicode of the bytes 0x80 to 0x9F; 0 marks the five codes that Windows-1252 leaves unassigned.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, // 98-9F
};

// The byte for a character, or -1 when Windows-1252 has none.
int AnsiByte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(HighControlRange.size()); ++i) {
        // The position gives the byte: U+2122 at index 25 becomes 0x99.
        if (HighControlRange[i] != 0 && HighControlRange[i] == u)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

bool IsAnsiChar(QChar c)
{
    return AnsiByte(c) >= 0;
}

bool IsAnsiText(const QString &text)
{
    for (QChar c : text) {
        if (!IsAnsiChar(c))
            return false;
    }
    return true;
}

QByteArray ToAnsi(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        // Works by UTF-16 unit, so a surrogate pair becomes two question marks.
        const int b = AnsiByte(c);
        bytes.append(char(b >= 0 ? b : '?'));
    }
    return bytes;
}

QString FromAnsi(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char ch : bytes) {
        // A plain char may be signed, which would break the range test and the index.
        const auto b = quint8(ch);
        if (b >= 0x80 && b <= 0x9F && HighControlRange[b - 0x80] != 0)
            text.append(QChar(HighControlRange[b - 0x80]));
        else
            text.append(QChar(b));
    }
    return text;
}
