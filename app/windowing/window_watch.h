#pragma once

// Watches what happens to the program's own top-level windows on an X11
// display beyond what Qt follows itself: when a window manager has mapped
// a window and when it frames it or changes its frame (Qt knows the frame
// when asked but says nothing when it changes), and a window destroyed by
// another client (which Qt does not notice: it would go on drawing into,
// mapping and waiting for a window that is gone). Off X11 nothing is
// watched.

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

namespace velarin {

class WindowWatcher
{
public:
    // The window manager has mapped the window, and it stands where the
    // window manager put it: `frame` is the frame around it
    // (QWindow::frameMargins(), in the window's pixels).
    virtual void mapped(QMargins frame) = 0;
    // The window manager has framed the mapped window since, or changed
    // its frame, or the window has moved: `frame` is the frame it has now.
    virtual void framed(QMargins frame) = 0;
    // Another client destroyed the native window, last seen with its
    // top-left corner at `lastPosition` on the screen (device pixels), if
    // it was seen. Qt's requests on the dead window fail quietly from now
    // on; the watcher lets the window go (QWidget::destroy()) so that its
    // next showing creates a new one.
    virtual void destroyedFromOutside(std::optional<QPoint> lastPosition) = 0;

protected:
    ~WindowWatcher() = default;
};

// Starts watching the native window `window` has now, for `watcher`, in
// place of any window it watched before. The watcher is called back from
// the event loop, never from inside this call.
void watchWindow(QWidget *window, WindowWatcher *watcher);

// Stops watching for `watcher`.
void stopWatching(WindowWatcher *watcher);

}  // namespace velarin
