#pragma once

// Where the windows show up. A window is placed by its outer frame, as
// the user sees it; call these from the window's show event, before it is
// mapped, so it never shows anywhere else first.

class QPoint;
class QWidget;

namespace velarin {

// Puts the window's outer top-left corner at `topLeft` on the screen,
// including the frame a window manager adds around it.
void PlaceFrameAt(QWidget *window, const QPoint &topLeft);

// Centres the window's outer frame on the available area of its screen.
// A window larger than that area keeps its top-left corner inside it, so
// its top row can always be reached.
void CentreOnScreen(QWidget *window);

}  // namespace velarin
