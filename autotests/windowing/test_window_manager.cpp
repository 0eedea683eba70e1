/*
 * Runs a small window manager on a thread of its own, which a test steers and reads back. The
 * constructor takes over the root window and starts the thread, whose loop handles X events first
 * and then the commands queued by the test's calls. A window enters the record on its map request,
 * is placed by one shared routine, and leaves the record on unmap or destruction. Only that thread
 * changes the record: it locks the mutex to change what the test can read, and reads without it.
 * sync() goes through the X server instead of the queue.
 */
#include "autotests/windowing/test_window_manager.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

namespace velarin::testing {

namespace {

// The atoms it speaks; the last one is the test's own, for sync().
constexpr auto kNames = std::to_array<std::string_view>({
    "WM_STATE",
    "_NET_SUPPORTED",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_MODAL",
    "_MOTIF_WM_HINTS",
    "VELARIN_TEST_SYNC",
});
// Indexes into kNames and into the atoms interned from it, so both lists must keep the same order.
enum Name {
    WmState,
    NetSupported,
    NetSupportingWmCheck,
    NetFrameExtents,
    NetRequestFrameExtents,
    NetWmState,
    SkipTaskbar,
    SkipPager,
    Modal,
    MotifWmHints,
    TestSync,
};

// Bit in the first word of the Motif hints which says that the third word, the decorations, is to
// be heeded.
constexpr quint32 kMotifDecorationsFlag = 1u << 1;
constexpr std::chrono::seconds kSyncTimeout{10};

// For what xcb allocates with malloc and leaves to the caller to free: replies, events and errors.
// A null pointer is fine, as unique_ptr then calls no deleter.
template<typename T>
std::unique_ptr<T, decltype(&std::free)> owned(T *reply)
{
    return {reply, &std::free};
}

// Sends all the requests before it reads the first reply, so the names cost about one round trip
// together and not one each. An atom whose reply fails stays 0, which is XCB_ATOM_NONE.
std::array<xcb_atom_t, kNames.size()> internAll(xcb_connection_t *c)
{
    std::array<xcb_intern_atom_cookie_t, kNames.size()> cookies;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        cookies[i] = xcb_intern_atom(c, false, kNames[i].size(), kNames[i].data());
    std::array<xcb_atom_t, kNames.size()> atoms{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (const auto reply = owned(xcb_intern_atom_reply(c, cookies[i], nullptr)))
            atoms[i] = reply->atom;
    }
    return atoms;
}

}  // namespace

struct TestWindowManager::State
{
    struct Client
    {
        // The part handed to the test by window(), so it is written under the mutex; the other
        // members stay with the window manager's thread.
        ManagedWindow seen;
        xcb_window_t frame = XCB_WINDOW_NONE;
        // The frame drawn now, and the one it draws once it has drawn it.
        QMargins drawn;
        QMargins margins;
    };

    WindowManagerBehaviour behaviour;
    xcb_connection_t *c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t check = XCB_WINDOW_NONE;
    std::array<xcb_atom_t, kNames.size()> atoms{};
    // An eventfd that ends the thread's poll() when a command is queued; -1 until the root window
    // has been taken over.
    int wake = -1;
    bool running = false;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable synced;
    std::map<xcb_window_t, Client> clients;
    // Windows are added and not removed, so an answer stays on record after the window is gone,
    // and a window that asks twice is listed twice.
    std::vector<xcb_window_t> answered;
    std::deque<std::function<void()>> commands;
    bool stopping = false;
    // Moves asked for while moves are held, kept unanswered.
    bool holdingMoves = false;
    int heldMoves = 0;
    quint32 syncsSent = 0;
    quint32 syncsSeen = 0;

    xcb_atom_t atom(Name name) const { return atoms[name]; }

    // QMargins is built as left, top, right, bottom, while the property swaps the middle two:
    // kFrame{3, 21, 4, 5} goes out as 3, 4, 21, 5.
    void setCardinals(xcb_window_t window, Name property, const QMargins &m)
    {
        // left, right, top, bottom
        const std::array<quint32, 4> values{quint32(m.left()), quint32(m.right()), quint32(m.top()),
                                            quint32(m.bottom())};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(property), XCB_ATOM_CARDINAL, 32, 4, values.data());
    }

