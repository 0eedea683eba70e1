#include "app/windowing/frame_extents.h"

#include "app/windowing/window_manager.h"
#include "app/windowing/x11.h"

#include <QList>
#include <QWidget>

#include <algorithm>

namespace velarin {

namespace {

// What decides the frame a window manager draws: the window's type and
// hints, and whether it can be resized (most draw a grip on those).
struct Decoration
{
    Qt::WindowFlags flags;
    bool resizable = false;

    bool operator==(const Decoration &) const = default;
};

struct Seen
{
    Decoration decoration;
    QMargins frame;
};

// What is known of the running window manager's frames.
struct Knowledge
{
    QList<Seen> seen;
    // The window manager offers to tell the frame in advance but let a
    // request go unanswered within the wait: it is not asked again
    // (fluxbox never answers; metacity and mutter may take longer).
    bool managerSilent = false;
};

Knowledge &knowledge()
{
    static Knowledge known;
    return known;
}

Decoration decorationOf(const QWidget *window)
{
    return {window->windowFlags(), window->minimumSize() != window->maximumSize()};
}

Seen *seenFor(const Decoration &decoration)
{
    QList<Seen> &seen = knowledge().seen;
    const auto found = std::ranges::find(seen, decoration, &Seen::decoration);
    return found == seen.end() ? nullptr : &*found;
}

// A frame in the device pixels of the display, in the window's pixels.
QMargins fromDevicePixels(QWidget *window, const QMargins &device)
{
    const qreal ratio = window->devicePixelRatioF();
    return QMargins(qRound(device.left() / ratio), qRound(device.top() / ratio), qRound(device.right() / ratio),
                    qRound(device.bottom() / ratio));
}

// A frame of another kind is nearer the truth than none.
QMargins anySeen()
{
    const QList<Seen> &seen = knowledge().seen;
    return seen.isEmpty() ? QMargins() : seen.constLast().frame;
}

}  // namespace

FrameQuestion::FrameQuestion(QWidget *window) : m_window(window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    // Off X11 the platform tells the frame itself, once the window exists.
    if (!x11::connection()) {
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        m_known = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
        return;
    }
    if (const Seen *seen = seenFor(decorationOf(window))) {
        m_known = seen->frame;
        return;
    }
    if (knowledge().managerSilent)
        m_known = anySeen();
    else
        m_asked = wm::requestFrame(window);
}

QMargins FrameQuestion::answer()
{
    if (!m_asked)
        return m_known;
    m_asked = false;
    // Asked ahead of a request that went unanswered since: only looked for.
    Knowledge &known = knowledge();
    if (const std::optional<QMargins> answered = wm::awaitFrame(m_window, !known.managerSilent))
        return fromDevicePixels(m_window, *answered);
    known.managerSilent = true;
    return anySeen();
}

void forgetFrames()
{
    knowledge() = Knowledge();
}

void noteFrameMargins(QWidget *window, const QMargins &frame)
{
    // Only decorated windows tell what a decorated window may expect.
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    const Decoration decoration = decorationOf(window);
    if (Seen *seen = seenFor(decoration))
        seen->frame = frame;
    else
        knowledge().seen.append({decoration, frame});
}

}  // namespace velarin
