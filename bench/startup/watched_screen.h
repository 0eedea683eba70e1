#pragma once
// The X server as the start-up clock sees it, from outside the programs it
// times: what the screen shows, which top-level windows come and go, and a
// pointer that moves and clicks through XTEST. Without a window manager a
// top-level window is the root's child and sits where the screen shows it.

#include "bench/startup/measured_windows.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace velarin::startup {

using Clock = std::chrono::steady_clock;

// The screen cannot be watched, or what was waited for did not come.
class WatchError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

Spot operator+(Spot a, Spot b);

class WatchedScreen
{
public:
    // Connects to DISPLAY; from here on, the mapping and destruction of
    // top-level windows are told.
    WatchedScreen();
    ~WatchedScreen();
    WatchedScreen(const WatchedScreen &) = delete;
    WatchedScreen &operator=(const WatchedScreen &) = delete;

    // The whole screen as it is now.
    class Snapshot
    {
    public:
        Snapshot(std::vector<uint32_t> pixels, int width);
        uint32_t pixel(Spot spot) const;  // 0xRRGGBB

    private:
        std::vector<uint32_t> m_pixels;
        int m_width;
    };
    Snapshot snapshot();
    uint32_t pixel(Spot spot);  // 0xRRGGBB, now

    struct Mapped
    {
        xcb_window_t window;
        Spot place;  // of its top-left pixel on the screen
    };
    // The next top-level window of that size to be mapped, if one is by then.
    std::optional<Mapped> waitForMapping(Extent size, Clock::time_point deadline);
    // Whether all these windows were destroyed by then; the screen under
    // them is repainted by then, as the server paints the root itself.
    bool waitForDestruction(std::vector<xcb_window_t> windows, Clock::time_point deadline);
    // Forgets what happened so far, so that a wait sees only what follows.
    void dropEvents();

    void movePointer(Spot spot);
    void click();

private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;
    Event nextEvent(Clock::time_point deadline);
    std::vector<uint32_t> take(int x, int y, int width, int height);
    void sync();

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    Extent m_size{};
};

}  // namespace velarin::startup
