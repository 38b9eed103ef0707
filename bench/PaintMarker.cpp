// Loaded into a program under test with LD_PRELOAD by the start-up benchmark, never into the
// program itself: reports on standard error the first time that pixels are sent to each X
// drawable, with the monotonic clock's time, so that the benchmark sees the moment a window is
// first painted without asking the program anything.
//
// A Qt window reaches the screen through one of three X requests: a plain or shared-memory image
// put, or a copy from a server-side pixmap. Each is passed on unchanged.

#include <xcb/xcb.h>

#include <cstdio>
#include <ctime>
#include <dlfcn.h>
#include <mutex>
#include <set>

namespace {

std::mutex Lock;
std::set<xcb_drawable_t> *Seen = nullptr;

void Mark(const char *request, xcb_drawable_t drawable)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::lock_guard<std::mutex> guard(Lock);
    if (!Seen)
        Seen = new std::set<xcb_drawable_t>;
    if (!Seen->insert(drawable).second)
        return;
    std::fprintf(stderr, "paint-marker: %s 0x%x %lld.%09ld\n", request, unsigned(drawable),
                 static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stderr);
}

// The real function, from the library that defines it: Qt loads the X libraries with its platform
// plugin, out of the global scope that RTLD_NEXT searches.
template <class Function> Function Next(const char *library, const char *name)
{
    void *handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (!handle)
        handle = dlopen(library, RTLD_LAZY);
    void *function = handle ? dlsym(handle, name) : nullptr;
    if (!function)
        function = dlsym(RTLD_NEXT, name);
    return reinterpret_cast<Function>(function);
}

} // namespace

extern "C" {

xcb_void_cookie_t xcb_copy_area(xcb_connection_t *c, xcb_drawable_t src, xcb_drawable_t dst,
                                xcb_gcontext_t gc, int16_t src_x, int16_t src_y, int16_t dst_x,
                                int16_t dst_y, uint16_t width, uint16_t height)
{
    static const auto next = Next<decltype(&xcb_copy_area)>("libxcb.so.1", "xcb_copy_area");
    Mark("copy-area", dst);
    return next(c, src, dst, gc, src_x, src_y, dst_x, dst_y, width, height);
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t *c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dst_x,
                                int16_t dst_y, uint8_t left_pad, uint8_t depth, uint32_t data_len,
                                const uint8_t *data)
{
    static const auto next = Next<decltype(&xcb_put_image)>("libxcb.so.1", "xcb_put_image");
    Mark("put-image", drawable);
    return next(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len,
                data);
}

// From the MIT-SHM extension, whose header need not be installed.
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t *c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x,
                                    uint16_t src_y, uint16_t src_width, uint16_t src_height,
                                    int16_t dst_x, int16_t dst_y, uint8_t depth, uint8_t format,
                                    uint8_t send_event, uint32_t shmseg, uint32_t offset)
{
    static const auto next =
        Next<decltype(&xcb_shm_put_image)>("libxcb-shm.so.0", "xcb_shm_put_image");
    Mark("shm-put-image", drawable);
    return next(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height,
                dst_x, dst_y, depth, format, send_event, shmseg, offset);
}
}
