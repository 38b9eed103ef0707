#include "InOutError.h"

#include <cstring>

namespace {

std::string Describe(int errorCode, const QString &fileName)
{
    return QStringLiteral("Cannot save \"%1\": %2 (error %3).")
        .arg(fileName, QString::fromLocal8Bit(std::strerror(errorCode)))
        .arg(errorCode)
        .toStdString();
}

} // namespace

EInOutError::EInOutError(int errorCode, const QString &fileName)
    : std::runtime_error(Describe(errorCode, fileName)), Code(errorCode), File(fileName)
{
}
