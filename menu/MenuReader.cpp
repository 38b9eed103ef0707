/*
 * Turns the bytes of a menu file into a menu, or throws at the first field that does not fit. The
 * length is checked before anything else, as the helpers then read at fixed offsets without
 * checking bounds themselves. Options come first, then the kind, path and name of one slot after
 * another. Reading from disk adds a bounded read in front and goes through the same decoding.
 */
#include "MenuReader.h"

#include "BoundedRead.h"
#include "MenuFormatError.h"
#include "MenuLayout.h"

#include <QCoreApplication>
#include <climits>

namespace {

using namespace MenuLayout;

QString SizeReason(qint64 size)
{
    // The plural form %n takes an int, so a larger size is capped rather than wrapped to a wrong
    // or negative number.
    const int count = size > INT_MAX ? INT_MAX : int(size);
    return QCoreApplication::translate("TMenuReader", "it has %n bytes, a menu file has %1",
                                       nullptr, count)
        .arg(MenuFileSize);
}

bool OptionAt(const QByteArray &image, int offset, const char *option, const QString &fileName)
{
    // Where char is signed, a byte of 0xFF would read as -1, pass the test below and count as off;
    // quint8 makes it 255.
    const int value = quint8(image.at(offset));
    if (value > 1)
        throw EMenuFormatError(
            fileName,
            QCoreApplication::translate("TMenuReader", "%1: value %2 at offset %3, not 0 or 1")
                .arg(QCoreApplication::translate("TMenuReader", option))
                .arg(value)
                .arg(offset));
    return value == 1;
}

TSlotKind KindAt(const QByteArray &image, int n, const QString &fileName)
{
    // Slot 1 has its kind at offset 3, slot 9 at 11, just before the paths.
    const int offset = KindsOffset + n - 1;
    const int value = quint8(image.at(offset));
    if (!IsSlotKindCode(value))
        throw EMenuFormatError(fileName, QCoreApplication::translate(
                                             "TMenuReader", "slot %1: unknown kind %2 at offset %3")
                                             .arg(n)
                                             .arg(value)
                                             .arg(offset));
    return TSlotKind(value);
}

QByteArray TextAt(const QByteArray &image, int offset, int width)
{
    const QByteArray field = image.mid(offset, width);
    // No zero byte is needed: a path of exactly 32 bytes fills its field and is returned whole.
    const qsizetype end = field.indexOf('\0');
    return end < 0 ? field : field.left(end);
}

} // namespace

TBootMenu DecodeBootMenu(const QByteArray &image, const QString &fileName)
{
    if (image.size() != MenuFileSize)
        throw EMenuFormatError(fileName, SizeReason(image.size()));
    TBootMenu menu;
    menu.InitSmcOnBoot =
        OptionAt(image, 0, QT_TRANSLATE_NOOP("TMenuReader", "SMC option"), fileName);
    menu.LoadFxeIcons =
        OptionAt(image, 1, QT_TRANSLATE_NOOP("TMenuReader", "FXE icons option"), fileName);
    menu.LoadBootGif =
        OptionAt(image, 2, QT_TRANSLATE_NOOP("TMenuReader", "background option"), fileName);
    for (int n = 1; n <= SlotCount; ++n) {
        TMenuSlot &slot = menu.Slots[n];
        slot.Kind = KindAt(image, n, fileName);
        slot.Path = TextAt(image, PathsOffset + (n - 1) * MaxPathLength, MaxPathLength);
        slot.Name = TextAt(image, NamesOffset + (n - 1) * MaxNameLength, MaxNameLength);
    }
    return menu;
}

TBootMenu ReadBootMenu(const QString &fileName, QByteArray *image)
{
    // A larger file is not a menu file whatever it holds, so one byte more than a menu tells.
    const TBoundedContent content = ReadRegularFile(fileName, MenuFileSize, TMenuSource::MenuFile);
    // Tested here as well, so that the message gives the size the read reported; DecodeBootMenu
    // knows only the number of bytes it is handed.
    if (content.Size != MenuFileSize)
        throw EMenuFormatError(fileName, SizeReason(content.Size));
    TBootMenu menu = DecodeBootMenu(content.Bytes, fileName);
    // Set only after decoding has succeeded, so a refused file leaves the caller's bytes as they
    // were.
    if (image)
        *image = content.Bytes;
    return menu;
}
