#include "autotests/windows/e2e/clipboard.h"

#include "autotests/windows/e2e/desktop.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>

#include <xcb/xcb.h>

namespace velarin::testing {

namespace {

xcb_connection_t *testConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t internAtom(const QByteArray &name)
{
    xcb_connection_t *connection = testConnection();
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, name.size(), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The test's own window that holds the clipboard while it is empty: never
// mapped, and refusing whoever asks it for the contents (a window manager
// that keeps the clipboard's contents, as mutter does, asks every new
// owner), quietly, where Qt would warn each time. It also counts the
// changes to its properties that Qt has taken from the connection.
class EmptyClipboardHolder : public QAbstractNativeEventFilter
{
public:
    static EmptyClipboardHolder &instance()
    {
        static EmptyClipboardHolder holder;
        return holder;
    }

    xcb_window_t window() const { return m_window; }
    int propertyChangesSeen() const { return m_propertyChanges; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY:
            if (reinterpret_cast<const xcb_property_notify_event_t *>(event)->window == m_window)
                ++m_propertyChanges;
            return false;
        case XCB_SELECTION_REQUEST: {
            const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
            if (request->owner != m_window)
                return false;
            xcb_selection_notify_event_t refusal{};
            refusal.response_type = XCB_SELECTION_NOTIFY;
            refusal.time = request->time;
            refusal.requestor = request->requestor;
            refusal.selection = request->selection;
            refusal.target = request->target;
            refusal.property = XCB_ATOM_NONE;
            xcb_send_event(testConnection(), false, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&refusal));
            xcb_flush(testConnection());
            return true;
        }
        default:
            return false;
        }
    }

private:
    EmptyClipboardHolder()
    {
        xcb_connection_t *connection = testConnection();
        m_window = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, 0, m_window, xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, 0, 0,
                          1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    xcb_window_t m_window = XCB_WINDOW_NONE;
    int m_propertyChanges = 0;
};

xcb_atom_t clipboardSelection()
{
    static const xcb_atom_t atom = internAtom(QByteArrayLiteral("CLIPBOARD"));
    return atom;
}

xcb_window_t clipboardOwner()
{
    xcb_connection_t *connection = testConnection();
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboardSelection()), nullptr);
    const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
    free(reply);
    return owner;
}

// Takes the clipboard from whoever holds it, so that only a copy made
// after this fills it again. The server's current time is the one time it
// accepts from a client that has seen no user event.
bool emptyClipboard()
{
    const xcb_window_t holder = EmptyClipboardHolder::instance().window();
    xcb_set_selection_owner(testConnection(), holder, clipboardSelection(), XCB_CURRENT_TIME);
    return clipboardOwner() == holder;
}

// Whether the two windows belong to one X client: the ids a client makes
// share its base, the bits outside the server's resource id mask.
bool sameClient(xcb_window_t window, quint64 other)
{
    const uint32_t mask = xcb_get_setup(testConnection())->resource_id_mask;
    return window != XCB_WINDOW_NONE && (window & ~mask) == (other & ~mask);
}

// Qt stamps its request for the clipboard's contents with the time of the
// last event it took, and the owner refuses a request older than its
// copy. This brings that time up to the server's present the way Qt
// learns the time itself: a property of the test's own window changed,
// and the event that says so taken.
bool catchUpWithServerTime()
{
    static const xcb_atom_t marker = internAtom(QByteArrayLiteral("_VELARIN_TEST_TIME"));
    EmptyClipboardHolder &holder = EmptyClipboardHolder::instance();
    const int seen = holder.propertyChangesSeen();
    xcb_change_property(testConnection(), XCB_PROP_MODE_REPLACE, holder.window(), marker, XCB_ATOM_INTEGER, 32, 0,
                        nullptr);
    xcb_flush(testConnection());
    return waitFor([&holder, seen] { return holder.propertyChangesSeen() > seen; });
}

}  // namespace

std::optional<QString> copiedText(quint64 programWindow, const std::function<bool()> &copy)
{
    // The copy must come from the program itself: mutter, for one, keeps
    // what a program that has ended copied and takes the clipboard over
    // with that.
    if (!emptyClipboard())
        return std::nullopt;
    if (!copy() || !waitFor([programWindow] { return sameClient(clipboardOwner(), programWindow); }))
        return std::nullopt;
    if (!catchUpWithServerTime())
        return std::nullopt;
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

}  // namespace velarin::testing
