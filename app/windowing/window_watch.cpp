#include "app/windowing/window_watch.h"

#include "app/windowing/window_manager.h"
#include "app/windowing/x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <xcb/xcb.h>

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
        m_watched.insert(id, Entry{window, watcher, false, std::nullopt});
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
        case XCB_REPARENT_NOTIFY: {
            const auto *reparent = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
            if (Entry *entry = find(reparent->window)) {
                entry->framed = reparent->parent != x11::root();
                lookAtFrame(reparent->window);
            }
            break;
        }
        case XCB_MAP_NOTIFY:
            lookAtFrame(reinterpret_cast<const xcb_map_notify_event_t *>(event)->window);
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (property->atom == x11::atom(x11::Atom::NetFrameExtents))
                lookAtFrame(property->window);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            // Where the window is, asked of the server (what a window
            // manager reports may be wrong), while it can still be asked.
            const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (Entry *entry = find(configure->window)) {
                if (const auto position = x11::positionOnScreen(configure->window))
                    entry->position = QPoint(position->first, position->second);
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
        // Reparented into a window manager's frame.
        bool framed = false;
        // Where the server last had it, in device pixels.
        std::optional<QPoint> position;
    };

    Entry *find(xcb_window_t id)
    {
        const auto it = m_watched.find(id);
        return it == m_watched.end() || !it->window ? nullptr : &*it;
    }

    // Once framed, the window's frame extents are the frame it has (before,
    // they may be an answer given in advance).
    void lookAtFrame(xcb_window_t id)
    {
        const Entry *entry = find(id);
        if (!entry || !entry->framed)
            return;
        if (const std::optional<QMargins> frame = wm::frameOf(id)) {
            WindowWatcher *watcher = entry->watcher;
            QMetaObject::invokeMethod(
                entry->window,
                [this, id, watcher, frame = *frame] {
                    if (isWatching(id, watcher))
                        watcher->framed(frame);
                },
                Qt::QueuedConnection);
        }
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

    bool isWatching(xcb_window_t id, WindowWatcher *watcher) const
    {
        const auto it = m_watched.constFind(id);
        return it != m_watched.cend() && it->watcher == watcher;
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