    // Reads at most 64 values. A property that is not set comes back with format 0 and so gives
    // nullopt, as does one of another type; a property set to an empty list gives an empty vector.
    std::optional<std::vector<quint32>> property(xcb_window_t window, Name property, xcb_atom_t type)
    {
        const auto reply =
            owned(xcb_get_property_reply(c, xcb_get_property(c, false, window, atom(property), type, 0, 64), nullptr));
        if (!reply || reply->format != 32 || reply->type != type)
            return std::nullopt;
        const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        // The length is in bytes, hence the division by the four bytes of each value.
        return std::vector<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
    }

    // Decorated unless the client clearly says no. Hints starting 2, 0, 0 mean no frame; 2, 0, 1
    // mean a frame, and so do 0, 0, 0, since the flag is missing and the zero in third place does
    // not count.
    bool decorated(xcb_window_t window)
    {
        const auto hints = property(window, MotifWmHints, atom(MotifWmHints));
        return !(hints && hints->size() >= 3 && ((*hints)[0] & kMotifDecorationsFlag) && (*hints)[2] == 0);
    }

    // Atoms outside kNames are left out of the list, so a state that a test is to see needs an
    // entry there.
    QStringList states(xcb_window_t window)
    {
        QStringList names;
        for (const quint32 state : property(window, NetWmState, XCB_ATOM_ATOM).value_or(std::vector<quint32>{})) {
            for (std::size_t i = 0; i < kNames.size(); ++i) {
                if (atoms[i] == state)
                    names << QString::fromLatin1(kNames[i]);
            }
        }
        return names;
    }

