// Work put off until a window is first on the screen runs once, after its
// first paint, and not before the window is shown.

#include "app/windowing/first_paint.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace velarin;

namespace {

class CountingWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

constexpr int kBrokenProgramBound = 20000;  // ms

// Runs the event loop until it has nothing left to do and is about to
// wait: when the work is done, if it is due.
void runUntilTheLoopWaits()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit);
    loop.exec();
}

}  // namespace

class FirstPaintTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runsOnceAfterTheFirstPaint();
};

void FirstPaintTest::runsOnceAfterTheFirstPaint()
{
    CountingWindow window;
    window.resize(100, 80);
    int runs = 0;
    int paintsBeforeRun = -1;
    // The work waits for the event loop to wait, as the program's does.
    QEventLoop loop;
    afterFirstPaint(&window, [&] {
        ++runs;
        paintsBeforeRun = window.paints;
        loop.quit();
    });
    runUntilTheLoopWaits();
    QCOMPARE(runs, 0);

    window.show();
    // Until the work has run; the bound only stops a broken program.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(kBrokenProgramBound);
    loop.exec();
    QCOMPARE(runs, 1);
    QCOMPARE(paintsBeforeRun, 1);

    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    runUntilTheLoopWaits();
    QCOMPARE(runs, 1);
}

QTEST_MAIN(FirstPaintTest)
#include "first_paint_test.moc"
