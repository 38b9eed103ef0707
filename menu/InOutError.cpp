#include "InOutError.h"

#include "FileName.h"

#include <QCoreApplication>
#include <cstring>

namespace {

QString SystemDescription(int errorCode)
{
    return QString::fromLocal8Bit(std::strerror(errorCode));
}

// UTF-8, as every message of the program; the file name shown with its control characters
// escaped. Everything goes in by one arg(), so that a "%1" in the name or the system's text is
// shown as it is rather than taken for a place to fill.
std::string Describe(int errorCode, const QString &fileName, TFileAccess access,
                     const QString &description)
{
    const QString text =
        access == TFileAccess::Save
            ? QCoreApplication::translate("EInOutError", "Cannot save \"%1\": %2 (error %3).")
            : QCoreApplication::translate("EInOutError", "Cannot open \"%1\": %2 (error %3).");
    return text.arg(PrintableFileName(fileName), description, QString::number(errorCode))
        .toStdString();
}

} // namespace

EInOutError::EInOutError(int errorCode, const QString &fileName, TFileAccess access)
    : EInOutError(errorCode, fileName, access, SystemDescription(errorCode))
{
}

EInOutError::EInOutError(int errorCode, const QString &fileName, TFileAccess access,
                         const QString &description)
    : std::runtime_error(Describe(errorCode, fileName, access, description)), Code(errorCode),
      File(fileName), Reason(description)
{
}
