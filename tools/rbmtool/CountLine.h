#pragma once

#include <QElapsedTimer>
#include <QIODevice>

// How many menus a long card check has read, as one line on a terminal that rewrites itself
// ("\r12345 menus checked"), from the first menu on and then at most four times a second, since a
// slow terminal must not slow the check. At the end it is erased, leaving the report as it would
// be without it.
class TCountLine
{
public:
    // terminal is null where no count is shown.
    explicit TCountLine(QIODevice *terminal);

    // The check's progress callback.
    void operator()(int checked);

    // Erases the line when anything was shown.
    void Clear();

private:
    QIODevice *Terminal;
    QElapsedTimer SinceShown;
    bool Shown = false;
};
