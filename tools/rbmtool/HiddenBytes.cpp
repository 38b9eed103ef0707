/*
 * Searches the raw bytes of a menu file for content that the decoded menu does not show, and gives
 * one phrase for each find. The option bytes come first, then the path and name of each slot in
 * order.
 */
#include "HiddenBytes.h"

#include "MenuLayout.h"
#include "SlotText.h"

namespace {

using namespace MenuLayout;

// The offset of the first byte other than zero after the zero that ends the text of the field,
// or -1 when there is none.
int HiddenAfterEnd(const QByteArray &image, int offset, int width)
{
    const QByteArray field = image.mid(offset, width);
    const qsizetype end = field.indexOf('\0');
    // Without a zero the text fills the whole field and leaves no room behind it.
    if (end < 0)
        return -1;
    for (qsizetype i = end + 1; i < field.size(); ++i) {
        // The result counts from the start of the file: a field at offset 10 holding "ab", two
        // zeros and "x" gives 10 + 4 = 14.
        if (field[i] != '\0')
            return offset + int(i);
    }
    return -1;
}

void DescribeSlot(const QByteArray &image, int n, QStringList &found)
{
    const QString where = QStringLiteral("slot %1, %2").arg(n).arg(SlotPlace(n));
    const int path = HiddenAfterEnd(image, PathsOffset + (n - 1) * MaxPathLength, MaxPathLength);
    if (path >= 0)
        found << QStringLiteral("%1: bytes after the end of the path, from offset %2")
                     .arg(where)
                     .arg(path);
    const int name = HiddenAfterEnd(image, NamesOffset + (n - 1) * MaxNameLength, MaxNameLength);
    if (name >= 0)
        found << QStringLiteral("%1: bytes after the end of the name, from offset %2")
                     .arg(where)
                     .arg(name);
}

} // namespace

QStringList DescribeHiddenBytes(const QByteArray &image)
{
    QStringList found;
    // The fixed offsets used below are valid only in an image of the full size.
    if (image.size() != MenuFileSize)
        return found;
    if (image[0] == '\0') {
        if (image[1] != '\0')
            found << QStringLiteral("the icons option is set at offset 1 without the SMC option, "
                                    "so it has no effect");
        if (image[2] != '\0')
            found << QStringLiteral("the background option is set at offset 2 without the SMC "
                                    "option, so it has no effect");
    }
    for (int n = 1; n <= SlotCount; ++n)
        DescribeSlot(image, n, found);
    return found;
}
