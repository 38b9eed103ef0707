#pragma once

#include <QList>

// Makes chosen system calls of this process fail, for tests of code that must survive any
// failure of the system. The test program itself defines the calls below, so every caller in the
// process (the menu library linked into it, and Qt) reaches them before the C library; while
// disarmed they pass straight through, while armed they are recorded and the rules apply.
namespace SyscallFaults {

enum TCall
{
    Open,
    Close,
    Write,
    Fsync,
    Fchmod,
    Fchown,
    Fstat,
    Stat,
    Lstat,
    Readlink,
    Access,
    Linkat,
    Rename,
    Unlink,
    Flistxattr,
    Fgetxattr,
    Fsetxattr,
    Ioctl,
    Statvfs,
};

// The occurrence-th call (from 1) of a kind, counted since Arm: it fails with error, or, for a
// write with error 0, writes at most limit bytes and returns their number.
struct TRule
{
    TCall Call;
    int Occurrence = 1;
    int Error = 0;
    int Limit = -1;
};

const char *Name(TCall call);

void Arm(const QList<TRule> &rules);

// Stops the faults and returns the calls made while armed, in their order.
QList<TCall> Disarm();

} // namespace SyscallFaults