    // Waits until the server has done all asked of it so far, so that what
    // the test reads of the window manager is what the server has.
    void roundTrip() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    // Tells the client where its client area is on the screen (ICCCM).
    void tellPosition(xcb_window_t window, const QRect &client)
    {
        // Inside a frame the server's own ConfigureNotify gives the position relative to the
        // frame, such as 3, 21. This one carries root coordinates instead.
        xcb_configure_notify_event_t event{};
        event.response_type = XCB_CONFIGURE_NOTIFY;
        event.event = window;
        event.window = window;
        event.x = qint16(client.x());
        event.y = qint16(client.y());
        event.width = quint16(client.width());
        event.height = quint16(client.height());
        xcb_send_event(c, false, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&event));
    }

    // Puts the client area at `client`, in its frame as drawn now.
    void arrange(xcb_window_t window, Client &managed, const QRect &client)
    {
        // With kFrame drawn, a client area of 300x150 at 100, 200 gets a frame of 307x176 at 97,
        // 179, and sits at 3, 21 inside it. Without a frame window the margins are zero, so outer
        // and client come out the same.
        const QMargins &m = managed.drawn;
        if (managed.frame != XCB_WINDOW_NONE) {
            const QRect outer = client.marginsAdded(m);
            const std::array<qint32, 4> frame{outer.x(), outer.y(), outer.width(), outer.height()};
            xcb_configure_window(c, managed.frame,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                     | XCB_CONFIG_WINDOW_HEIGHT,
                                 frame.data());
            const std::array<qint32, 4> inside{m.left(), m.top(), client.width(), client.height()};
            xcb_configure_window(c, window,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                     | XCB_CONFIG_WINDOW_HEIGHT,
                                 inside.data());
        } else {
            const std::array<qint32, 4> values{client.x(), client.y(), client.width(), client.height()};
            xcb_configure_window(c, window,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                     | XCB_CONFIG_WINDOW_HEIGHT,
                                 values.data());
        }
        // Tells the margins drawn now, so a window framed late has zeros here until drawFrame().
        if (behaviour.announces)
            setCardinals(window, NetFrameExtents, m);
        tellPosition(window, client);
        // Recorded only after the server has done it, and the mutex is not held during the wait. A
        // test that sees the new place through window() can rely on the server having it too.
        roundTrip();
        std::lock_guard lock(mutex);
        managed.seen.client = client;
        managed.seen.outer = client.marginsAdded(m);
    }

    void manage(xcb_window_t window)
    {
        const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        // The window may be gone again by the time its map request is handled.
        if (!geometry)
            return;
        const QRect asked(geometry->x, geometry->y, geometry->width, geometry->height);
        Client managed;
        // An undecorated window still gets a frame window when the behaviour reparents, but with
        // zero margins.
        managed.margins = behaviour.reparents && decorated(window) ? kFrame : QMargins();
        managed.drawn = behaviour.framesLate ? QMargins() : managed.margins;
        QRect client = asked;
        // Asked for 100, 200, the client area goes to 103, 221, which puts the corner of a drawn
        // kFrame at 100, 200. The shift is made for undecorated windows as well, and only here:
        // later configure requests place the client area itself.
        if (behaviour.frameWhereAsked)
            client.translate(kFrame.left(), kFrame.top());
        if (behaviour.reparents) {
            managed.frame = xcb_generate_id(c);
            const QRect outer = client.marginsAdded(managed.drawn);
            // Once reparented, the client is a child of the frame and no longer of the root, so
            // the root's event mask does not cover it. Without this mask its configure requests
            // would bypass the window manager and its unmapping would go unnoticed.
            const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
            xcb_create_window(c, XCB_COPY_FROM_PARENT, managed.frame, root, qint16(outer.x()), qint16(outer.y()),
                              quint16(outer.width()), quint16(outer.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
            // If this connection closes while the window is still framed, the server moves the
            // window back to the root instead of destroying it along with the frame.
            xcb_change_save_set(c, XCB_SET_MODE_INSERT, window);
            xcb_reparent_window(c, window, managed.frame, qint16(managed.drawn.left()), qint16(managed.drawn.top()));
        }
        const QStringList asks = states(window);
        {
            // From here on window() finds the entry, with mapped still false until the end of this
            // method.
            std::lock_guard lock(mutex);
            clients[window] = managed;
        }
        // A reference into a std::map stays valid while other entries come and go, so it can be
        // used past the lock.
        Client &entry = clients[window];
        arrange(window, entry, client);
        // ICCCM's NormalState, and no icon window.
        const std::array<quint32, 2> normal{1, XCB_WINDOW_NONE};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(WmState), atom(WmState), 32, 2, normal.data());
        // The client first: it stays unseen until its frame is mapped, so both appear together.
        xcb_map_window(c, window);
        if (entry.frame != XCB_WINDOW_NONE)
            xcb_map_window(c, entry.frame);
        roundTrip();
        {
            std::lock_guard lock(mutex);
            entry.seen.mapped = true;
            entry.seen.outerWhenMapped = entry.seen.outer.topLeft();
            entry.seen.statesWhenMapped = asks;
        }
    }

    // The client withdrew or is gone: its frame goes, and what the window
    // manager kept on it (EWMH: the states are removed on withdrawal).
    void unmanage(xcb_window_t window, bool destroyed)
    {
        // Nothing is found for windows it does not manage, for its own frames, and for the second
        // of two events: destroying a mapped window brings an UnmapNotify and then a
        // DestroyNotify.
        const auto it = clients.find(window);
        if (it == clients.end())
            return;
        if (!destroyed) {
            const QRect client = it->second.seen.client;
            // Must come before the frame is destroyed, since destroying a window destroys its
            // children too. The client area keeps its place on the screen.
            if (it->second.frame != XCB_WINDOW_NONE)
                xcb_reparent_window(c, window, root, qint16(client.x()), qint16(client.y()));
            xcb_delete_property(c, window, atom(WmState));
            xcb_delete_property(c, window, atom(NetWmState));
            xcb_change_save_set(c, XCB_SET_MODE_DELETE, window);
        }
        if (it->second.frame != XCB_WINDOW_NONE)
            xcb_destroy_window(c, it->second.frame);
        roundTrip();
        std::lock_guard lock(mutex);
        clients.erase(it);
    }

    void configureRequest(const xcb_configure_request_event_t *request)
    {
        const auto it = clients.find(request->window);
        if (it == clients.end()) {
            // Not managed: as asked.
            std::vector<quint32> values;
            // The server expects one value for each bit set in the mask, from the lowest bit up.
            // The calls below must stay in that order: a mask of x and width sends just those two
            // values.
            const auto add = [&](quint16 flag, qint32 value) {
                if (request->value_mask & flag)
                    values.push_back(quint32(value));
            };
            add(XCB_CONFIG_WINDOW_X, request->x);
            add(XCB_CONFIG_WINDOW_Y, request->y);
            add(XCB_CONFIG_WINDOW_WIDTH, request->width);
            add(XCB_CONFIG_WINDOW_HEIGHT, request->height);
            add(XCB_CONFIG_WINDOW_BORDER_WIDTH, request->border_width);
            add(XCB_CONFIG_WINDOW_SIBLING, qint32(request->sibling));
            add(XCB_CONFIG_WINDOW_STACK_MODE, request->stack_mode);
            xcb_configure_window(c, request->window, request->value_mask, values.data());
            return;
        }
        {
            std::lock_guard lock(mutex);
            // Any configure request of a managed window counts as a move here, even one that only
            // resizes it.
            if (holdingMoves) {
                ++heldMoves;
                return;
            }
        }
        // A managed window goes where its client area asks to be.
        QRect client = it->second.seen.client;
        if (request->value_mask & XCB_CONFIG_WINDOW_X)
            client.moveLeft(request->x);
        if (request->value_mask & XCB_CONFIG_WINDOW_Y)
            client.moveTop(request->y);
        if (request->value_mask & XCB_CONFIG_WINDOW_WIDTH)
            client.setWidth(request->width);
        if (request->value_mask & XCB_CONFIG_WINDOW_HEIGHT)
            client.setHeight(request->height);
        arrange(request->window, it->second, client);
    }

    void clientMessage(const xcb_client_message_event_t *message)
    {
        if (message->type == atom(TestSync)) {
            std::lock_guard lock(mutex);
            syncsSeen = message->data.data32[0];
            synced.notify_all();
        } else if (message->type == atom(NetRequestFrameExtents)) {
            // Ignored and NotOffered both set nothing here; they differ in whether the root window
            // lists the request as supported. The window is recorded in every case, so answered()
            // tells that the request was handled, not that extents were set. It need not be
            // managed yet.
            const auto &advance = behaviour.advance;
            if (advance == WindowManagerBehaviour::Advance::Told) {
                const bool framed = behaviour.reparents && decorated(message->window);
                setCardinals(message->window, NetFrameExtents, framed ? kFrame : QMargins());
            } else if (advance == WindowManagerBehaviour::Advance::ToldZeros) {
                setCardinals(message->window, NetFrameExtents, QMargins());
            }
            roundTrip();
            std::lock_guard lock(mutex);
            answered.push_back(message->window);
        }
    }

    void handle(const xcb_generic_event_t *event)
    {
        // The top bit marks events sent by a client, such as the message from sync(), and is
        // masked off. Errors of unchecked requests, say on a window just destroyed, arrive with
        // type 0 and fall to the default.
        switch (event->response_type & ~0x80) {
        case XCB_MAP_REQUEST:
            manage(reinterpret_cast<const xcb_map_request_event_t *>(event)->window);
            break;
        case XCB_CONFIGURE_REQUEST:
            configureRequest(reinterpret_cast<const xcb_configure_request_event_t *>(event));
            break;
        case XCB_UNMAP_NOTIFY:
            unmanage(reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window, false);
            break;
        case XCB_DESTROY_NOTIFY:
            unmanage(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window, true);
            break;
        case XCB_CLIENT_MESSAGE:
            clientMessage(reinterpret_cast<const xcb_client_message_event_t *>(event));
            break;
        default:
            break;
        }
    }

    void run()
    {
        std::array<pollfd, 2> watched{pollfd{xcb_get_file_descriptor(c), POLLIN, 0}, pollfd{wake, POLLIN, 0}};
        while (true) {
            // Drained before the commands, so that these work on a record which has taken in the
            // events received so far.
            while (const auto event = owned(xcb_poll_for_event(c)))
                handle(event.get());
            std::deque<std::function<void()>> todo;
            {
                std::lock_guard lock(mutex);
                // Commands still queued at this point are dropped.
                if (stopping)
                    return;
                todo.swap(commands);
            }
            for (const auto &command : todo)
                command();
            xcb_flush(c);
            if (xcb_connection_has_error(c))
                return;
            // The commands' round trips may have read events from the socket into xcb's own queue,
            // where poll() cannot see them. Going round once more handles them before the thread
            // sleeps.
            if (!todo.empty())
                continue;
            poll(watched.data(), watched.size(), -1);
            quint64 count = 0;
            // Reading sets the counter back to zero; otherwise poll() would return at once from
            // then on. Several wakes may merge into one, which is fine as the whole queue is taken
            // each time.
            if ((watched[1].revents & POLLIN) && ::read(wake, &count, sizeof(count)) < 0)
                return;
        }
    }

    // Returns before the command has run. The command is queued before the wake is written, or the
    // thread could wake, find nothing and sleep again. Needs a running window manager: with wake
    // still -1 the write fails and ends the program.
    void post(std::function<void()> command)
    {
        {
            std::lock_guard lock(mutex);
            commands.push_back(std::move(command));
        }
        const quint64 one = 1;
        if (::write(wake, &one, sizeof(one)) < 0)
            qFatal("the test window manager cannot be woken");
    }
};

