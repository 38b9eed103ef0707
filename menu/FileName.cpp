/*
 * Converts file names between the system's bytes and QString without losing bytes that are not
 * valid UTF-8: each such byte becomes a lone low surrogate, which Encode turns back into the byte.
 * UnusableNameReason encodes a name and decodes it again to see whether it survives, and
 * NativeFileName and NativeFileNameFor refuse the names it objects to. PrintableFileName serves
 * display only; its output cannot be turned back, as a backslash in the name is not escaped.
 */
#include "FileName.h"

#include "InOutError.h"

#include <QCoreApplication>
#include <cerrno>

namespace {

constexpr char16_t EscapeBase = 0xDC00; // U+DC80..U+DCFF stand for the bytes 0x80..0xFF

bool IsContinuation(quint8 b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at bytes[i], or 0 when it is not one. Overlong forms,
// encoded surrogates and values past U+10FFFF are not valid.
int SequenceLength(const QByteArray &bytes, qsizetype i)
{
    const quint8 lead = quint8(bytes[i]);
    int length = 0;
    quint8 low = 0x80;
    quint8 high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range shuts out the invalid forms: E0 80 80 would be overlong, and ED
        // A0 80 would encode the surrogate U+D800. The four-byte leads F0 and F4 are narrowed
        // likewise.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is invalid, and this also keeps the reads below
    // within the array.
    if (bytes.size() - i < length)
        return 0;
    const quint8 second = quint8(bytes[i + 1]);
    if (second < low || second > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (!IsContinuation(quint8(bytes[i + k])))
            return 0;
    }
    return length;
}

bool IsByteEscape(char16_t c)
{
    // U+DC00..U+DC7F are not escapes: bytes below 0x80 are ASCII and need none.
    return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF;
}

// U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9. Surrogates must be dealt with by the
// caller, as they would be encoded like other characters.
void AppendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The bytes that the name stands for, or nothing for a lone surrogate that is no byte escape.
std::optional<QByteArray> Encode(const QString &name)
{
    QByteArray out;
    // One UTF-16 unit needs at most three bytes, and a pair needs four for its two units.
    out.reserve(name.size() * 3);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Pairs have to be tested before escapes, because the low half can fall in the escape
        // range: U+1F480 is D83D DC80, and its DC80 is no byte 0x80.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(c, name[i + 1].unicode()));
            ++i;
        } else if (IsByteEscape(c)) {
            out += char(c - EscapeBase);
        } else if (QChar::isSurrogate(c)) {
            return std::nullopt;
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

} // namespace

QString FileNameFromNative(const QByteArray &bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const quint8 b = quint8(bytes[i]);
        if (b < 0x80) {
            name += QChar(b);
            ++i;
            continue;
        }
        const int length = SequenceLength(bytes, i);
        if (length == 0) {
            // Only one byte is consumed, so the next is judged afresh: E2 82 41 becomes U+DCE2,
            // U+DC82 and "A".
            name += QChar(char16_t(EscapeBase + b));
            ++i;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return name;
}

std::optional<QByteArray> NativeFileName(const QString &name)
{
    // Encode alone would let through zeros, U+FFFD and escapes that join into a valid character.
    if (!UnusableNameReason(name).isEmpty())
        return std::nullopt;
    return Encode(name);
}

QByteArray NativeFileNameFor(const QString &name, TFileAccess access)
{
    const std::optional<QByteArray> bytes = NativeFileName(name);
    // No system call has failed at this point, so EILSEQ is given as the error code in place of
    // errno.
    if (!bytes)
        throw EInOutError(EILSEQ, name, access, UnusableNameReason(name));
    return *bytes;
}

QString UnusableNameReason(const QString &name)
{
    if (name.contains(QChar(0)))
        return QCoreApplication::translate(
            "TFileName", "the name holds a zero character, which no file name can hold");
    if (name.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate(
            "TFileName", "the name holds U+FFFD, which stands in for characters that were lost on "
                         "the way, so it may not name the file that was meant");
    const std::optional<QByteArray> bytes = Encode(name);
    // Escapes that together form valid UTF-8 would come back as other characters.
    if (!bytes || FileNameFromNative(*bytes) != name)
        return QCoreApplication::translate("TFileName",
                                           "the name holds a lone surrogate, which stands for no "
                                           "character and no byte of a file name");
    return {};
}

QString PrintableFileName(const QString &name)
{
    QString shown;
    shown.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (IsByteEscape(c.unicode())) {
            // No zero fill is needed, as an escaped byte is at least 0x80 and has two digits:
            // U+DCE9 shows as \xe9.
            shown += QStringLiteral("\\x%1").arg(c.unicode() - EscapeBase, 2, 16);
        } else if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            shown += c;
            shown += name[++i];
        } else if (c.category() == QChar::Other_Control && c.unicode() < 0x100) {
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                   c.isSurrogate() || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return shown;
}
