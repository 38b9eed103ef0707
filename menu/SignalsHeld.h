#pragma once

#ifdef __unix__
#include <csignal>

// Holds back, for the lifetime of the object, every signal that would end the process and can be
// held, in every thread of the process: the calling thread blocks them, and a signal that another
// thread would have received is noted instead of ending the process. When the object goes, the
// old handling comes back and each noted signal is raised again, so it takes its usual effect
// then. Only SIGKILL, SIGSTOP and the faults of the calling code itself get through. One holder at
// a time in the process; a second one waits for the first.
class TSignalsHeld
{
public:
    TSignalsHeld();
    ~TSignalsHeld();
    TSignalsHeld(const TSignalsHeld &) = delete;
    TSignalsHeld &operator=(const TSignalsHeld &) = delete;

private:
    sigset_t OldMask;
    struct sigaction OldActions[NSIG];
    bool Replaced[NSIG] = {};
};
#endif