TestWindowManager::TestWindowManager(WindowManagerBehaviour behaviour) : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    s.behaviour = behaviour;
    // xcb_connect() does not return null on failure but a connection in an error state, which the
    // destructor still has to disconnect.
    s.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(s.c))
        return;
    s.root = xcb_setup_roots_iterator(xcb_get_setup(s.c)).data->root;
    s.atoms = internAll(s.c);
    const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The server lets one client at a time redirect the root's children. With another window
    // manager on the display this fails, and isRunning() stays false.
    if (const auto error =
            owned(xcb_request_check(s.c, xcb_change_window_attributes_checked(s.c, s.root, XCB_CW_EVENT_MASK, &mask))))
        return;

    s.check = xcb_generate_id(s.c);
    xcb_create_window(s.c, XCB_COPY_FROM_PARENT, s.check, s.root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // EWMH wants the property on both: the root names the check window, and the check window names
    // itself to prove that the entry is not left over.
    for (const xcb_window_t on : {s.check, s.root})
        xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, on, s.atom(NetSupportingWmCheck), XCB_ATOM_WINDOW, 32, 1,
                            &s.check);
    std::vector<xcb_atom_t> supported{s.atom(NetSupportingWmCheck), s.atom(NetWmState), s.atom(SkipTaskbar),
                                      s.atom(SkipPager), s.atom(Modal)};
    if (behaviour.announces)
        supported.push_back(s.atom(NetFrameExtents));
    if (behaviour.advance != WindowManagerBehaviour::Advance::NotOffered)
        supported.push_back(s.atom(NetRequestFrameExtents));
    xcb_change_property(s.c, XCB_PROP_MODE_REPLACE, s.root, s.atom(NetSupported), XCB_ATOM_ATOM, 32,
                        quint32(supported.size()), supported.data());
    // All of it on the server before anything else is asked of it (sync()
    // sends to the check window from another connection).
    s.roundTrip();
    // The thread comes last, as it uses the fields set above without a lock.
    s.wake = eventfd(0, EFD_CLOEXEC);
    s.running = true;
    s.thread = std::thread([&s] { s.run(); });
}

