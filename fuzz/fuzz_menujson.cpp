// Feeds arbitrary bytes to the JSON menu reader. A description it accepts must read back the
// same after being written as JSON, and must survive the trip into a menu file unchanged.

#include "FuzzCheck.h"
#include "MenuFile.h"
#include "MenuFormatError.h"
#include "MenuJson.h"
#include "MenuReader.h"

#include <QJsonDocument>

namespace {

void CheckJsonTrip(const TBootMenu &menu, QJsonDocument::JsonFormat format)
{
    const QByteArray json = QJsonDocument(BootMenuToJson(menu)).toJson(format);
    try {
        const TBootMenu again = BootMenuFromJson(json, FuzzFileName);
        Check(again.Slots == menu.Slots, "the slots change on a trip through JSON",
              QString::fromUtf8(json));
        Check(again == menu, "the options change on a trip through JSON");
    } catch (const EMenuFormatError &e) {
        Broken("the JSON written for an accepted menu is refused",
               e.Reason() + u'\n' + QString::fromUtf8(json));
    }
}

void CheckFileTrip(const TBootMenu &menu)
{
    const QByteArray image = EncodeBootMenu(menu);
    Check(image.size() == MenuFileSize, "the encoded menu is not 372 bytes");
    try {
        const TBootMenu again = DecodeBootMenu(image, FuzzFileName);
        Check(again.Slots == menu.Slots, "the slots change on a trip through a menu file");
        Check(again == AsInFile(menu), "the options change on a trip through a menu file");
    } catch (const EMenuFormatError &e) {
        Broken("the menu file written for an accepted menu is refused", e.Reason());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TBootMenu menu;
    try {
        menu = BootMenuFromJson(InputBytes(data, size), FuzzFileName);
    } catch (const EMenuFormatError &e) {
        Check(e.FileName() == FuzzFileName, "a refusal names another file", e.FileName());
        Check(!e.Reason().isEmpty(), "a refusal gives no reason");
        return 0;
    }
    // Both layouts, as scripts may write either.
    CheckJsonTrip(menu, size % 2 == 0 ? QJsonDocument::Indented : QJsonDocument::Compact);
    CheckFileTrip(menu);
    return 0;
}
