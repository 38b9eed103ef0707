/*
 * Walks a .res file from entry to entry and gathers the resources it finds. Parse sets a new
 * HeaderReader on each entry, reads the fields in stored order and checks once for a short read.
 * The entry's own size fields, not the place where the reader stopped, lead to the data and to the
 * next entry.
 */
#include "ResourceFile.h"

#include <QtEndian>

namespace {

// Reads the little-endian fields of one resource header, failing softly past the end.
class HeaderReader
{
public:
    HeaderReader(const QByteArray &bytes, qsizetype offset) : Bytes(bytes), Offset(offset) {}

    bool Ok() const { return Offset <= Bytes.size(); }
    qsizetype Position() const { return Offset; }

    quint16 Word()
    {
        // Parking the offset one past the end makes the failure stick: later reads return 0 and
        // Ok() stays false, also after an alignment, which only moves forward.
        if (Offset + 2 > Bytes.size()) {
            Offset = Bytes.size() + 1;
            return 0;
        }
        const quint16 value = qFromLittleEndian<quint16>(Bytes.constData() + Offset);
        Offset += 2;
        return value;
    }

    quint32 DoubleWord()
    {
        // Read in its own statement, since the operands of | have no fixed order of evaluation.
        const quint32 low = Word();
        return low | (quint32(Word()) << 16);
    }

    // A resource type or name: 0xFFFF and a number, or a zero-terminated UTF-16 text.
    void NumberOrText(int *id, QString *text)
    {
        const quint16 first = Word();
        if (first == 0xFFFF) {
            *id = Word();
            return;
        }
        for (quint16 c = first; Ok() && c != 0; c = Word())
            text->append(QChar(c));
    }

    void AlignToDoubleWord() { Offset = (Offset + 3) & ~qsizetype(3); }

private:
    const QByteArray &Bytes;
    qsizetype Offset;
};

} // namespace

std::optional<ResourceFile> ResourceFile::Parse(const QByteArray &bytes, QString *error)
{
    ResourceFile file;
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        HeaderReader reader(bytes, offset);
        const quint32 dataSize = reader.DoubleWord();
        const quint32 headerSize = reader.DoubleWord();
        Entry entry;
        reader.NumberOrText(&entry.TypeId, &entry.TypeName);
        reader.NumberOrText(&entry.NameId, &entry.Name);
        reader.AlignToDoubleWord();
        reader.DoubleWord(); // data version
        reader.Word();       // memory flags
        entry.Language = reader.Word();
        // 32 bytes is a header whose type and name are both numbers: 8 for the sizes, 4 for each
        // of the two, 16 for the rest. The minimum also makes each round advance.
        if (!reader.Ok() || headerSize < 32 ||
            offset + qsizetype(headerSize) + qsizetype(dataSize) > bytes.size()) {
            *error = QStringLiteral("bad resource header at offset %1").arg(offset);
            return std::nullopt;
        }
        entry.Data = bytes.mid(offset + headerSize, dataSize);
        // The first entry of every .res file is an empty one that marks the 32-bit format.
        if (!(offset == 0 && dataSize == 0))
            file.Entries.append(entry);
        // An entry at 32 with a 32-byte header and 5 bytes of data ends at 69, so the next one
        // starts at 72.
        offset = (offset + headerSize + dataSize + 3) & ~qsizetype(3);
    }
    return file;
}

QList<ResourceFile::Entry> ResourceFile::OfType(int typeId) const
{
    QList<Entry> found;
    for (const Entry &entry : Entries) {
        if (entry.TypeId == typeId)
            found.append(entry);
    }
    return found;
}
