#pragma once

#include <QElapsedTimer>
#include <QObject>

class QWidget;

// Centres a window on the desktop when it is first shown, placed by its client area. A window
// manager frames the window only after it is shown and tells no event when it has, so the window
// is centred with its bare size first and once more when its frame is known. The wait looks every
// 25 ms and ends when the framed window stands in the middle, or after a time limit. With no
// window manager no frame will come: a window without a frame is then centred once and nothing
// waits; one that the platform framed at once is centred by that frame.
class TWindowCentring : public QObject
{
    Q_OBJECT

public:
    // Watches the window, which owns the centring.
    explicit TWindowCentring(QWidget *window);

    // Whether the centring still waits for the window manager's frame.
    bool Waiting() const { return IsWaiting; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Start();
    void CentreWhenFramed(int triesLeft);
    void Stop();
    QRect FrameGeometry() const;
    QPoint CentredFramePosition() const;
    void CentreOnDesktop();

    QWidget *Window;
    bool Shown = false;
    bool IsWaiting = false;
    bool FrameMayCome = false;
    QElapsedTimer ShownClock;
    static constexpr qint64 MaxFrameWaitMs = 30000;
};

// Whether a window manager runs on the window system, as far as the program can tell: on X11,
// one that announces itself as the desktop standards ask; elsewhere none that frames windows
// after the fact.
bool WindowManagerRunning();
