#include "app/look/framed_panel.h"
#include "app/look/picture_button.h"
#include "app/look/separator.h"

#include <QTest>

#include <memory>

using namespace velarin;

namespace {

// Every palette role the frames use gets a colour of its own, so each
// pixel tells which role it was drawn from.
const QColor kFace(200, 200, 200);
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);
const QColor kDarkShadow(10, 10, 10);
const QColor kLight(220, 220, 220);
const QColor kGround(0, 0, 255);

QPalette framePalette()
{
    QPalette palette;
    palette.setColor(QPalette::Button, kFace);
    palette.setColor(QPalette::Dark, kShadow);
    palette.setColor(QPalette::Light, kHighlight);
    palette.setColor(QPalette::Shadow, kDarkShadow);
    palette.setColor(QPalette::Midlight, kLight);
    palette.setColor(QPalette::Window, kGround);
    return palette;
}

using Bevel = FramedPanel::Bevel;

}  // namespace

class FramesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsEdgeBevelsAndFace_data();
    void drawsEdgeBevelsAndFace();
    void edgesScaleWithTheScreen_data();
    void edgesScaleWithTheScreen();
    void placesControlsInsideTheEdge();
    void separatorDrawsOnlyItsOutline();
};

void FramesTest::drawsEdgeBevelsAndFace_data()
{
    QTest::addColumn<Bevel>("outer");
    QTest::addColumn<Bevel>("inner");
    // Ring 2 (outer bevel) and ring 3 (inner bevel), top-left and
    // bottom-right colours; the face starts where the bevels end.
    QTest::addColumn<QColor>("ring2TopLeft");
    QTest::addColumn<QColor>("ring2BottomRight");
    QTest::addColumn<QColor>("ring3TopLeft");
    QTest::addColumn<QColor>("ring3BottomRight");

    QTest::newRow("test window: raised, lowered")
        << Bevel::Raised << Bevel::Lowered << kHighlight << kShadow << kShadow << kHighlight;
    QTest::newRow("results window: lowered, raised")
        << Bevel::Lowered << Bevel::Raised << kShadow << kHighlight << kHighlight << kShadow;
    QTest::newRow("no outer bevel: the inner one moves out")
        << Bevel::None << Bevel::Lowered << kShadow << kHighlight << kFace << kFace;
    QTest::newRow("no bevels") << Bevel::None << Bevel::None << kFace << kFace << kFace << kFace;
}

void FramesTest::drawsEdgeBevelsAndFace()
{
    QFETCH(Bevel, outer);
    QFETCH(Bevel, inner);
    QFETCH(QColor, ring2TopLeft);
    QFETCH(QColor, ring2BottomRight);
    QFETCH(QColor, ring3TopLeft);
    QFETCH(QColor, ring3BottomRight);

    FramedPanel panel;
    panel.setPalette(framePalette());
    panel.resize(60, 40);
    panel.setOuterBevel(outer);
    panel.setInnerBevel(inner);
    const QImage image = panel.grab().toImage();
    const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
    const int r = 59;
    const int b = 39;

    // The sunken edge: shadow over dark shadow at the top and left,
    // highlight over light at the bottom and right, which own the
    // bottom-left and top-right corners.
    QCOMPARE(at(0, 0), kShadow);
    QCOMPARE(at(30, 0), kShadow);
    QCOMPARE(at(0, 20), kShadow);
    QCOMPARE(at(r, 0), kHighlight);
    QCOMPARE(at(0, b), kHighlight);
    QCOMPARE(at(r, 20), kHighlight);
    QCOMPARE(at(30, b), kHighlight);
    QCOMPARE(at(1, 1), kDarkShadow);
    QCOMPARE(at(30, 1), kDarkShadow);
    QCOMPARE(at(1, 20), kDarkShadow);
    QCOMPARE(at(r - 1, 20), kLight);
    QCOMPARE(at(30, b - 1), kLight);

    QCOMPARE(at(2, 20), ring2TopLeft);
    QCOMPARE(at(30, 2), ring2TopLeft);
    QCOMPARE(at(r - 2, 20), ring2BottomRight);
    QCOMPARE(at(30, b - 2), ring2BottomRight);
    QCOMPARE(at(3, 20), ring3TopLeft);
    QCOMPARE(at(30, 3), ring3TopLeft);
    QCOMPARE(at(r - 3, 20), ring3BottomRight);
    QCOMPARE(at(30, b - 3), ring3BottomRight);
    QCOMPARE(at(4, 4), kFace);
    QCOMPARE(at(30, 20), kFace);
    QCOMPARE(at(r - 4, b - 4), kFace);
}

