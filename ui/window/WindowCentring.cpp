#include "WindowCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// The window manager is asked for over X11 only where the build has the xcb library.
#if defined(ZIR_HAVE_XCB) && QT_CONFIG(xcb)
#define ZIR_ASK_X11 1
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#else
#define ZIR_ASK_X11 0
#endif

TWindowCentring::TWindowCentring(QWidget *window) : QObject(window), Window(window)
{
    window->installEventFilter(this);
}

bool TWindowCentring::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Window && event->type() == QEvent::Show && !Shown) {
        Shown = true;
        Start();
    }
    return QObject::eventFilter(watched, event);
}

void TWindowCentring::Start()
{
    CentreOnDesktop();
    FrameMayCome = WindowManagerRunning();
    IsWaiting = true;
    ShownClock.start();
    CentreWhenFramed(200);
}

// Once the frame is there, the window is centred again until the framed window stands in the
// middle (for up to 200 looks); the window manager may place it by its own rules meanwhile.
// Until the frame is there, only the time limit ends the wait, since a busy machine may take
// many seconds to frame the window; with no window manager there is nothing to wait for. After
// that the window's place is the user's.
void TWindowCentring::CentreWhenFramed(int triesLeft)
{
    const QRect frame = FrameGeometry();
    const bool framed = frame.size() != Window->size();
    if (framed && frame.topLeft() == CentredFramePosition())
        return Stop();
    if (framed) {
        CentreOnDesktop();
        --triesLeft;
    } else if (!FrameMayCome || ShownClock.hasExpired(MaxFrameWaitMs)) {
        return Stop();
    }
    if (triesLeft <= 0)
        return Stop();
    QTimer::singleShot(25, this, [this, triesLeft] { CentreWhenFramed(triesLeft); });
}

void TWindowCentring::Stop()
{
    IsWaiting = false;
}

// The frame as the window system reports it now. QWidget::frameGeometry() keeps the first frame
// it saw, which may be none when it looked in the moment between the window's first report and
// the frame's.
QRect TWindowCentring::FrameGeometry() const
{
    return Window->windowHandle() ? Window->windowHandle()->frameGeometry()
                                  : Window->frameGeometry();
}

// Centred on the whole desktop, all screens together, never off its top-left edge.
QPoint TWindowCentring::CentredFramePosition() const
{
    const QRect desktop = Window->screen()->virtualGeometry();
    const QSize outer = FrameGeometry().size();
    return {desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
            desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2)};
}

// Placed by its client area, which means the same to every window manager.
void TWindowCentring::CentreOnDesktop()
{
    const QPoint frame = CentredFramePosition();
    Window->windowHandle()->setPosition(frame +
                                        (Window->geometry().topLeft() - FrameGeometry().topLeft()));
}

#if ZIR_ASK_X11
namespace {

template <class T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, true, strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The window that the property names on the given window, or none.
xcb_window_t WindowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, false, window, name, XCB_ATOM_WINDOW, 0, 1),
            nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_WINDOW || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

} // namespace
#endif

// A window manager that follows the desktop standards names a window of its own on the root
// window, and that window names itself; a name left behind by a window manager that has ended
// names a window that no longer exists or no longer names itself.
bool WindowManagerRunning()
{
#if ZIR_ASK_X11
    // Other platforms may offer the interface without a connection (offscreen does).
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it)) {
        const xcb_window_t manager = WindowProperty(connection, it.data->root, check);
        if (manager != XCB_WINDOW_NONE && WindowProperty(connection, manager, check) == manager)
            return true;
    }
    return false;
#else
    return false;
#endif
}
