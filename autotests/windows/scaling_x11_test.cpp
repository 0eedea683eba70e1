// The shaped windows on a screen of two device pixels per pixel
// (QT_SCALE_FACTOR=2 on a private Xvfb with a black root, no window
// manager): each keeps its shape at twice the size, its gradient bands
// fall on rows twice as far apart in the colours they have at one device
// pixel per pixel, and the main picture is drawn from its double-size twin
// pixel for pixel.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "app/form1.h"
#include "app/look/colours.h"
#include "app/look/fonts.h"
#include "app/look/gradient_background.h"
#include "app/shell/classic_look.h"
#include "app/window_set.h"
#include "results/love_res.h"
#include "test/test_win.h"

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

constexpr int kDensity = 2;

// The main picture stands at (-16, -24) of the main window; a patch of the
// window clear of its buttons and switch shows the picture itself.
const QString kMainPictureTwin = u":/art/main@2x.bmp"_s;
constexpr QPoint kMainPictureOffset(16, 24);
constexpr QRect kMainPicturePatch(150, 90, 200, 100);

// Where the shape is cut: the corner at the origin, and the 20-pixel strips
// along the right and bottom edges.
QList<QPoint> cutPoints(QSize size)
{
    return {{1, 1}, {size.width() - 10, size.height() / 2}, {size.width() / 2, size.height() - 10}};
}

// A screen shot in device pixels.
QImage grabDevicePixels()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixel of the screen at a window's logical point.
QColor at(const QImage &screen, const QWidget *window, QPoint logical)
{
    const QPoint device = window->mapToGlobal(logical) * kDensity;
    return screen.pixelColor(device);
}

QString describe(const QColor &colour)
{
    return u"(%1, %2, %3)"_s.arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Shows `window` and waits until the screen shows its inside point.
QImage showAndShoot(QWidget *window, QPoint inside)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    QImage screen;
    const bool shown = QTest::qWaitFor([&] {
        screen = grabDevicePixels();
        return at(screen, window, inside) != QColor(Qt::black);
    });
    if (!shown)
        qWarning("the window's inside never showed on the screen");
    return screen;
}

}  // namespace

class ScalingX11Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void gradientWindowsKeepShapeAndBands_data();
    void gradientWindowsKeepShapeAndBands();
    void mainWindowKeepsShapeAndSharpPicture();

private:
    QImage m_screen;  // the last screen shot, saved when a check fails
};

void ScalingX11Test::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    QCOMPARE(qGuiApp->devicePixelRatio(), qreal(kDensity));
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QVERIFY2(screen.width() >= 720 && screen.height() >= 550, "the screen is too small for the test window");
    loadDesignFonts();
    installClassicLook();
    createWindowSet();
}

void ScalingX11Test::cleanup()
{
    if (QTest::currentTestFailed() && !m_screen.isNull()) {
        const QString path =
            QDir::temp().filePath(u"scaling_x11_%1.png"_s.arg(QString::fromLatin1(QTest::currentTestFunction())));
        m_screen.save(path);
        qInfo("the screen as shot: %s", qPrintable(path));
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    m_screen = {};
}

void ScalingX11Test::cleanupTestCase()
{
    destroyWindowSet();
}

void ScalingX11Test::gradientWindowsKeepShapeAndBands_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("stop");
    QTest::addColumn<QPoint>("topProbe");  // a column above the title
    QTest::addColumn<int>("deepBand");  // a band whose first row is probed at x = 20
    QTest::newRow("test window") << static_cast<QWidget *>(windows().TestWin) << QColor(0, 128, 0) << QColor(255, 0, 0)
                                 << QPoint(354, 0) << 25;
    QTest::newRow("results window") << static_cast<QWidget *>(windows().LoveRes) << QColor(0, 0, 255) << QColor(0, 0, 0)
                                    << QPoint(290, 0) << 25;
}

void ScalingX11Test::gradientWindowsKeepShapeAndBands()
{
    QFETCH(QWidget *, window);
    QFETCH(QColor, start);
    QFETCH(QColor, stop);
    QFETCH(QPoint, topProbe);
    QFETCH(int, deepBand);
    const QList<GradientBand> bands = gradientBands(start, stop, window->height());
    const QImage screen = m_screen = showAndShoot(window, topProbe + QPoint(0, 4));
    QVERIFY(!screen.isNull());

    for (const QPoint &cut : cutPoints(window->size()))
        QVERIFY2(at(screen, window, cut) == QColor(Qt::black),
                 qPrintable(u"cut at %1, %2"_s.arg(cut.x()).arg(cut.y())));

    // Band e covers rows 8e..8e+7, so device rows 16e..16e+15: the last
    // device rows of band e-1 and the first of band e, exact colours.
    const std::pair<int, int> boundaries[] = {{topProbe.x(), 1}, {topProbe.x(), 2}, {20, deepBand}};
    for (const auto &[x, band] : boundaries) {
        const QPoint origin = window->mapToGlobal(QPoint(x, 0)) * kDensity;
        const int firstRow = origin.y() + band * kGradientBandHeight * kDensity;
        const QColor expected[] = {bands[band - 1].colour, bands[band - 1].colour, bands[band].colour,
                                   bands[band].colour};
        for (int i = 0; i < 4; ++i) {
            const QColor seen = screen.pixelColor(origin.x(), firstRow - 2 + i);
            QVERIFY2(seen == expected[i],
                     qPrintable(u"band %1, device row %2: %3, expected %4"_s.arg(band)
                                    .arg(firstRow - 2 + i - origin.y())
                                    .arg(describe(seen), describe(expected[i]))));
        }
    }
}

void ScalingX11Test::mainWindowKeepsShapeAndSharpPicture()
{
    TForm1 *form = windows().Form1;
    const QImage screen = m_screen = showAndShoot(form, kMainPicturePatch.center());
    QVERIFY(!screen.isNull());
    for (const QPoint &cut : cutPoints(form->size()))
        QVERIFY2(at(screen, form, cut) == QColor(Qt::black), qPrintable(u"cut at %1, %2"_s.arg(cut.x()).arg(cut.y())));

    const QImage twin = QImage(kMainPictureTwin).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!twin.isNull());
    const QPoint windowOrigin = form->mapToGlobal(QPoint(0, 0)) * kDensity;
    const QRect patch(kMainPicturePatch.topLeft() * kDensity, kMainPicturePatch.size() * kDensity);
    const QPoint inTwin = (kMainPicturePatch.topLeft() + kMainPictureOffset) * kDensity;
    const QImage shown = screen.copy(patch.translated(windowOrigin));
    const QImage expected = twin.copy(QRect(inTwin, patch.size()));
    QVERIFY2(shown == expected, "the main picture is not its double-size twin pixel for pixel");
}

QTEST_MAIN(ScalingX11Test)
#include "scaling_x11_test.moc"
