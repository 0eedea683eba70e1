/*
 * Tries the cheapest source of a window's frame first and turns to the X server last. Frameless
 * windows and windows Qt already knows the frame of are settled from Qt's own geometry; only then,
 * on xcb, does askWindowManager() send a request and poll a property for the reply. The helpers
 * make blocking round trips on Qt's own connection, and the polling sleeps in the calling thread.
 * Failures come back as zero margins, so a caller cannot tell them from a window without a frame.
 */
#include "app/shell/frame_extents.h"

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace velarin {

namespace {

// How long to wait for the window manager's answer, in polls of the
// window's property: it answers at once when it answers at all.
constexpr int kPolls = 40;
// With kPolls this bounds the sleeping at 40 × 5 ms = 200 ms, during which the calling thread
// handles no events.
constexpr unsigned long kPollMicroseconds = 5000;

// xcb hands over replies allocated with malloc, so they are released with free; a null reply,
// meaning the request failed, is never passed to it.
template<typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, std::strlen(name), name);
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
}

// True when the running window manager lists `wanted` among what it offers.
bool managerOffers(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t wanted)
{
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    // The length counts 32-bit units, so at most the first 1024 atoms are searched.
    const auto cookie = xcb_get_property(connection, false, root, supported, XCB_ATOM_ATOM, 0, 1024);
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A property that is not set still yields a reply, with format 0.
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == wanted)
            return true;
    }
    return false;
}

// _NET_FRAME_EXTENTS of the window: left, right, top, bottom.
std::optional<QMargins> readExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const auto cookie = xcb_get_property(connection, false, window, extents, XCB_ATOM_CARDINAL, 0, 4);
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *value = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    // The property puts right before top while QMargins takes top second: 5, 6, 24, 7 becomes left
    // 5, top 24, right 6, bottom 7.
    return QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
}

QMargins askWindowManager(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    xcb_connection_t *connection = x11->connection();
    // winId() creates the native window if there is none yet, which gives the manager a window to
    // answer for before the first showing.
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || !managerOffers(connection, root, request))
        return {};
    // An answer already on the window is used as it is, without a new request or any wait.
    if (const auto known = readExtents(connection, id, extents))
        return *known;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Sent to the root with the substructure masks, the event reaches the window manager, which
    // selects for them there; the window itself is named only inside the message.
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    for (int poll = 0; poll < kPolls; ++poll) {
        if (const auto answered = readExtents(connection, id, extents))
            return *answered;
        QThread::usleep(kPollMicroseconds);
    }
    return {};
}

}  // namespace

QMargins expectedFrameMargins(QWidget *window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    // Known once the window has been framed.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // QRect's right() and bottom() lie one pixel inside the true edge, but the differences cancel
    // that out.
    if (outer != inner)
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return {};
    // The manager answers in device pixels.
    const QMargins device = askWindowManager(window);
    const qreal ratio = window->devicePixelRatioF();
    // Each side is rounded by itself: 5 device pixels at ratio 2 give 2.5, hence 3.
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
                    qRound(device.bottom() / ratio));
}

}  // namespace velarin
