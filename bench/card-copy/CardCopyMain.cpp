// One copy onto the card as the program makes it, for the bench that times it against cp.

#include "CardCopy.h"

#include <QString>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: card-copy SOURCE TARGET\n");
        return 2;
    }
    TCopyJob job;
    job.Source = QString::fromLocal8Bit(argv[1]);
    job.Target = QString::fromLocal8Bit(argv[2]);
    const TCopyOutcome outcome = CopyOntoCard(job);
    if (outcome.End == TCopyEnd::Copied)
        return 0;
    std::fprintf(stderr, "card-copy: %s\n", qPrintable(outcome.Error));
    return 1;
}
