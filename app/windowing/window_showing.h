#pragma once

// What the one showing path does around mapping and unmapping a window,
// beside Qt: keeping the program to one taskbar entry, placing the window
// by its outer frame and putting it right once the real frame is known,
// giving the keyboard focus where no window manager does, and letting a
// native window destroyed from outside go as if closed by its close box.

#include "app/windowing/frame_extents.h"
#include "app/windowing/placement.h"
#include "app/windowing/window_manager.h"
#include "app/windowing/window_watch.h"

#include <QMargins>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

namespace velarin {

class WindowShowing : private WindowWatcher
{
public:
    // `dropNativeWindow` destroys the window's native window
    // (QWidget::destroy(), which only the window itself may call).
    WindowShowing(QWidget *window, Placement placement, std::function<void()> dropNativeWindow);
    ~WindowShowing();
    Q_DISABLE_COPY_MOVE(WindowShowing)

    // The window's native window exists (a new one after one was destroyed
    // from outside) and is about to be shown: the window manager is told
    // what it reads when it maps the window, and asked for the frame. Once
    // per showing; a call ahead of the showing counts for it.
    void created();
    // The window is about to be mapped.
    void beforeMap();
    // The window has been mapped.
    void afterMap();
    // The window is about to be unmapped.
    void beforeUnmap();
    // The window has been unmapped.
    void afterUnmap();

private:
    void mapped(QMargins frame) override;
    void framed(QMargins frame) override;
    void destroyedFromOutside(std::optional<QPoint> lastPosition) override;

    // Puts the window's client area where the placement wants its outer
    // frame, with `frame` around it.
    void place(const QMargins &frame);

    QWidget *m_window;
    Placement m_placement;
    std::function<void()> m_dropNativeWindow;
    // The native window created() has prepared for the coming showing.
    WId m_prepared = 0;
    std::optional<FrameQuestion> m_frameQuestion;
    std::optional<wm::PresenceQuestion> m_manager;
    // The frame the window is placed by: expected, then as drawn.
    QMargins m_frame;
    // Where its client area was put, on the screen.
    QPoint m_placedAt;
    // Where the outer frame stood when the window was last hidden.
    std::optional<QPoint> m_leftAt;
};

}  // namespace velarin
