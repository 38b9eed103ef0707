// The definitions here stand in for the C library's. This file includes none of the headers that
// declare those calls, so that their declarations (exception specifications, fortified variants)
// cannot clash; structures are passed on as plain pointers.

#include "SyscallFaults.h"

#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <dlfcn.h>

namespace SyscallFaults {
namespace {

// While false, the calls below go straight to the C library and are not recorded.
bool Armed = false;
// Set by Arm and left in place by Disarm. Enter returns pointers into this list, which hold until
// the next Arm.
QList<TRule> Rules;
// The calls made since the last Arm, in order, including those made to fail.
QList<TCall> Seen;

// RTLD_NEXT finds the definition that follows this one in the search order. A plain lookup could
// return the function defined here, which would then call itself.
template <typename TFunction> TFunction Real(const char *name)
{
    return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, name));
}

// Records the call when armed; returns the rule that applies to it, if any.
const TRule *Enter(TCall call)
{
    if (!Armed)
        return nullptr;
    Seen.append(call);
    // The call is already in the list, so occurrences count from 1. A rule for the second Write
    // finds 1 at the first write and does not apply, then finds 2 and does.
    const int occurrence = int(Seen.count(call));
    for (const TRule &rule : Rules) {
        if (rule.Call == call && rule.Occurrence == occurrence)
            return &rule;
    }
    return nullptr;
}

// Fails the call when a rule says so: sets errno and returns true.
bool Fails(TCall call)
{
    const TRule *rule = Enter(call);
    // A rule without an error code does not fail the call; it may still carry a limit, which only
    // write looks at.
    if (rule == nullptr || rule->Error == 0)
        return false;
    errno = rule->Error;
    return true;
}

} // namespace

const char *Name(TCall call)
{
    // Indexed by the value of the call, so the order must follow the enumerators of TCall. A new
    // call needs its name at the same position.
    static const char *const names[] = {"open",      "close",     "write",  "fsync",  "fchmod",
                                        "fchown",    "fstat",     "stat",   "lstat",  "readlink",
                                        "access",    "linkat",    "rename", "unlink", "flistxattr",
                                        "fgetxattr", "fsetxattr", "ioctl",  "statvfs"};
    return names[call];
}

void Arm(const QList<TRule> &rules)
{
    Rules = rules;
    // Starts the occurrence counts again from 1 for the new rules.
    Seen.clear();
    Armed = true;
}

QList<TCall> Disarm()
{
    // Stops recording first, so calls made while the caller examines the list are not added.
    Armed = false;
    return Seen;
}

} // namespace SyscallFaults

using namespace SyscallFaults;

// The commas inside the function pointer type are protected by its parentheses, so the type
// arrives as one macro argument.
#define PASS_ON(type, name, ...) Real<type>(name)(__VA_ARGS__)

extern "C" {

// Having C linkage and the library's own name, this definition takes the program's calls to open.
// The functions below work the same way.
int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const unsigned mode = va_arg(args, unsigned);
    va_end(args);
    if (Fails(Open))
        return -1;
    return PASS_ON(int (*)(const char *, int, ...), "open", path, flags, mode);
}

// Counts as the same Open call as above: which name the program is linked to depends on how it was
// built, and a rule should apply to either.
int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const unsigned mode = va_arg(args, unsigned);
    va_end(args);
    if (Fails(Open))
        return -1;
    return PASS_ON(int (*)(const char *, int, ...), "open64", path, flags, mode);
}

int close(int fd)
{
    // The descriptor is closed even when the call reports a failure, as on Linux.
    const bool fails = Fails(Close);
    // The real close may change errno, so the value set by the rule is kept aside and put back
    // before returning the failure.
    const int saved = errno;
    const int result = PASS_ON(int (*)(int), "close", fd);
    if (!fails)
        return result;
    errno = saved;
    return -1;
}

// Uses Enter and not Fails, because a rule can also shorten the write. An error takes precedence
// over a limit.
long write(int fd, const void *data, size_t count)
{
    const TRule *rule = Enter(Write);
    if (rule != nullptr && rule->Error != 0) {
        errno = rule->Error;
        return -1;
    }
    // With a limit of 100, a write of 372 bytes passes on 100 and returns at most that, so the
    // caller has to write the rest itself. A negative limit leaves the count alone.
    if (rule != nullptr && rule->Limit >= 0 && count > size_t(rule->Limit))
        count = size_t(rule->Limit);
    return PASS_ON(long (*)(int, const void *, size_t), "write", fd, data, count);
}

