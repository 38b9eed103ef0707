#include "InOutError.h"

#include <cstring>

namespace {

std::string Describe(int errorCode, const QString &fileName, TFileAccess access)
{
    const QString verb =
        access == TFileAccess::Save ? QStringLiteral("save") : QStringLiteral("open");
    return QStringLiteral("Cannot %1 \"%2\": %3 (error %4).")
        .arg(verb, fileName, QString::fromLocal8Bit(std::strerror(errorCode)))
        .arg(errorCode)
        .toStdString();
}

} // namespace

EInOutError::EInOutError(int errorCode, const QString &fileName, TFileAccess access)
    : std::runtime_error(Describe(errorCode, fileName, access)), Code(errorCode), File(fileName)
{
}
