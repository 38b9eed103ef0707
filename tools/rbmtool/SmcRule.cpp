/*
 * Only builds the text; the caller has to report it and stop before writing.
 */
#include "SmcRule.h"

QString NeedsSmcMessage(const QString &command, const QString &option, const QString &smcOn)
{
    return QStringLiteral("%1: %2 on takes effect only with the SMC option; add %3. Nothing was "
                          "written.")
        .arg(command, option, smcOn);
}