int fsync(int fd)
{
    // When the rule fails the call, the real one is not made, so the file is left untouched. Apart
    // from close, the other wrappers do the same.
    return Fails(Fsync) ? -1 : PASS_ON(int (*)(int), "fsync", fd);
}

int fchmod(int fd, unsigned mode)
{
    return Fails(Fchmod) ? -1 : PASS_ON(int (*)(int, unsigned), "fchmod", fd, mode);
}

int fchown(int fd, unsigned owner, unsigned group)
{
    return Fails(Fchown) ? -1
                         : PASS_ON(int (*)(int, unsigned, unsigned), "fchown", fd, owner, group);
}

int fstat(int fd, void *info)
{
    return Fails(Fstat) ? -1 : PASS_ON(int (*)(int, void *), "fstat", fd, info);
}

// Shares the occurrence count with fstat; the stat, lstat and statvfs pairs are tied together
// likewise.
int fstat64(int fd, void *info)
{
    return Fails(Fstat) ? -1 : PASS_ON(int (*)(int, void *), "fstat64", fd, info);
}

int stat(const char *path, void *info)
{
    return Fails(Stat) ? -1 : PASS_ON(int (*)(const char *, void *), "stat", path, info);
}

int stat64(const char *path, void *info)
{
    return Fails(Stat) ? -1 : PASS_ON(int (*)(const char *, void *), "stat64", path, info);
}

int lstat(const char *path, void *info)
{
    return Fails(Lstat) ? -1 : PASS_ON(int (*)(const char *, void *), "lstat", path, info);
}

int lstat64(const char *path, void *info)
{
    return Fails(Lstat) ? -1 : PASS_ON(int (*)(const char *, void *), "lstat64", path, info);
}

// The long result has the width of ssize_t on Linux, as in write and the attribute calls.
long readlink(const char *path, char *buffer, size_t size)
{
    return Fails(Readlink)
               ? -1
               : PASS_ON(long (*)(const char *, char *, size_t), "readlink", path, buffer, size);
}

int access(const char *path, int how)
{
    return Fails(Access) ? -1 : PASS_ON(int (*)(const char *, int), "access", path, how);
}

int linkat(int fromDir, const char *from, int toDir, const char *to, int flags)
{
    return Fails(Linkat) ? -1
                         : PASS_ON(int (*)(int, const char *, int, const char *, int), "linkat",
                                   fromDir, from, toDir, to, flags);
}

// A failure here leaves both names as they were, as a rename that the system refuses does.
int rename(const char *from, const char *to)
{
    return Fails(Rename) ? -1 : PASS_ON(int (*)(const char *, const char *), "rename", from, to);
}

int unlink(const char *path)
{
    return Fails(Unlink) ? -1 : PASS_ON(int (*)(const char *), "unlink", path);
}

// A call with size 0 only asks for the length needed, yet it counts as an occurrence like the one
// that fetches the list.
long flistxattr(int fd, char *list, size_t size)
{
    return Fails(Flistxattr) ? -1
                             : PASS_ON(long (*)(int, char *, size_t), "flistxattr", fd, list, size);
}

long fgetxattr(int fd, const char *name, void *value, size_t size)
{
    return Fails(Fgetxattr) ? -1
                            : PASS_ON(long (*)(int, const char *, void *, size_t), "fgetxattr", fd,
                                      name, value, size);
}

int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags)
{
    return Fails(Fsetxattr) ? -1
                            : PASS_ON(int (*)(int, const char *, const void *, size_t, int),
                                      "fsetxattr", fd, name, value, size, flags);
}

int statvfs(const char *path, void *info)
{
    return Fails(Statvfs) ? -1 : PASS_ON(int (*)(const char *, void *), "statvfs", path, info);
}

int statvfs64(const char *path, void *info)
{
    return Fails(Statvfs) ? -1 : PASS_ON(int (*)(const char *, void *), "statvfs64", path, info);
}

// Every request takes at most one argument, a number or a pointer, passed on as it came.
int ioctl(int fd, unsigned long request, ...)
{
    va_list args;
    va_start(args, request);
    // A pointer is wide enough on Linux for either kind of argument, so the request need not be
    // examined.
    void *argument = va_arg(args, void *);
    va_end(args);
    if (Fails(Ioctl))
        return -1;
    return PASS_ON(int (*)(int, unsigned long, ...), "ioctl", fd, request, argument);
}

} // extern "C"
