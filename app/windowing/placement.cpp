/*
 * Turns a window's placement rule into a top-left corner for its outer frame; it only computes the
 * point and moves nothing.
 */
#include "app/windowing/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velarin {

QPoint centredIn(const QRect &area, const QSize &outer)
{
    const int left = area.left() + (area.width() - outer.width()) / 2;
    const int top = area.top() + (area.height() - outer.height()) / 2;
    // On an area 1920 wide starting at 0, an outer width of 2000 gives left = -40, raised here to
    // 0.
    return QPoint(std::max(left, area.left()), std::max(top, area.top()));
}

QPoint Placement::frameTopLeft(const QWidget *window, const QSize &outer, const std::optional<QPoint> &leftAt) const
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    switch (m_rule) {
    case Rule::CentredFirstShowing:
        if (leftAt)
            return *leftAt;
        // No remembered corner means a first showing, which is centred.
        [[fallthrough]];
    case Rule::CentredEveryShowing:
        // The available area: without the bars a window manager keeps
        // clear (_NET_WORKAREA).
        return centredIn(screen->availableGeometry(), outer);
    case Rule::FrameAt:
        break;
    }
    // The fixed corner is returned as given, without clamping to the screen.
    return m_topLeft;
}

}  // namespace velarin
