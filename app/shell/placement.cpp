#include "app/shell/placement.h"

#include "app/shell/frame_extents.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velarin {

void placeFrameAt(QWidget *window, const QPoint &topLeft)
{
    // QWidget::move() places the frame only once the frame is known, which
    // is after the first showing: before it, the client area would land
    // where the frame should. The client area is placed instead, inside the
    // frame the window manager will give the window.
    const QMargins frame = expectedFrameMargins(window);
    window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
}

void centreOnScreen(QWidget *window)
{
    const QRect screen = window->screen()->availableGeometry();
    const QSize outer = window->size().grownBy(expectedFrameMargins(window));
    const int left = screen.left() + (screen.width() - outer.width()) / 2;
    const int top = screen.top() + (screen.height() - outer.height()) / 2;
    placeFrameAt(window, QPoint(std::max(left, screen.left()), std::max(top, screen.top())));
}

void Placement::apply(QWidget *window, bool firstShowing) const
{
    switch (m_rule) {
    case Rule::CentredEveryShowing:
        centreOnScreen(window);
        break;
    case Rule::CentredFirstShowing:
        // Once placed explicitly a dialog no longer centres itself over its
        // parent, so later showings keep the last place.
        if (firstShowing)
            centreOnScreen(window);
        break;
    case Rule::FrameAt:
        placeFrameAt(window, m_topLeft);
        break;
    }
}

}  // namespace velarin
