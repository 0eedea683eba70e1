#pragma once

// The user's side of the X server the test runs on: finding windows,
// moving the mouse, pressing keys and typing through xdotool, reading the
// screen from the test's own connection (the clipboard: clipboard.h).
// Knows nothing of the program under test.
//
// Every wait here is bounded and polls for a state, never for an amount
// of time: a wait that runs out answers "not found", and the test fails
// on that.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velarin::testing {

// A mapped top-level window as the X server has it.
struct XWindow
{
    quint64 id = 0;
    QString name;  // WM_NAME
    QRect geometry;  // the client area, in screen coordinates
    QRect frame;  // the outer frame a window manager put around it; the client area without one
    bool managed = false;  // a window manager has taken it on (WM_STATE)
    bool minimised = false;  // WM_STATE says Iconic
    QStringList states;  // _NET_WM_STATE: _NET_WM_STATE_MODAL, ...

    // A point given in the window's own coordinates, on the screen.
    QPoint at(int x, int y) const { return geometry.topLeft() + QPoint(x, y); }
    QPoint at(QPoint p) const { return geometry.topLeft() + p; }
};

// Whether a window manager runs on the display (autotests/with-xvfb.sh --wm).
bool underWindowManager();

// Whether the window manager lists the hint in _NET_SUPPORTED
// ("_NET_WM_ACTION_MINIMIZE" ...).
bool windowManagerOffers(const QString &hint);

// The part of the screen windows are centred on: the whole screen less the
// bars a window manager keeps clear (_NET_WORKAREA).
QRect availableArea();

// Whether the whole window, frame and all, stands in the middle of the
// available area (to the pixel the halving of an odd size allows) and
// inside it.
bool centredOnScreen(const XWindow &window);

// Where a window must stand, as a test sees it.
using Placed = std::function<bool(const XWindow &)>;
// Whether its frame's top-left corner is at `topLeft`.
Placed frameAt(QPoint topLeft);

// Whether the window asks to stay off taskbars and pagers, and the window
// manager has kept that (_NET_WM_STATE_SKIP_TASKBAR, _SKIP_PAGER).
bool offTaskbars(const XWindow &window);

// Runs xdotool with the arguments; false when it fails. Its output goes
// to `output` when given.
bool xdotool(const QStringList &arguments, QString *output = nullptr);

// The mapped top-level windows of a process, by _NET_WM_PID.
QList<XWindow> visibleWindows(qint64 pid);

// The window with this id as the X server has it now, mapped or not.
std::optional<XWindow> describeWindow(quint64 id);
// The window as it stands now: a window manager may have framed it, and
// the program put it right, since it was last looked at.
XWindow asItStands(const XWindow &window);

// Waits until the process shows a window named `name` other than those in
// `besides`; nullopt when none comes.
std::optional<XWindow> waitForWindow(qint64 pid, const QString &name, const QList<quint64> &besides = {});

// Waits until the window with this id is no longer mapped.
bool waitUntilHidden(qint64 pid, quint64 id);

// Whether a window with that id is mapped right now.
bool isShown(qint64 pid, quint64 id);

// Waits until a condition holds, checking it again and again (and letting
// the test's own event loop run in between); false when it never does.
bool waitFor(const std::function<bool()> &condition);

// The window that has the keyboard focus; nothing while the focus is on
// no window or follows the pointer.
std::optional<quint64> focusedWindow();

// Waits until the window has the keyboard focus.
bool waitForFocus(quint64 id);

// What a taskbar does with the program's entry: minimises the window (and
// the window manager its dialogs with it), or brings it back and activates
// it.
bool minimise(quint64 id);
bool restore(quint64 id);

// What another X client can do to a window: destroy it.
bool destroyFromOutside(quint64 id);

// Mouse and keys, in screen coordinates. The X server delivers them to
// whatever is under the pointer or has the focus, as it would a user's.
bool click(QPoint screen);
bool press(QPoint screen);
bool release(QPoint screen);
bool sendKeys(const QStringList &keys);  // xdotool key names: Return, ctrl+a ...
bool typeText(const QString &text);

// Binds the Russian letters to spare keys of the server's keymap, so
// "xdotool type" reaches them without remapping keys on the fly (which
// races with the program reading the keymap and loses letters). The map
// lasts while any client stays connected to the server.
bool installRussianLetters();

// The top-level window the pointer is over once moved to this point (the
// root window where no window takes the point). Shapes count.
std::optional<quint64> windowAt(QPoint screen);

// The whole screen as the user sees it.
QImage grabScreen();

// Mapped, named top-level windows on the whole display (any client).
QStringList namedTopLevelWindows();

}  // namespace velarin::testing
