#pragma once

// The few X11 requests the program makes itself, beside the ones Qt makes:
// the display connection, the atoms it names, and reading a window's
// properties. Everything here answers "nothing" off X11, so the callers
// need no checks of their own for other platforms.

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// xcb's types, without its header.
struct xcb_connection_t;
using xcb_window_t = quint32;
using xcb_atom_t = quint32;

namespace velarin::x11 {

// The atoms the program names, in the spelling of the window-manager hints
// that define them (EWMH, the Motif hints). This list is the only place
// they are spelled: an atom is named by its string, which must be one of
// these.
inline constexpr auto kAtomNames = std::to_array<std::string_view>({
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_SUPPORTED",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_MOTIF_WM_HINTS",
});

// The name of one of kAtomNames, checked when the program is compiled:
// atom("_NET_FRAME_EXTENTS") compiles, a name not in the list does not.
class AtomName
{
public:
    consteval AtomName(const char *name) : m_index(indexOf(name)) { }

    std::size_t index() const { return m_index; }

private:
    static consteval std::size_t indexOf(std::string_view name)
    {
        const auto found = std::ranges::find(kAtomNames, name);
        if (found == kAtomNames.end())
            throw "not a name in x11::kAtomNames";  // which is no constant expression: the call does not compile
        return std::size_t(found - kAtomNames.begin());
    }

    std::size_t m_index;
};

// The connection Qt's xcb platform opened; nullptr on any other platform.
xcb_connection_t *connection();

// Waits until the server has handled every request sent so far (one
// round trip); does nothing off X11.
void roundTrip();

// The root window of the default screen.
xcb_window_t root();

// The atom by name. All of kAtomNames are asked for together, once, on
// the first call: one round trip to the server.
xcb_atom_t atom(AtomName name);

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
