/*
 * Rewrites one terminal line with a running count, limited in rate by a timer that restarts at
 * each write.
 */
#include "CountLine.h"

#include <QString>

namespace {

constexpr qint64 ShownEveryMs = 250;

} // namespace

TCountLine::TCountLine(QIODevice *terminal) : Terminal(terminal) {}

void TCountLine::operator()(int checked)
{
    // Shown is tested before the timer because SinceShown has not been started until the first
    // count is written.
    if (!Terminal || (Shown && SinceShown.elapsed() < ShownEveryMs))
        return;
    // Erases what a longer line before left at its end.
    const QString count = checked == 1 ? QStringLiteral("\r1 menu checked\x1b[K")
                                       : QStringLiteral("\r%1 menus checked\x1b[K").arg(checked);
    Terminal->write(count.toUtf8());
    Shown = true;
    SinceShown.start();
}

void TCountLine::Clear()
{
    if (Terminal && Shown)
        Terminal->write("\r\x1b[K");
    Shown = false;
}
