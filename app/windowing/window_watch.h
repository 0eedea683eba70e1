#pragma once

// Watches what happens to the program's own top-level windows on an X11
// display beyond what Qt follows itself: the frame a window manager puts
// around a window, and a window destroyed by another client (which Qt
// does not notice: it would go on drawing into, mapping and waiting for a
// window that is gone). Off X11 nothing is watched.

#include <QMargins>
#include <QPoint>

#include <optional>

class QWidget;

namespace velarin {

class WindowWatcher
{
public:
    // The window manager has framed the window and says how
    // (_NET_FRAME_EXTENTS, in device pixels); again whenever that changes.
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
// place of any window it watched before. Both calls come back from the
// event loop, never from inside this call.
void watchWindow(QWidget *window, WindowWatcher *watcher);

// Stops watching for `watcher`.
void stopWatching(WindowWatcher *watcher);

}  // namespace velarin
