#pragma once

// The program's side of its conversation with an X11 window manager, as
// the one showing path needs it (EWMH and ICCCM). Off X11 every question
// answers "no window manager" and every request does nothing.

#include "app/windowing/x11.h"

#include <QMargins>

#include <optional>

class QWidget;

namespace velarin::wm {

// Whether a window manager runs, asked now and read later: the round
// trip overlaps with the mapping, which waits for the server anyway. Off
// X11 the platform stacks and focuses windows itself, which counts as one.
class PresenceQuestion
{
public:
    PresenceQuestion();
    // Once only; later calls repeat the first answer.
    bool running();

private:
    x11::PropertyQuestion m_question;
    std::optional<bool> m_running;
};

// Whether a window manager runs, asked and read at once.
bool running();

// Keeps the unmapped window off taskbars and pagers: the states a window
// manager reads when it maps the window, kept beside what Qt adds there.
// (Qt has no way to ask for these two states.)
void keepOffTaskbar(QWidget *window);

// For a window with a title bar and no buttons, says so in its Motif hints
// with the decorations spelled out, where Qt leaves them unsaid.
void spellOutTitleBar(QWidget *window);

// Asks the window manager which frame it will put around the unmapped
// window (_NET_REQUEST_FRAME_EXTENTS). False when it does not offer to
// tell. Qt never asks: it knows a frame only once the window is framed.
bool requestFrame(QWidget *window);

// The answer to requestFrame(), in device pixels, waited for a few
// milliseconds at most when `patiently`, else only looked for; nothing
// when none came. Read here, not through Qt, which learns of a frame's
// change only from its event loop, and that does not run meanwhile.
std::optional<QMargins> awaitFrame(QWidget *window, bool patiently);

}  // namespace velarin::wm