void FramesTest::edgesScaleWithTheScreen_data()
{
    QTest::addColumn<bool>("button");
    QTest::addColumn<QColor>("outerRing");  // top and left
    QTest::addColumn<QColor>("innerRing");

    QTest::newRow("panel: sunken edge") << false << kShadow << kDarkShadow;
    QTest::newRow("button: raised edge") << true << kHighlight << kLight;
}

// On a screen of two device pixels per pixel each ring of a 3-D edge is
// two device pixels wide, as thick as the rest of the control draws.
void FramesTest::edgesScaleWithTheScreen()
{
    QFETCH(bool, button);
    QFETCH(QColor, outerRing);
    QFETCH(QColor, innerRing);

    std::unique_ptr<QWidget> control;
    if (button)
        control = std::make_unique<PictureButton>();
    else
        control = std::make_unique<FramedPanel>();
    control->setPalette(framePalette());
    control->resize(60, 40);
    QImage image(control->size() * 2, QImage::Format_ARGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    control->render(&image);

    for (int device = 0; device < 4; ++device) {
        const QColor expected = device < 2 ? outerRing : innerRing;
        QCOMPARE(image.pixelColor(device, 40), expected);  // left edge
        QCOMPARE(image.pixelColor(60, device), expected);  // top edge
    }
}

void FramesTest::placesControlsInsideTheEdge()
{
    FramedPanel panel;
    panel.setPalette(framePalette());
    panel.setGeometry(40, 64, 601, 305);
    auto *control = new QWidget(panel.client());
    control->setGeometry(72, 16, 10, 10);
    control->setAutoFillBackground(true);
    QPalette red;
    red.setColor(QPalette::Window, Qt::red);
    control->setPalette(red);
    QCOMPARE(control->mapTo(&panel, QPoint(0, 0)), QPoint(74, 18));

    // The client area is see-through: the bevels show around the control.
    // The client area takes the panel's size along with the panel's resize
    // event, before it is first drawn.
    const QImage image = panel.grab().toImage();
    QCOMPARE(panel.client()->geometry(), QRect(2, 2, 597, 301));
    QCOMPARE(image.pixelColor(74, 18), QColor(Qt::red));
    QCOMPARE(image.pixelColor(2, 100), kHighlight);  // raised outer bevel by default
    QCOMPARE(image.pixelColor(100, 100), kFace);

    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.resize(481, 265);
    QCOMPARE(panel.client()->geometry(), QRect(2, 2, 477, 261));
}

void FramesTest::separatorDrawsOnlyItsOutline()
{
    QWidget window;
    window.setPalette(framePalette());
    window.setAutoFillBackground(true);
    window.resize(40, 20);
    auto *separator = new Separator(&window);
    separator->setGeometry(5, 5, 30, 9);
    const QImage image = window.grab().toImage();
    const auto at = [&](int x, int y) { return image.pixelColor(5 + x, 5 + y); };

    QCOMPARE(at(0, 0), kShadow);
    QCOMPARE(at(15, 0), kShadow);
    QCOMPARE(at(0, 4), kShadow);
    QCOMPARE(at(0, 8), kShadow);  // bottom-left corner
    QCOMPARE(at(29, 0), kHighlight);  // top-right corner
    QCOMPARE(at(29, 4), kHighlight);
    QCOMPARE(at(15, 8), kHighlight);
    QCOMPARE(at(29, 8), kHighlight);
    for (int y = 1; y < 8; ++y) {
        for (int x = 1; x < 29; ++x)
            QCOMPARE(at(x, y), kGround);
    }
    QCOMPARE(image.pixelColor(4, 4), kGround);
    QCOMPARE(image.pixelColor(35, 14), kGround);
}

QTEST_MAIN(FramesTest)
#include "frames_test.moc"
