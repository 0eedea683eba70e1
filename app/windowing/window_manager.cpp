#include "app/windowing/window_manager.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>

namespace velarin::wm {

namespace {

// How long the GUI thread waits for a frame answer, and how often it
// looks in the meantime. Measured on a busy machine: openbox, icewm and
// xfwm4 answer within 1 to 6 ms, metacity and mutter the same once they
// have drawn a frame but 150 to 450 ms the first time; fluxbox offers the
// request and never answers.
constexpr qint64 kFrameAnswerWaitNs = 4'000'000;
constexpr unsigned long kFrameAnswerPollUs = 200;

// Motif window-manager hints, as window managers read them.
constexpr quint32 kMwmHintsFunctions = 1u << 0;
constexpr quint32 kMwmHintsDecorations = 1u << 1;
constexpr quint32 kMwmFuncResize = 1u << 1;
constexpr quint32 kMwmFuncMove = 1u << 2;
constexpr quint32 kMwmDecorBorder = 1u << 1;
constexpr quint32 kMwmDecorResizeHandle = 1u << 2;
constexpr quint32 kMwmDecorTitle = 1u << 3;

xcb_window_t nativeId(QWidget *window)
{
    return xcb_window_t(window->winId());
}

bool namesWindow(const std::optional<std::vector<quint32>> &values)
{
    return values && !values->empty() && values->front() != XCB_WINDOW_NONE;
}

std::optional<QMargins> marginsOf(const std::optional<std::vector<quint32>> &values)
{
    // left, right, top, bottom
    if (!values || values->size() != 4)
        return std::nullopt;
    const auto &v = *values;
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// The frame the window manager has announced for the window
// (_NET_FRAME_EXTENTS), in device pixels.
std::optional<QMargins> announcedFrame(xcb_window_t window)
{
    return marginsOf(x11::readProperty(window, x11::atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL));
}

bool offers(xcb_atom_t wanted)
{
    const auto supported = x11::readProperty(x11::root(), x11::atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return supported && std::ranges::find(*supported, wanted) != supported->end();
}

}  // namespace

PresenceQuestion::PresenceQuestion() : m_question(x11::root(), x11::atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW)
{ }

bool PresenceQuestion::running()
{
    if (!m_running)
        m_running = !x11::connection() || namesWindow(m_question.answer());
    return *m_running;
}

bool running()
{
    return PresenceQuestion().running();
}

void keepOffTaskbar(QWidget *window)
{
    xcb_connection_t *c = x11::connection();
    if (!c)
        return;
    const xcb_window_t id = nativeId(window);
    const xcb_atom_t state = x11::atom("_NET_WM_STATE");
    std::vector<quint32> states = x11::readProperty(id, state, XCB_ATOM_ATOM).value_or(std::vector<quint32>{});
    const std::array wanted{x11::atom("_NET_WM_STATE_SKIP_TASKBAR"), x11::atom("_NET_WM_STATE_SKIP_PAGER")};
    bool changed = false;
    for (const xcb_atom_t add : wanted) {
        if (std::ranges::find(states, add) == states.end()) {
            states.push_back(add);
            changed = true;
        }
    }
    if (changed)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                            states.data());
}

void spellOutTitleBar(QWidget *window)
{
    xcb_connection_t *c = x11::connection();
    const Qt::WindowFlags flags = window->windowFlags();
    const bool titleBarOnly = !flags.testFlag(Qt::FramelessWindowHint) && flags.testFlag(Qt::CustomizeWindowHint)
        && flags.testFlag(Qt::WindowTitleHint)
        && !(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    if (!c || !titleBarOnly)
        return;
    // Qt gives such a window the move and resize functions alone and leaves
    // its decorations unsaid (no decorations flag, decorations 0). metacity
    // and mutter read that 0 as "undecorated" when asked for the frame,
    // answer 0, 0, 0, 0 and then draw a title bar all the same. Spelled out,
    // every window manager draws what it drew before and tells the truth.
    const std::array<quint32, 5> hints{kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove | kMwmFuncResize,
                                       kMwmDecorBorder | kMwmDecorResizeHandle | kMwmDecorTitle, 0, 0};
    const xcb_atom_t motif = x11::atom("_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, nativeId(window), motif, motif, 32, hints.size(), hints.data());
}

bool requestFrame(QWidget *window)
{
    xcb_connection_t *c = x11::connection();
    if (!c || !offers(x11::atom("_NET_REQUEST_FRAME_EXTENTS")))
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = nativeId(window);
    message.type = x11::atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, false, x11::root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
    return true;
}

std::optional<QMargins> awaitFrame(QWidget *window, bool patiently)
{
    const xcb_window_t id = nativeId(window);
    QElapsedTimer waited;
    waited.start();
    while (true) {
        if (const std::optional<QMargins> frame = announcedFrame(id))
            return frame;
        if (!patiently || waited.nsecsElapsed() >= kFrameAnswerWaitNs)
            return std::nullopt;
        QThread::usleep(kFrameAnswerPollUs);
    }
}

}  // namespace velarin::wm
