#include "app/windowing/window_watch.h"

#include "app/windowing/frame_extents.h"
#include "app/windowing/x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <utility>

namespace velarin {

namespace {

class Watch : public QAbstractNativeEventFilter
{
public:
    // The watch of the running application, installed on first need.
    static Watch &instance()
    {
        static Watch watch;
        if (watch.m_application != QCoreApplication::instance()) {
            watch.m_watched.clear();
            watch.m_dead.clear();
            watch.m_application = QCoreApplication::instance();
            watch.m_application->installNativeEventFilter(&watch);
        }
        return watch;
    }

    void watch(QWidget *window, WindowWatcher *watcher)
    {
        forget(watcher);
        const auto id = xcb_window_t(window->winId());
        // An id the server has given back may come round again.
        m_dead.remove(id);
        Entry &entry = m_watched[id];
        entry = Entry();
        entry.window = window;
        entry.watcher = watcher;
    }

    void forget(WindowWatcher *watcher)
    {
        for (auto it = m_watched.begin(); it != m_watched.end();) {
            if (it->watcher == watcher)
                it = m_watched.erase(it);
            else
                ++it;
        }
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & ~0x80) {
        case 0:
            // Requests Qt makes on a window destroyed by another client.
            return m_dead.contains(reinterpret_cast<const xcb_generic_error_t *>(event)->resource_id);
        case XCB_MAP_NOTIFY:
            if (Entry *entry = find(reinterpret_cast<const xcb_map_notify_event_t *>(event)->window)) {
                entry->mapped = true;
                entry->mappedUntold = true;
                entry->mappedAt = serverPosition(entry);
                entry->position = entry->mappedAt;
                lookAtFrame(entry);
            }
            break;
        case XCB_UNMAP_NOTIFY:
            if (Entry *entry = find(reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window))
                entry->mapped = false;
            break;
        case XCB_REPARENT_NOTIFY:
            // Qt reads the frame anew only after the next two events; a
            // window manager sends one of them once it has framed the window.
            if (Entry *entry = find(reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->window))
                entry->qtFrameStale = true;
            break;
        case XCB_CONFIGURE_NOTIFY: {
            const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (Entry *entry = find(configure->window)) {
                // Where the window is, asked of the server (what a window
                // manager reports may be wrong), while it can still be asked.
                if (const std::optional<QPoint> position = serverPosition(entry))
                    entry->position = position;
                entry->qtFrameStale = false;
                lookAtFrame(entry);
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            // A window manager announces itself on the root window as it
            // starts; it frames windows its own way.
            if (property->atom == x11::atom("_NET_SUPPORTING_WM_CHECK") && property->window == x11::root())
                forgetFrames();
            if (property->atom == x11::atom("_NET_FRAME_EXTENTS")) {
                if (Entry *entry = find(property->window)) {
                    entry->qtFrameStale = false;
                    lookAtFrame(entry);
                }
            }
            break;
        }
        case XCB_DESTROY_NOTIFY:
            destroyed(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    struct Entry
    {
        QPointer<QWidget> window;
        WindowWatcher *watcher = nullptr;
        bool mapped = false;
        // Qt's frame is what it read before the window was last reparented
        // (Qt marks it stale on a ConfigureNotify or a change of
        // _NET_FRAME_EXTENTS, not on a ReparentNotify).
        bool qtFrameStale = false;
        // A look at the frame is queued.
        bool pending = false;
        // The watcher is still to be told that the window has been mapped.
        bool mappedUntold = false;
        // Where the server last had it, and where it had it when the window
        // was mapped, in device pixels.
        std::optional<QPoint> position;
        std::optional<QPoint> mappedAt;
    };

    static std::optional<QPoint> serverPosition(const Entry *entry)
    {
        const auto position = x11::positionOnScreen(xcb_window_t(entry->window->internalWinId()));
        return position ? std::optional(QPoint(position->first, position->second)) : std::nullopt;
    }

    Entry *find(xcb_window_t id)
    {
        const auto it = m_watched.find(id);
        return it == m_watched.end() || !it->window ? nullptr : &*it;
    }

    // The frame is read once Qt has handled the event and those that came
    // with it, once for them all, and only once the window is mapped:
    // before, its frame extents may be an answer given in advance, which
    // the showing reads itself.
    void lookAtFrame(Entry *entry)
    {
        if (!entry->mapped || std::exchange(entry->pending, true))
            return;
        const auto id = xcb_window_t(entry->window->internalWinId());
        WindowWatcher *watcher = entry->watcher;
        QMetaObject::invokeMethod(
            entry->window, [this, id, watcher] { tellFrame(id, watcher); }, Qt::QueuedConnection);
    }

    void tellFrame(xcb_window_t id, WindowWatcher *watcher)
    {
        Entry *entry = find(id);
        if (!entry || entry->watcher != watcher)
            return;
        entry->pending = false;
        const QWindow *handle = entry->window->windowHandle();
        if (!handle || !entry->mapped || entry->qtFrameStale)
            return;
        // Qt reads _NET_FRAME_EXTENTS where the window manager offers it,
        // else measures the frame window the window was reparented into.
        const QMargins frame = handle->frameMargins();
        // Moved since it was mapped, it was moved by the user.
        if (std::exchange(entry->mappedUntold, false) && entry->position == entry->mappedAt)
            watcher->mapped(frame);
        else
            watcher->framed(frame);
    }

    void destroyed(xcb_window_t id)
    {
        const Entry *entry = find(id);
        // Qt forgets a window's id before it destroys the window itself.
        if (!entry || QWidget::find(id) != entry->window)
            return;
        m_dead.insert(id);
        WindowWatcher *watcher = entry->watcher;
        const std::optional<QPoint> position = entry->position;
        // At once, before the events that came after it: a key pressed in
        // the window beneath would otherwise reach it while the lost
        // window still holds it blocked, and be dropped.
        m_watched.remove(id);
        watcher->destroyedFromOutside(position);
    }

    QPointer<QCoreApplication> m_application;
    QHash<xcb_window_t, Entry> m_watched;
    QSet<xcb_window_t> m_dead;
};

}  // namespace

void watchWindow(QWidget *window, WindowWatcher *watcher)
{
    if (x11::connection())
        Watch::instance().watch(window, watcher);
}

void stopWatching(WindowWatcher *watcher)
{
    if (QCoreApplication::instance() && x11::connection())
        Watch::instance().forget(watcher);
}

}  // namespace velarin
