// Loaded into the real program with LD_PRELOAD, so that a test can signal it at the one moment
// of a save that matters: when the finished new file has its temporary second name and is about
// to take the menu file's place.
//   ZIR_HOLD_DIR        a rename onto a name ending in ".rbm" first creates ZIR_HOLD_DIR/held,
//                       then waits until the test creates ZIR_HOLD_DIR/go
//   ZIR_HOLD_NO_TMPFILE when set, a file without a name (O_TMPFILE) is refused, as on FAT, so the
//                       new file has its temporary name from the start
// This file includes none of the headers that declare the calls it stands in for.

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>

extern "C" {
int stat(const char *path, void *info);
int usleep(unsigned microseconds);
int close(int fd);
int creat(const char *path, unsigned mode);
}

namespace {

constexpr int TmpfileFlags = 020000000 | 0200000; // O_TMPFILE, which includes O_DIRECTORY
constexpr int WaitSteps = 60 * 500;               // a minute in steps of 2 ms

template <typename TFunction> TFunction Real(const char *name)
{
    return reinterpret_cast<TFunction>(::dlsym(RTLD_NEXT, name));
}

bool EndsWith(const char *text, const char *end)
{
    const size_t n = std::strlen(text);
    const size_t m = std::strlen(end);
    return n >= m && std::strcmp(text + n - m, end) == 0;
}

bool Exists(const std::string &path)
{
    char info[256];
    return ::stat(path.c_str(), info) == 0;
}

void HoldIfAsked(const char *to)
{
    const char *dir = std::getenv("ZIR_HOLD_DIR");
    if (dir == nullptr || !EndsWith(to, ".rbm"))
        return;
    const int saved = errno;
    const int fd = ::creat((std::string(dir) + "/held").c_str(), 0644);
    if (fd >= 0)
        ::close(fd);
    for (int step = 0; step < WaitSteps && !Exists(std::string(dir) + "/go"); ++step)
        ::usleep(2000);
    errno = saved;
}

int OpenAsAsked(const char *name, const char *path, int flags, unsigned mode)
{
    if ((flags & TmpfileFlags) == TmpfileFlags && std::getenv("ZIR_HOLD_NO_TMPFILE") != nullptr) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return Real<int (*)(const char *, int, ...)>(name)(path, flags, mode);
}

} // namespace

extern "C" {

int rename(const char *from, const char *to)
{
    HoldIfAsked(to);
    return Real<int (*)(const char *, const char *)>("rename")(from, to);
}

int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const unsigned mode = va_arg(args, unsigned);
    va_end(args);
    return OpenAsAsked("open", path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const unsigned mode = va_arg(args, unsigned);
    va_end(args);
    return OpenAsAsked("open64", path, flags, mode);
}

} // extern "C"
