/*
 * Sends a few X11 requests over the connection Qt already holds and turns their replies into plain
 * values. Each request starts from connection(), whose null result off X11 becomes an empty or
 * zero answer. A property read has two halves: constructing a PropertyQuestion sends the request,
 * and answer() collects the reply by its sequence number, waiting if need be. Between the two, the
 * object owes xcb exactly one read or one discard.
 */
#include "app/windowing/x11.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <utility>

namespace velarin::x11 {

namespace {

template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// How many values of a property are read at most.
constexpr quint32 kMaxValues = 1024;

// Takes ownership of the reply, which may be null, and frees it on every return.
std::optional<std::vector<quint32>> valuesOf(xcb_get_property_reply_t *reply, xcb_atom_t type)
{
    const ReplyPtr<xcb_get_property_reply_t> owned(reply, &std::free);
    // A missing property comes back as a reply with format 0 and no type, not as an error, so a
    // null check alone would not catch it.
    if (!reply || reply->format != 32 || reply->type != type)
        return std::nullopt;
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply));
    // The length is in bytes: four frame extents arrive as 16 bytes, giving 16 / 4 = 4 values.
    const int count = xcb_get_property_value_length(reply) / int(sizeof(quint32));
    return std::vector<quint32>(values, values + count);
}

}  // namespace

xcb_connection_t *connection()
{
    if (!qGuiApp)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void roundTrip()
{
    // The server handles a connection's requests in order, so the reply to this cheap one shows
    // that the earlier ones are done.
    if (xcb_connection_t *c = connection())
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

xcb_window_t root()
{
    xcb_connection_t *c = connection();
    // Qt shows the program's windows on the default screen; displays of
    // one screen with several monitors (RandR) are the rule today.
    return c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t atom(AtomName name)
{
    static xcb_connection_t *internedOn = nullptr;
    static std::array<xcb_atom_t, kAtomNames.size()> atoms{};
    xcb_connection_t *c = connection();
    if (!c)
        return XCB_ATOM_NONE;
    if (internedOn != c) {
        std::array<xcb_intern_atom_cookie_t, kAtomNames.size()> cookies;
        // Every request goes out before the first reply is awaited; asking and reading name by
        // name would cost a round trip each.
        for (std::size_t i = 0; i < kAtomNames.size(); ++i)
            cookies[i] = xcb_intern_atom(c, false, kAtomNames[i].size(), kAtomNames[i].data());
        for (std::size_t i = 0; i < kAtomNames.size(); ++i) {
            const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr), &std::free);
            atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        internedOn = c;
    }
    return atoms[name.index()];
}

std::optional<std::pair<int, int>> positionOnScreen(xcb_window_t window)
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    // Translating the window's own (0, 0) to the root gives its place on the screen however many
    // frame windows lie between.
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root(), 0, 0), nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    return std::pair<int, int>(reply->dst_x, reply->dst_y);
}

std::optional<std::vector<quint32>> readProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    return PropertyQuestion(window, property, type).answer();
}

PropertyQuestion::PropertyQuestion(xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    xcb_connection_t *c = connection();
    if (!c || window == XCB_WINDOW_NONE || property == XCB_ATOM_NONE)
        return;
    // The limit counts 32-bit units, so a longer property is cut to its first 1024 values.
    m_sequence = xcb_get_property(c, false, window, property, type, 0, kMaxValues).sequence;
    m_type = type;
    m_asked = true;
}

PropertyQuestion::~PropertyQuestion()
{
    discard();
}

// The source gives up its claim, or both objects would collect or discard the same reply.
PropertyQuestion::PropertyQuestion(PropertyQuestion &&other) noexcept
    : m_sequence(other.m_sequence), m_type(other.m_type), m_asked(std::exchange(other.m_asked, false))
{ }

PropertyQuestion &PropertyQuestion::operator=(PropertyQuestion &&other) noexcept
{
    if (this != &other) {
        // The reply still owed here must go before its sequence number is overwritten.
        discard();
        m_sequence = other.m_sequence;
        m_type = other.m_type;
        m_asked = std::exchange(other.m_asked, false);
    }
    return *this;
}

std::optional<std::vector<quint32>> PropertyQuestion::answer()
{
    xcb_connection_t *c = connection();
    if (!m_asked || !c)
        return std::nullopt;
    m_asked = false;
    // A window destroyed meanwhile answers with an error, which is
    // freed here like a missing property.
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, xcb_get_property_cookie_t{m_sequence}, &error);
    std::free(error);
    return valuesOf(reply, m_type);
}

void PropertyQuestion::discard()
{
    if (m_asked) {
        if (xcb_connection_t *c = connection())
            xcb_discard_reply(c, m_sequence);
        m_asked = false;
    }
}

}  // namespace velarin::x11
