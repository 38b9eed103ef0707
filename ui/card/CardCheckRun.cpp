#include "CardCheckRun.h"

#include <algorithm>

void TCardCheckRun::Walk(const TCard &card, const QString &menuFile)
{
    TTreeCheckHooks hooks;
    hooks.Stop = &StopFlag;
    hooks.Checked = [this](TMenuCheck &&check, int checked) {
        if (check.HasProblems())
            ProblemCount.fetch_add(1, std::memory_order_relaxed);
        // A menu given to check that cannot be read is told too: the window has no other place
        // for the error that rbmtool prints apart.
        if (IsReported(check) || !check.Unreadable.isEmpty()) {
            const std::lock_guard<std::mutex> guard(Lock);
            Waiting.push_back(std::move(check));
        }
        CheckedCount.store(checked, std::memory_order_relaxed);
    };
    CheckMenuTree(card, QStringList{menuFile}, hooks);
}

std::vector<TMenuCheck> TCardCheckRun::Take(size_t limit)
{
    const std::lock_guard<std::mutex> guard(Lock);
    std::vector<TMenuCheck> batch;
    batch.reserve(std::min(limit, Waiting.size()));
    while (batch.size() < limit && !Waiting.empty()) {
        batch.push_back(std::move(Waiting.front()));
        Waiting.pop_front();
    }
    return batch;
}

bool TCardCheckRun::HasWaiting() const
{
    const std::lock_guard<std::mutex> guard(Lock);
    return !Waiting.empty();
}
