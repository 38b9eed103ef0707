#pragma once

#include "CardCheck.h"

#include <QString>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

// What the worker thread of one card check shares with the window: the flag that stops it, how
// far it has come, and the menus to show that the window has not taken yet. The window takes
// them in small batches, so the worker never waits for the window, and only menus with something
// to tell are held.
class TCardCheckRun
{
public:
    // The worker's part: checks the tree, handing on what is to be shown.
    void Walk(const TCard &card, const QString &menuFile);

    // The window's part. Menus waiting to be shown, at most limit of them, oldest first.
    std::vector<TMenuCheck> Take(size_t limit);
    bool HasWaiting() const;

    std::atomic<bool> StopFlag = false;
    std::atomic<int> CheckedCount = 0;
    std::atomic<int> ProblemCount = 0;

private:
    mutable std::mutex Lock;
    std::deque<TMenuCheck> Waiting;
};
