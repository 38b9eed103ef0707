#pragma once

#include <QString>

// How an unmount of the card ended, as the eject tells it.
struct TUnmountOutcome
{
    enum class TResult
    {
        Ejected,       // unmounted, and its drive powered off where it can be
        UnmountedOnly, // unmounted, but the drive refused to power off
        Busy,          // a program holds a file open on it: still mounted
        Failed,        // refused for another reason: still mounted
        Unmanaged,     // nothing here may unmount it for this user: still mounted
    };

    TResult Result = TResult::Failed;
    QString Reason; // why, in the words of whoever refused; empty for Ejected
};
