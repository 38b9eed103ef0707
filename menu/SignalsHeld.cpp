#include "SignalsHeld.h"

#ifdef __unix__
#include <mutex>
#include <pthread.h>

namespace {

std::mutex HolderLock;
volatile sig_atomic_t Noted[NSIG];

extern "C" void NoteSignal(int signal)
{
    Noted[signal] = 1;
}

// The faults of the running code (a bad address, an illegal instruction) cannot wait: returning
// from them would repeat the fault.
bool IsFault(int signal)
{
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL ||
           signal == SIGTRAP || signal == SIGSYS || signal == SIGABRT;
}

// The signals whose default action is to go on or to stop the process need not be held.
bool EndsProcess(int signal)
{
    return signal != SIGCHLD && signal != SIGCONT && signal != SIGURG && signal != SIGWINCH &&
           signal != SIGTSTP && signal != SIGTTIN && signal != SIGTTOU && signal != SIGKILL &&
           signal != SIGSTOP;
}

} // namespace

TSignalsHeld::TSignalsHeld()
{
    HolderLock.lock();
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &OldMask);
    // Other threads keep their own masks, which a library may have set up as it liked; the
    // default action of a signal that reaches one of them is what must not happen now.
    for (int signal = 1; signal < NSIG; ++signal) {
        if (IsFault(signal) || !EndsProcess(signal))
            continue;
        struct sigaction old
        {
        };
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL ||
            (old.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction note
        {
        };
        note.sa_handler = NoteSignal;
        ::sigfillset(&note.sa_mask);
        note.sa_flags = SA_RESTART;
        Noted[signal] = 0;
        if (::sigaction(signal, &note, &OldActions[signal]) == 0)
            Replaced[signal] = true;
    }
}

TSignalsHeld::~TSignalsHeld()
{
    for (int signal = 1; signal < NSIG; ++signal) {
        if (!Replaced[signal])
            continue;
        ::sigaction(signal, &OldActions[signal], nullptr);
        // Blocked in this thread, the signal waits until the old mask comes back below.
        if (Noted[signal])
            ::pthread_kill(::pthread_self(), signal);
    }
    ::pthread_sigmask(SIG_SETMASK, &OldMask, nullptr);
    HolderLock.unlock();
}
#endif
