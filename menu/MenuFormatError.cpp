/*
 * Words the complete message of a failed menu read before the base class is built from it, and
 * keeps the file name and reason separately.
 */
#include "MenuFormatError.h"

#include "FileName.h"

#include <QCoreApplication>

namespace {

std::string Describe(const QString &fileName, const QString &reason, TMenuSource source)
{
    const QString text =
        source == TMenuSource::MenuFile
            ? QCoreApplication::translate("EMenuFormatError", "\"%1\" is not a menu file: %2.")
            : QCoreApplication::translate("EMenuFormatError",
                                          "\"%1\" is not a menu description: %2.");
    // Both texts go in with one call, so a "%2" inside the file name is not taken for the reason's
    // place.
    return text.arg(PrintableFileName(fileName), reason).toStdString();
}

} // namespace

EMenuFormatError::EMenuFormatError(const QString &fileName, const QString &reason,
                                   TMenuSource source)
    : std::runtime_error(Describe(fileName, reason, source)), File(fileName), Why(reason)
{
}
