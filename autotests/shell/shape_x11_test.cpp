// A shaped window on a real X server (run through autotests/with-xvfb.sh: a
// private Xvfb, no window manager, black root). Clicks in the cut-away
// corners and the 20-pixel strips must fall through to the desktop, clicks
// inside must reach the window, a round button's cut-away corners belong
// to the window beneath, and the screen must show the desktop wherever the
// shape is cut.

#include "app/shell/shape.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

// The main window's size and corner constants, placed at a known spot.
constexpr QPoint kWindowPosition(100, 80);
constexpr QSize kWindowSize(511, 361);
constexpr int kCornerA = 400;
constexpr int kCornerB = 250;
// The information button and its ellipse box (left, top, right, bottom).
constexpr QRect kButtonGeometry(80, 216, 105, 97);
constexpr int kEllipseLeft = 7;
constexpr int kEllipseTop = 5;
constexpr int kEllipseRight = 99;
constexpr int kEllipseBottom = 92;

const QColor kWindowColour(255, 255, 0);
const QColor kButtonColour(0, 0, 255);

// A plain coloured widget that notes where it is pressed.
class ClickTarget : public QWidget
{
public:
    ClickTarget(const QColor &colour, QWidget *parent, Qt::WindowFlags flags = {})
        : QWidget(parent, flags), m_colour(colour)
    { }

    QList<QPoint> presses;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour); }
    void mousePressEvent(QMouseEvent *event) override { presses << event->position().toPoint(); }

private:
    QColor m_colour;
};

}  // namespace

class ShapeX11Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void clicksOutsideTheShapeMissTheWindow();
    void screenShowsTheDesktopWhereTheShapeIsCut();
    void cleanupTestCase();

private:
    void click(const QPoint &windowPoint);

    QString m_xdotool;
    std::unique_ptr<ClickTarget> m_window;
    ClickTarget *m_button = nullptr;
};

void ShapeX11Test::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == u"xcb"_s,
             "needs a real X server: run it through autotests/with-xvfb.sh");
    m_xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
    QVERIFY2(!m_xdotool.isEmpty(), "xdotool is not installed (scripts/install-deps.sh)");

    m_window = std::make_unique<ClickTarget>(kWindowColour, nullptr, Qt::FramelessWindowHint);
    m_window->setGeometry(QRect(kWindowPosition, kWindowSize));
    ShapeWindow(m_window.get(), kCornerA, kCornerB);
    m_button = new ClickTarget(kButtonColour, m_window.get());
    m_button->setGeometry(kButtonGeometry);
    ShapeEllipse(m_button, kEllipseLeft, kEllipseTop, kEllipseRight, kEllipseBottom);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->geometry(), QRect(kWindowPosition, kWindowSize));
}

void ShapeX11Test::click(const QPoint &windowPoint)
{
    const QPoint onScreen = kWindowPosition + windowPoint;
    QProcess xdotool;
    xdotool.start(m_xdotool,
                  {u"mousemove"_s, QString::number(onScreen.x()), QString::number(onScreen.y()), u"click"_s, u"1"_s});
    QVERIFY(xdotool.waitForFinished());
    QCOMPARE(xdotool.exitCode(), 0);
}

void ShapeX11Test::clicksOutsideTheShapeMissTheWindow()
{
    const int right = kWindowSize.width() - kShapeEdgeStrip;  // first cut column
    const int bottom = kWindowSize.height() - kShapeEdgeStrip;  // first cut row
    const QList<QPoint> cutAway = {
        {3, 3},  // top-left corner
        {right - 4, 3},  // top-right corner
        {3, bottom - 4},  // bottom-left corner
        {right, kWindowSize.height() / 2},  // the right strip, its first column
        {kWindowSize.width() - 3, 150},  // the right strip, its last column
        {kWindowSize.width() / 2, bottom},  // the bottom strip, its first row
        {200, kWindowSize.height() - 3},  // the bottom strip, its last row
        {kWindowSize.width() - 3, kWindowSize.height() - 3},
    };
    for (const QPoint &p : cutAway)
        click(p);
    // X delivers events in order: if any click above had reached the window
    // it would be noted before this one.
    const QPoint lastColumnInside(right - 1, kWindowSize.height() / 2);
    click(lastColumnInside);
    QTRY_COMPARE(m_window->presses.size(), 1);
    QCOMPARE(m_window->presses.constFirst(), lastColumnInside);

    // The button's cut-away corner belongs to the window beneath it; its
    // middle to the button.
    const QPoint buttonCorner = kButtonGeometry.topLeft() + QPoint(kEllipseLeft + 2, kEllipseTop + 2);
    click(buttonCorner);
    click(kButtonGeometry.center());
    QTRY_COMPARE(m_button->presses.size(), 1);
    QCOMPARE(m_window->presses, (QList<QPoint>{lastColumnInside, buttonCorner}));
    QCOMPARE(m_button->presses.constFirst(), kButtonGeometry.center() - kButtonGeometry.topLeft());
}

void ShapeX11Test::screenShowsTheDesktopWhereTheShapeIsCut()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint inside = kWindowPosition + QPoint(250, 100);
    QImage shot;
    // Wait for the window to be painted before reading pixels.
    QTRY_VERIFY((shot = screen->grabWindow(0).toImage(), QColor(shot.pixel(inside)) == kWindowColour));

    const QColor desktop(shot.pixel(shot.width() - 1, shot.height() - 1));
    QCOMPARE(desktop, QColor(Qt::black));  // Xvfb's bare root

    const QRegion windowShape = m_window->mask();
    const QRegion buttonShape = m_button->mask().translated(kButtonGeometry.topLeft());
    int wrong = 0;
    QString firstWrong;
    for (int y = 0; y < kWindowSize.height(); ++y) {
        for (int x = 0; x < kWindowSize.width(); ++x) {
            const QPoint p(x, y);
            const QColor expected = buttonShape.contains(p) ? kButtonColour
                : windowShape.contains(p)                   ? kWindowColour
                                                            : desktop;
            const QColor seen(shot.pixel(kWindowPosition + p));
            if (seen != expected && wrong++ == 0)
                firstWrong = u"%1,%2 is %3, not %4"_s.arg(x).arg(y).arg(seen.name(), expected.name());
        }
    }
    QVERIFY2(wrong == 0, qPrintable(u"%1 pixels differ from the shape; %2"_s.arg(wrong).arg(firstWrong)));
    // The shape did cut something: the corners show the desktop.
    QCOMPARE(QColor(shot.pixel(kWindowPosition + QPoint(1, 1))), desktop);
    QCOMPARE(QColor(shot.pixel(kWindowPosition + QPoint(kWindowSize.width() - 10, 100))), desktop);
}

void ShapeX11Test::cleanupTestCase()
{
    m_window.reset();
}

QTEST_MAIN(ShapeX11Test)
#include "shape_x11_test.moc"
