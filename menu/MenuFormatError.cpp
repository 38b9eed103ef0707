#include "MenuFormatError.h"

EMenuFormatError::EMenuFormatError(const QString &fileName, const QString &reason)
    : std::runtime_error(
          QStringLiteral("Cannot open \"%1\": %2.").arg(fileName, reason).toStdString()),
      File(fileName), Why(reason)
{
}
