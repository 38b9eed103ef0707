#pragma once

#include <QString>

// The file holds the icons and the background options only beside the SMC option: a 1 there
// without the SMC option is written as 0 (see EncodeBootMenu). A command that was asked for such
// an option refuses with this one message rather than silently writing it as off.
// "options: --fxe-icons on takes effect only with the SMC option; add --smc on. Nothing was
// written." option and smcOn are named as the command's input names them.
QString NeedsSmcMessage(const QString &command, const QString &option, const QString &smcOn);
