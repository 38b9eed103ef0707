#pragma once

#include <QElapsedTimer>
#include <QIODevice>
#include <QtGlobal>

// How far a long copy has come, as one line on a terminal that rewrites itself
// ("\r12.0 MiB of 100.0 MiB"). It is shown only for a file of more than one piece, at most ten
// times a second, since a terminal that scrolls slowly must not slow the copy, and ends with a
// line break once anything was shown, so that the next line starts on its own.
class TProgressLine
{
public:
    // terminal is null where no progress is shown.
    TProgressLine(QIODevice *terminal, qint64 total);

    // Shows the bytes copied so far when it is time to; the copy's progress callback.
    bool operator()(qint64 copied);

    // Ends the line when anything was shown.
    void Finish();

private:
    void Show(qint64 copied);

    QIODevice *Terminal;
    qint64 Total;
    QElapsedTimer SinceShown;
};
