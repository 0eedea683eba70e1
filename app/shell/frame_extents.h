#pragma once

// The frame a window manager will put around a window, known before the
// window is first shown, so that the window can be placed by its outer
// size without jumping once it is framed.

#include <QMargins>

class QWidget;

namespace velarin {

// The frame's left, top, right and bottom widths. Frameless windows have
// none; a window shown before has the frame it had then. Otherwise, on X11
// under a window manager that offers it, the manager is asked for the
// frame it will give this window (_NET_REQUEST_FRAME_EXTENTS); without a
// window manager, or without an answer, there is no frame to allow for.
QMargins expectedFrameMargins(QWidget *window);

}  // namespace velarin
