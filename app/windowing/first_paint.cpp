#include "app/windowing/first_paint.h"

#include "app/windowing/x11.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace velarin {

namespace {

// The first paint is done while the window's first exposure is handled and
// goes out to the display when the event loop is about to wait (the
// platform flushes then, having asked to first); the work follows it once
// the display has drawn it.
class FirstExposure : public QObject
{
public:
    FirstExposure(QWindow *window, std::function<void()> work) : QObject(window), m_work(std::move(work)) { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                    &FirstExposure::run, Qt::SingleShotConnection);
        }
        return false;
    }

private:
    void run()
    {
        // The paint has gone out to the X server; one round trip has it
        // drawn before the work takes the processor.
        x11::roundTrip();
        m_work();
        deleteLater();
    }

    std::function<void()> m_work;
};

}  // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work)
{
    window->winId();
    QWindow *handle = window->windowHandle();
    handle->installEventFilter(new FirstExposure(handle, std::move(work)));
}

}  // namespace velarin
