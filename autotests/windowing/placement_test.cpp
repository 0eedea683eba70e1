// Where the placement rules put a window's outer frame: centred on the
// available area (which a window manager's bars may move off the screen's
// corner), kept reachable when larger than the area, and the rules'
// memory of where a window was left.

#include "app/windowing/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace velarin;

class PlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centredIn_data();
    void centredIn();
    void rules_data();
    void rules();
};

void PlacementTest::centredIn_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("topLeft");

    // A bar along the bottom (icewm: 26 pixels).
    QTest::newRow("bar below") << QRect(0, 0, 1024, 742) << QSize(546, 378) << QPoint(239, 182);
    // Odd room: the extra pixel goes right and below.
    QTest::newRow("odd room") << QRect(0, 0, 1024, 768) << QSize(367, 101) << QPoint(328, 333);
    QTest::newRow("bars above and left") << QRect(40, 30, 984, 738) << QSize(100, 100) << QPoint(482, 349);
    QTest::newRow("larger than the area") << QRect(0, 0, 683, 512) << QSize(708, 539) << QPoint(0, 0);
    QTest::newRow("larger, bars above and left") << QRect(40, 30, 643, 482) << QSize(708, 300) << QPoint(40, 121);
}

void PlacementTest::centredIn()
{
    QFETCH(QRect, area);
    QFETCH(QSize, outer);
    QFETCH(QPoint, topLeft);
    QCOMPARE(velarin::centredIn(area, outer), topLeft);
}

void PlacementTest::rules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("leftBefore");
    QTest::addColumn<bool>("centred");  // else where it was left, or the fixed place

    enum { Every, First, Fixed };
    QTest::newRow("centred every showing, first") << int(Every) << false << true;
    QTest::newRow("centred every showing, later") << int(Every) << true << true;
    QTest::newRow("centred first showing, first") << int(First) << false << true;
    QTest::newRow("centred first showing, later") << int(First) << true << false;
    QTest::newRow("fixed place, first") << int(Fixed) << false << false;
    QTest::newRow("fixed place, later") << int(Fixed) << true << false;
}

void PlacementTest::rules()
{
    QFETCH(int, rule);
    QFETCH(bool, leftBefore);
    QFETCH(bool, centred);

    const QPoint fixedPlace(245, 155);
    const QPoint leftAt(40, 30);
    const Placement placements[] = {Placement::centredEveryShowing(), Placement::centredFirstShowing(),
                                    Placement::frameAt(fixedPlace)};
    QWidget window;
    const QSize outer(319, 270);
    const QPoint placed =
        placements[rule].frameTopLeft(&window, outer, leftBefore ? std::optional(leftAt) : std::nullopt);

    const QPoint middle = velarin::centredIn(window.screen()->availableGeometry(), outer);
    if (centred)
        QCOMPARE(placed, middle);
    else
        QCOMPARE(placed, rule == 2 ? fixedPlace : leftAt);
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