TestWindowManager::~TestWindowManager()
{
    State &s = *m_state;
    if (s.thread.joinable()) {
        {
            std::lock_guard lock(s.mutex);
            s.stopping = true;
        }
        // An empty command, just to end the poll() so that the thread sees the flag.
        s.post([] {});
        s.thread.join();
    }
    if (s.running) {
        // Gone as a window manager goes: nothing of it left on the root
        // window, and the root free for the next one before this returns.
        xcb_delete_property(s.c, s.root, s.atom(NetSupportingWmCheck));
        xcb_delete_property(s.c, s.root, s.atom(NetSupported));
        const quint32 none = 0;
        owned(xcb_request_check(s.c, xcb_change_window_attributes_checked(s.c, s.root, XCB_CW_EVENT_MASK, &none)));
    }
    if (s.wake >= 0)
        close(s.wake);
    // Closing the connection also removes the check window and any frames left, while the save set
    // brings their clients back to the root.
    xcb_disconnect(s.c);
}

bool TestWindowManager::isRunning() const
{
    return m_state->running;
}

std::optional<ManagedWindow> TestWindowManager::window(quint32 client) const
{
    std::lock_guard lock(m_state->mutex);
    const auto it = m_state->clients.find(client);
    if (it == m_state->clients.end())
        return std::nullopt;
    return it->second.seen;
}

