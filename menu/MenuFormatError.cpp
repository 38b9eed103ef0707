#include "MenuFormatError.h"

#include "FileName.h"

namespace {

std::string Describe(const QString &fileName, const QString &reason, TMenuSource source)
{
    const QString what = source == TMenuSource::MenuFile ? QStringLiteral("a menu file")
                                                         : QStringLiteral("a menu description");
    return QStringLiteral("\"%1\" is not %2: %3.")
        .arg(PrintableFileName(fileName), what, reason)
        .toStdString();
}

} // namespace

EMenuFormatError::EMenuFormatError(const QString &fileName, const QString &reason,
                                   TMenuSource source)
    : std::runtime_error(Describe(fileName, reason, source)), File(fileName), Why(reason)
{
}
