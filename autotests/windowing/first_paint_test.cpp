// Work put off until a window is first on the screen runs once, after its
// first paint, and not before the window is shown.

#include "app/windowing/first_paint.h"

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
    const auto runLoop = [&loop] {
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
    };
    runLoop();
    QCOMPARE(runs, 0);

    window.show();
    runLoop();
    QCOMPARE(runs, 1);
    QCOMPARE(paintsBeforeRun, 1);

    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    runLoop();
    QCOMPARE(runs, 1);
}

QTEST_MAIN(FirstPaintTest)
#include "first_paint_test.moc"
