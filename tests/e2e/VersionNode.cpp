#include "VersionNode.h"

#include <QtEndian>

namespace {

qsizetype AlignToDoubleWord(qsizetype offset)
{
    return (offset + 3) & ~qsizetype(3);
}

quint16 WordAt(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

} // namespace

// Layout of a block: wLength, wValueLength, wType, the zero-terminated UTF-16 key, padding to
// a double word, the value, padding, then the nested blocks up to wLength.
std::optional<VersionNode> VersionNode::Parse(const QByteArray &bytes, qsizetype offset)
{
    if (offset + 6 > bytes.size())
        return std::nullopt;
    const qsizetype length = WordAt(bytes, offset);
    const qsizetype end = offset + length;
    if (length < 6 || end > bytes.size())
        return std::nullopt;
    VersionNode node;
    node.ValueLength = WordAt(bytes, offset + 2);
    node.Type = WordAt(bytes, offset + 4);
    qsizetype position = offset + 6;
    for (; position + 2 <= end && WordAt(bytes, position) != 0; position += 2)
        node.Key.append(QChar(WordAt(bytes, position)));
    position = AlignToDoubleWord(position + 2);

    // A text value is counted in characters, a binary one in bytes.
    const qsizetype valueBytes = node.Type == 1 ? 2 * node.ValueLength : node.ValueLength;
    if (position + valueBytes > end)
        return std::nullopt;
    node.Value = bytes.mid(position, valueBytes);
    position = AlignToDoubleWord(position + valueBytes);

    while (position < end) {
        std::optional<VersionNode> child = Parse(bytes, position);
        if (!child)
            return std::nullopt;
        position = AlignToDoubleWord(position + WordAt(bytes, position));
        node.Children.append(*child);
    }
    return node;
}

const VersionNode *VersionNode::Child(const QString &key) const
{
    for (const VersionNode &child : Children) {
        if (child.Key == key)
            return &child;
    }
    return nullptr;
}

QString VersionNode::Text() const
{
    QString text;
    for (qsizetype i = 0; i + 1 < Value.size(); i += 2) {
        const quint16 c = WordAt(Value, i);
        if (c == 0)
            break;
        text.append(QChar(c));
    }
    return text;
}