bool TestWindowManager::answered(quint32 client) const
{
    std::lock_guard lock(m_state->mutex);
    return std::ranges::find(m_state->answered, client) != m_state->answered.end();
}

// Shifts the client area by the way the outer edge has to go: from outer 97, 179 to 200, 200 is
// 103, 21, which takes a client area at 100, 200 to 203, 221. It does not pass through
// configureRequest(), so holdMoves() does not stop it.
void TestWindowManager::move(quint32 client, QPoint outerTopLeft)
{
    State &s = *m_state;
    s.post([&s, client, outerTopLeft] {
        const auto it = s.clients.find(client);
        if (it == s.clients.end())
            return;
        const ManagedWindow &seen = it->second.seen;
        s.arrange(client, it->second, seen.client.translated(outerTopLeft - seen.outer.topLeft()));
    });
}

void TestWindowManager::drawFrame(quint32 client)
{
    State &s = *m_state;
    s.post([&s, client] {
        const auto it = s.clients.find(client);
        if (it == s.clients.end())
            return;
        // Around the client area where it is.
        it->second.drawn = it->second.margins;
        s.arrange(client, it->second, it->second.seen.client);
    });
}

// Counts afresh with each call. What matters is when a request is handled, not when it was sent,
// so one still on its way is held as well.
void TestWindowManager::holdMoves(bool hold)
{
    std::lock_guard lock(m_state->mutex);
    m_state->holdingMoves = hold;
    m_state->heldMoves = 0;
}

int TestWindowManager::heldMoves() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->heldMoves;
}

void TestWindowManager::destroy(quint32 client)
{
    State &s = *m_state;
    // The record is not touched here; the entry and its frame go when the server's events reach
    // unmanage().
    s.post([&s, client] { xcb_destroy_window(s.c, client); });
}

// Waits for events only: a command queued by move() or drawFrame() may still be waiting when this
// returns. It blocks without running Qt's event loop.
bool TestWindowManager::sync()
{
    State &s = *m_state;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!s.running || !x11)
        return false;
    // Sent on the test's connection after all it sent before, so the
    // window manager has had every event those caused once this arrives.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = s.check;
    message.type = s.atom(TestSync);
    std::unique_lock lock(s.mutex);
    // Numbered so that a late message cannot pass for a newer one: if 4 timed out and 5 is sent,
    // the arrival of 4 does not end the wait.
    message.data.data32[0] = ++s.syncsSent;
    // With an empty event mask the server delivers to the client that created the window, here the
    // window manager's connection.
    xcb_send_event(x11->connection(), false, s.check, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x11->connection());
    // The wait releases the mutex, which the thread needs to record the number.
    return s.synced.wait_for(lock, kSyncTimeout, [&s] { return s.syncsSeen == s.syncsSent; });
}

}  // namespace velarin::testing
