#pragma once

// The few X11 requests the shell makes itself, beside the ones Qt makes:
// the display connection, the atoms it names, and reading a window's
// properties. Everything here answers "nothing" off X11, so the callers
// need no checks of their own for other platforms.

#include <QtGlobal>

#include <optional>
#include <utility>
#include <vector>

// xcb's types, without its header.
struct xcb_connection_t;
using xcb_window_t = quint32;
using xcb_atom_t = quint32;

namespace velarin::x11 {

enum class Atom {
    NetSupportingWmCheck,
    NetSupported,
    NetRequestFrameExtents,
    NetFrameExtents,
    NetWmState,
    NetWmStateSkipTaskbar,
    NetWmStateSkipPager,
    MotifWmHints,
};

// The connection Qt's xcb platform opened; nullptr on any other platform.
xcb_connection_t *connection();

// Waits until the server has handled every request sent so far (one
// round trip); does nothing off X11.
void roundTrip();

// The root window of the default screen.
xcb_window_t root();

// The atom by name. All of them are asked for together, once, on the
// first call: one round trip to the server.
xcb_atom_t atom(Atom name);

// Where the window's top-left corner is on its screen, in device pixels,
// as the server has it (a window manager may have told Qt otherwise:
// icewm reports a framed window 19 pixels lower than it is).
std::optional<std::pair<int, int>> positionOnScreen(xcb_window_t window);

// A property of a window as 32-bit values (CARDINAL, ATOM, WINDOW ...);
// nullopt when the window does not have it with that type.
std::optional<std::vector<quint32>> readProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);

// The same, asked now and read later, so that the round trip overlaps
// with other work (Qt waits for the server anyway when it maps a window).
class PropertyQuestion
{
public:
    PropertyQuestion() = default;
    PropertyQuestion(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    ~PropertyQuestion();
    PropertyQuestion(PropertyQuestion &&other) noexcept;
    PropertyQuestion &operator=(PropertyQuestion &&other) noexcept;

    // Waits for the reply unless it has come; once only.
    std::optional<std::vector<quint32>> answer();

private:
    void discard();

    unsigned int m_sequence = 0;
    xcb_atom_t m_type = 0;
    bool m_asked = false;
};

}  // namespace velarin::x11
