/*
 * Reads pixels from the X root window, waits for windows to be mapped or destroyed, and plays
 * pointer input through XTEST. The constructor subscribes to the root's events; both waits draw
 * them one by one from nextEvent and discard those that don't match, so an event passed over by
 * one wait is gone for the next. Pixel reads go through take and leave queued events alone. A lost
 * connection or failed capture throws WatchError, while a missed deadline comes back as an empty
 * or false result.
 */
#include "bench/startup/watched_screen.h"

#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <poll.h>

namespace velarin::startup {

namespace {

// xcb hands out replies and events as malloc'ed blocks that the caller must free. A null reply
// becomes an empty pointer, which tests false.
template<typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> own(Reply *reply)
{
    return {reply, &std::free};
}

}  // namespace

Spot operator+(Spot a, Spot b)
{
    return {a.x + b.x, a.y + b.y};
}

WatchedScreen::WatchedScreen()
{
    m_connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even on failure, and it still has to be
    // disconnected. The destructor does not run when a constructor throws, hence the disconnect
    // before each throw.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        throw WatchError("cannot connect to the X server (DISPLAY)");
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_root = screen->root;
    m_size = {screen->width_in_pixels, screen->height_in_pixels};
    if (!xcb_get_extension_data(m_connection, &xcb_test_id)->present) {
        xcb_disconnect(m_connection);
        throw WatchError("the X server has no XTEST extension");
    }
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Reports the mapping and destruction of the root's direct children. The sync makes sure the
    // selection is in force before the caller starts a program.
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
    sync();
}

WatchedScreen::~WatchedScreen()
{
    xcb_disconnect(m_connection);
}

WatchedScreen::Snapshot::Snapshot(std::vector<uint32_t> pixels, int width) : m_pixels(std::move(pixels)), m_width(width)
{ }

uint32_t WatchedScreen::Snapshot::pixel(Spot spot) const
{
    // Row by row: at width 1920, spot (245, 100) is index 192245. x must stay below the width, or
    // the index falls in a later row.
    return m_pixels.at(static_cast<std::size_t>(spot.y) * m_width + spot.x);
}

WatchedScreen::Snapshot WatchedScreen::snapshot()
{
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(m_size.width) * m_size.height);
    // In strips, to keep each reply well under the request size limit.
    constexpr int kStrip = 64;
    // The last strip may be shorter: a height of 1080 gives sixteen strips of 64 rows and one of
    // 56.
    for (int y = 0; y < m_size.height; y += kStrip) {
        const std::vector<uint32_t> strip = take(0, y, m_size.width, std::min(kStrip, m_size.height - y));
        pixels.insert(pixels.end(), strip.begin(), strip.end());
    }
    return {std::move(pixels), m_size.width};
}

uint32_t WatchedScreen::pixel(Spot spot)
{
    return take(spot.x, spot.y, 1, 1).front();
}

std::optional<WatchedScreen::Mapped> WatchedScreen::waitForMapping(Extent size, Clock::time_point deadline)
{
    while (const Event event = nextEvent(deadline)) {
        // The top bit only marks events sent by another client, so it is masked off before
        // comparing.
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event.get())->window;
        const auto geometry =
            own(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        // The reply is null if the window has already gone; the wait then goes on.
        if (!geometry || geometry->width != size.width || geometry->height != size.height)
            continue;
        // Geometry positions are relative to the parent, so the window's origin is translated to
        // root coordinates.
        const auto place = own(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
        if (place)
            return Mapped{window, {place->dst_x, place->dst_y}};
    }
    return std::nullopt;
}

bool WatchedScreen::waitForDestruction(std::vector<xcb_window_t> windows, Clock::time_point deadline)
{
    while (!windows.empty()) {
        const Event event = nextEvent(deadline);
        if (!event)
            return false;
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY)
            std::erase(windows, reinterpret_cast<xcb_destroy_notify_event_t *>(event.get())->window);
    }
    return true;
}

void WatchedScreen::dropEvents()
{
    sync();
    // The sync first brings in events caused by earlier requests, so that this loop empties them
    // too.
    while (own(xcb_poll_for_event(m_connection))) { }
}

void WatchedScreen::movePointer(Spot spot)
{
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, static_cast<int16_t>(spot.x),
                        static_cast<int16_t>(spot.y), 0);
    sync();
}

void WatchedScreen::click()
{
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Only flushed, without the round trip that movePointer waits for.
    xcb_flush(m_connection);
}

// Waits on the connection rather than spinning: the programs being timed
// share the machine with the clock.
WatchedScreen::Event WatchedScreen::nextEvent(Clock::time_point deadline)
{
    while (true) {
        // The queue is looked at before the time, so an event already received is returned even
        // past the deadline.
        if (Event event = own(xcb_poll_for_event(m_connection)))
            return event;
        if (xcb_connection_has_error(m_connection))
            throw WatchError("lost the X server");
        // Rounded up, so that 0.3 ms left waits 1 ms instead of giving up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return own<xcb_generic_event_t>(nullptr);
        pollfd wake{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&wake, 1, static_cast<int>(left));
    }
}

std::vector<uint32_t> WatchedScreen::take(int x, int y, int width, int height)
{
    const auto image = own(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<int16_t>(x), static_cast<int16_t>(y),
                      static_cast<uint16_t>(width), static_cast<uint16_t>(height), ~0u),
        nullptr));
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // The length must match four bytes per pixel exactly, as the copy below relies on it.
    if (!image || image->depth != 24 || xcb_get_image_data_length(image.get()) != static_cast<int>(count * 4))
        throw WatchError("cannot read the screen's pixels (it needs 24-bit colour)");
    std::vector<uint32_t> pixels(count);
    std::memcpy(pixels.data(), xcb_get_image_data(image.get()), count * 4);
    // At depth 24 the top byte carries no colour; clearing it lets pixels compare equal to plain
    // RGB values.
    for (uint32_t &pixel : pixels)
        pixel &= 0xffffff;
    return pixels;
}

void WatchedScreen::sync()
{
    // The server handles a client's requests in order, so this reply means that all earlier ones
    // were processed.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

}  // namespace velarin::startup
