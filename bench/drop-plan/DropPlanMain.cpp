// The plan of a drop of many files from one folder of the card onto a tile, as the window makes
// it before anything changes. A plan that reads each folder once grows with the number of files;
// one that read the folder again for every file grew with its square (10,000 files took minutes).
// Timed for 100 and for 10,000 files in folders of that size; the ratio of the two says how the
// plan grows, whatever the machine: about 100 when it grows with the files. The goals count the
// processor time of the plan (the system's share included), which a machine busy with other work
// disturbs far less than the wall time, shown beside it.
//
// Usage: drop-plan [CARD_FOLDER]. Without a folder the card is a temporary folder on the local
// disk; a FAT card mounted somewhere may be given instead (its root must be empty and writable).

#include "BootMenu.h"
#include "Card.h"
#include "TileDropPlan.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int Few = 100;
constexpr int Many = 10000;
constexpr int Runs = 5;
constexpr double RatioGoal = 300; // linear growth with room for the bigger folder's own cost
constexpr double ManyGoalMs = 1000;

// A folder of the card holding that many games; their local names, in the folder's order.
QStringList MakeGames(const QString &card, const QString &folder, int count)
{
    QDir(card).mkpath(folder);
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString file =
            QStringLiteral("%1/%2/g%3.fxe").arg(card, folder).arg(i, 5, 10, QLatin1Char('0'));
        QFile game(file);
        if (!game.open(QIODevice::WriteOnly))
            return {};
        files << file;
    }
    return files;
}

struct TTimes
{
    double CpuMs = -1;
    double WallMs = -1;
};

double CpuNow()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median times of planning the drop of files onto slot 1, in milliseconds.
TTimes PlanMs(const TCard &card, const QStringList &files)
{
    const TBootMenu menu;
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = CpuNow();
        const TTileDropPlan plan = PlanTileDrop(menu, 1, files, card);
        cpu.push_back(CpuNow() - cpuBefore);
        wall.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (plan.IsRefused() || plan.Fills.size() + plan.Unplaced.size() != files.size()) {
            std::fprintf(stderr, "drop-plan: the plan refused the games\n");
            return {};
        }
    }
    return {Median(cpu), Median(wall)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temp.path();
    const QStringList few = MakeGames(root, QStringLiteral("few"), Few);
    const QStringList many = MakeGames(root, QStringLiteral("many"), Many);
    if (few.size() != Few || many.size() != Many) {
        std::fprintf(stderr, "drop-plan: the games cannot be made in %s\n", qPrintable(root));
        return 1;
    }
    const TCard card(root);
    const TTimes fewMs = PlanMs(card, few);
    const TTimes manyMs = PlanMs(card, many);
    if (fewMs.CpuMs < 0 || manyMs.CpuMs < 0)
        return 1;
    const double ratio = manyMs.CpuMs / std::max(fewMs.CpuMs, 0.001);
    const bool met = ratio <= RatioGoal && manyMs.CpuMs <= ManyGoalMs;
    std::printf("drop plan: %d files %.2f ms (wall %.2f ms), %d files %.1f ms (wall %.1f ms), "
                "ratio %.0f (goal <= %.0f, and %d files <= %.0f ms): %s\n",
                Few, fewMs.CpuMs, fewMs.WallMs, Many, manyMs.CpuMs, manyMs.WallMs, ratio, RatioGoal,
                Many, ManyGoalMs, met ? "met" : "NOT MET");
    if (argc > 1) {
        QDir(root + QStringLiteral("/few")).removeRecursively();
        QDir(root + QStringLiteral("/many")).removeRecursively();
    }
    return met ? 0 : 1;
}
