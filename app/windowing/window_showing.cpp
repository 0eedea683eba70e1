#include "app/windowing/window_showing.h"

#include "app/windowing/x11.h"

#include <QApplication>
#include <QScreen>

namespace velarin {

namespace {

// Dialogs and message boxes stay off taskbars and pagers: the program's
// one entry is its main window's.
bool keptOffTaskbar(const QWidget *window)
{
    return window->windowType() == Qt::Dialog;
}

// The window in front once `closed` is gone: the innermost modal window
// still open, else the window that opened it, else the main window.
QWidget *windowInFront(const QWidget *closed)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (closed->parentWidget() && closed->parentWidget()->window()->isVisible())
        return closed->parentWidget()->window();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != closed && window->isVisible() && window->windowType() == Qt::Window)
            return window;
    }
    return nullptr;
}

// A point on the screen in device pixels, in the window's pixels. Qt
// keeps a screen's top-left corner where it is in device pixels.
QPoint pointFromDevicePixels(const QWidget *window, const QPoint &device)
{
    const QPoint origin = window->screen() ? window->screen()->geometry().topLeft() : QPoint();
    const qreal ratio = window->devicePixelRatioF();
    return origin + QPoint(qRound((device.x() - origin.x()) / ratio), qRound((device.y() - origin.y()) / ratio));
}

// Where the window's client area is on the screen. On X11 the server is
// asked: Qt has it from the window manager, and icewm reports a framed
// window 19 pixels lower than it is.
QPoint clientOnScreen(const QWidget *window)
{
    if (const auto device = x11::positionOnScreen(xcb_window_t(window->internalWinId())))
        return pointFromDevicePixels(window, QPoint(device->first, device->second));
    return window->geometry().topLeft();
}

}  // namespace

WindowShowing::WindowShowing(QWidget *window, Placement placement, std::function<void()> dropNativeWindow)
    : m_window(window), m_placement(placement), m_dropNativeWindow(std::move(dropNativeWindow))
{ }

WindowShowing::~WindowShowing()
{
    stopWatching(this);
}

void WindowShowing::created()
{
    if (m_prepared == m_window->internalWinId())
        return;
    m_prepared = m_window->internalWinId();
    watchWindow(m_window, this);
    // A window manager forgets a window's states when it is hidden.
    if (keptOffTaskbar(m_window))
        wm::keepOffTaskbar(m_window);
    // The hints first: what a window manager answers depends on them.
    wm::spellOutTitleBar(m_window);
    m_frameQuestion.emplace(m_window);
}

void WindowShowing::beforeMap()
{
    m_prepared = 0;
    // Read once the window is mapped, at no extra wait.
    m_manager.emplace();
    // Placed before it is mapped, so that it never shows anywhere else
    // first: the client area inside the frame the window will get.
    place(m_frameQuestion->answer());
    m_frameQuestion.reset();
}

void WindowShowing::afterMap()
{
    // A window manager raises the window it maps and gives it the keyboard.
    // Without one the program does: a window whose native window was made
    // ahead of others would open beneath them, before anything is drawn.
    if (!m_manager->running()) {
        m_window->raise();
        m_window->activateWindow();
    }
}

void WindowShowing::beforeUnmap()
{
    m_leftAt = clientOnScreen(m_window) - QPoint(m_frame.left(), m_frame.top());
}

void WindowShowing::afterUnmap()
{
    // A window manager gives the keyboard back to the window in front;
    // without one the program does.
    if (!wm::running()) {
        if (QWidget *front = windowInFront(m_window))
            front->activateWindow();
    }
}

void WindowShowing::place(const QMargins &frame)
{
    m_frame = frame;
    const QSize outer = m_window->size().grownBy(frame);
    const QPoint corner = m_placement.frameTopLeft(m_window, outer, m_leftAt);
    m_placedAt = corner + QPoint(frame.left(), frame.top());
    m_window->setGeometry(QRect(m_placedAt, m_window->size()));
}

void WindowShowing::mapped(QMargins frame)
{
    noteFrameMargins(m_window, frame);
    // A window manager that did not tell the frame in advance, or told
    // another one than it drew, or put the window elsewhere than asked
    // (i3 puts the frame where the client area was asked for): placed
    // again by the frame it has, which window managers honour once the
    // window is mapped. Later moves are the user's, and stay.
    if (m_window->isVisible() && (frame != m_frame || clientOnScreen(m_window) != m_placedAt))
        place(frame);
}

void WindowShowing::framed(QMargins frame)
{
    noteFrameMargins(m_window, frame);
    // Framed anew (metacity and mutter tell 0, 0, 0, 0 in advance and draw
    // a title bar once the window is mapped): placed again by that frame.
    if (m_window->isVisible() && frame != m_frame)
        place(frame);
}

void WindowShowing::destroyedFromOutside(std::optional<QPoint> lastPosition)
{
    // As if closed by its close box: the modal loop that showed it ends,
    // and closing the main window ends the run. A window that would refuse
    // its close box goes all the same: it cannot stay.
    if (m_window->isVisible()) {
        m_window->close();
        if (m_window->isVisible())
            m_window->hide();
        // It is left where the server last had it: it cannot be asked now.
        // Unless the program was still putting it right (Qt has the window
        // where the program put it, and the server has not had it there
        // yet): then it is left where it was going.
        if (lastPosition) {
            const QPoint client = pointFromDevicePixels(m_window, *lastPosition);
            const bool onItsWay = client != m_placedAt && m_window->geometry().topLeft() == m_placedAt;
            m_leftAt = (onItsWay ? m_placedAt : client) - QPoint(m_frame.left(), m_frame.top());
        }
        // The window manager lost the window without seeing it close and
        // may give the keyboard to any window, or none; the window in front
        // asks for it.
        if (QWidget *front = windowInFront(m_window))
            front->activateWindow();
    }
    m_prepared = 0;
    m_dropNativeWindow();
}

}  // namespace velarin
