/*
 * Writes a copy's progress to a terminal. The call operator decides whether a line is due, Show
 * writes it and restarts the timer, and Finish takes a started timer as the sign that a line is
 * open.
 */
#include "ProgressLine.h"

#include "CardCopy.h"
#include "FreeSpace.h"

namespace {

constexpr qint64 ShownEveryMs = 100;

} // namespace

TProgressLine::TProgressLine(QIODevice *terminal, qint64 total)
    : Terminal(total > CopyPieceSize ? terminal : nullptr), Total(total)
{
}

bool TProgressLine::operator()(qint64 copied)
{
    // The last call, with copied at Total, skips the wait, so the line does not stop short of the
    // full size.
    if (Terminal &&
        (!SinceShown.isValid() || copied >= Total || SinceShown.elapsed() >= ShownEveryMs))
        Show(copied);
    return true;
}

void TProgressLine::Finish()
{
    if (Terminal && SinceShown.isValid())
        Terminal->write("\n");
}

void TProgressLine::Show(qint64 copied)
{
    // Erases what a longer line before left at its end.
    Terminal->write(QStringLiteral("\r%1 of %2\x1b[K")
                        .arg(ReadableSize(quint64(copied)), ReadableSize(quint64(Total)))
                        .toUtf8());
    SinceShown.start();
}
