#pragma once

// The frame a window manager will put around a window, known before the
// window is mapped where that can be, so that it can be placed by its
// outer size without moving once it is framed.

#include <QMargins>

class QWidget;

namespace velarin {

// The frame `window` is expected to get, asked for as soon as its native
// window exists and read just before it is mapped, so that the window
// manager answers meanwhile. Widths in the window's own
// (device-independent) pixels.
class FrameQuestion
{
public:
    // Frameless windows have no frame. Off X11 the platform knows the
    // frame. On X11, the frame a window decorated the same way had before
    // (under the same window manager); failing that, the window manager is
    // asked.
    explicit FrameQuestion(QWidget *window);

    // The frame asked for: the window manager's answer, waited for a few
    // milliseconds at most (not at all once a window manager has let a
    // request go unanswered); where none came, any frame seen so far (none
    // before the first). Without a window manager there is no frame.
    QMargins answer();

private:
    QWidget *m_window;
    QMargins m_known;
    bool m_asked = false;
};

// Records the frame the window manager really put around `window`, for
// the windows decorated the same way that show after it.
void noteFrameMargins(QWidget *window, const QMargins &frame);

// A window manager has started (in place of another, or again): what was
// known of frames goes, and it is asked anew.
void forgetFrames();

}  // namespace velarin
