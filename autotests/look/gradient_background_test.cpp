/*
 * Checks a background that fades from one colour to another in horizontal bands, first as computed
 * numbers and then as painted pixels. One table of rows feeds both the list test and the rendering
 * test, so the computed bands and the drawn ones are held to the same colours. The remaining tests
 * cover rounding, zero height, a parent resized while shown and colours taken from the palette.
 */
#include "app/look/gradient_background.h"

#include <QTest>

using namespace velarin;

namespace {

QColor rgb(int r, int g, int b)
{
    return QColor(r, g, b);
}

QColor pixel(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

}  // namespace

// Qt Test runs the private slots in declaration order and pairs each with the slot of the same
// name ending in _data, so a renamed test needs its data slot renamed too.
class GradientBackgroundTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bands_data();
    void bands();
    void fallingChannelsRoundTowardMinusInfinity();
    void noRowsNoBands();
    void rendersTheBandsAcrossTheParent_data();
    void rendersTheBandsAcrossTheParent();
    void redrawsWholeWhenTheParentResizes();
    void resolvesSystemColoursFromThePalette();
};

void GradientBackgroundTest::bands_data()
{
    QTest::addColumn<QColor>("start");
    QTest::addColumn<QColor>("stop");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lastHeight");
    QTest::addColumn<QColor>("band1");
    QTest::addColumn<QColor>("last");

    // 539 rows make 67 bands of 8 and one of 3. Band e is start + (stop - start) * e / 68 per
    // channel, rounded down: red is 255 / 68 = 3.75, so 3, on band 1 and 251.25, so 251, on band
    // 67. The stop colour itself is never reached.
    QTest::newRow("test window") << clGreen.resolve() << clRed.resolve() << 539 << 68 << 3 << rgb(3, 126, 0)
                                 << rgb(251, 1, 0);
    QTest::newRow("results window") << clBlue.resolve() << clBlack.resolve() << 501 << 63 << 5 << rgb(0, 0, 250)
                                    << rgb(0, 0, 4);
    QTest::newRow("whole bands only") << rgb(0, 0, 0) << rgb(160, 80, 16) << 16 << 2 << 8 << rgb(80, 40, 8)
                                      << rgb(80, 40, 8);
}

void GradientBackgroundTest::bands()
{
    QFETCH(QColor, start);
    QFETCH(QColor, stop);
    QFETCH(int, height);
    QFETCH(int, count);
    QFETCH(int, lastHeight);
    QFETCH(QColor, band1);
    QFETCH(QColor, last);

    const auto bands = gradientBands(start, stop, height);
    QCOMPARE(bands.size(), count);
    QCOMPARE(bands.first().colour, start);
    QCOMPARE(bands.first().top, 0);
    QCOMPARE(bands[1].colour, band1);
    QCOMPARE(bands.last().colour, last);
    QCOMPARE(bands.last().height, lastHeight);
    QCOMPARE(bands.last().top + bands.last().height, height);
    for (int e = 1; e < count; ++e)
        QCOMPARE(bands[e].top, bands[e - 1].top + kGradientBandHeight);
}

// With a falling channel the product is negative: truncating toward zero
// would give one step too much on every band that does not divide evenly.
void GradientBackgroundTest::fallingChannelsRoundTowardMinusInfinity()
{
    const auto bands = gradientBands(rgb(10, 200, 7), rgb(0, 0, 0), 3 * kGradientBandHeight);
    QCOMPARE(bands.size(), 3);
    QCOMPARE(bands[1].colour, rgb(6, 133, 4));  // 10 - 3.33.., 200 - 66.6.., 7 - 2.33..
    QCOMPARE(bands[2].colour, rgb(3, 66, 2));  // 10 - 6.66.., 200 - 133.3.., 7 - 4.66..
}

void GradientBackgroundTest::noRowsNoBands()
{
    QVERIFY(gradientBands(rgb(0, 0, 255), rgb(0, 0, 0), 0).isEmpty());
}

void GradientBackgroundTest::rendersTheBandsAcrossTheParent_data()
{
    // Shares the rows of bands(); the count column goes unread here.
    bands_data();
}

void GradientBackgroundTest::rendersTheBandsAcrossTheParent()
{
    QFETCH(QColor, start);
    QFETCH(QColor, stop);
    QFETCH(int, height);
    QFETCH(int, lastHeight);
    QFETCH(QColor, band1);
    QFETCH(QColor, last);

    QWidget window;
    window.resize(height == 539 ? 708 : 579, height);
    auto *background = new GradientBackground(&window);
    background->setStartColour(ColourRef::fixed(start));
    background->setStopColour(ColourRef::fixed(stop));
    QCOMPARE(background->geometry(), window.rect());

    const QImage image = window.grab().toImage();
    const int right = window.width() - 1;
    const int bottom = height - 1;
    for (int x : {0, right / 2, right}) {
        // Rows 7 and 8 straddle the first band boundary, so a shift of one row fails.
        QCOMPARE(pixel(image, x, 0), start);
        QCOMPARE(pixel(image, x, 7), start);
        QCOMPARE(pixel(image, x, 8), band1);
        QCOMPARE(pixel(image, x, 15), band1);
        QCOMPARE(pixel(image, x, bottom), last);
        QCOMPARE(pixel(image, x, bottom - lastHeight + 1), last);
    }
    // The row just above the last band: with 539 rows the band starts at 536, and row 535 must
    // still differ.
    QVERIFY(pixel(image, 0, bottom - lastHeight) != last);
}

void GradientBackgroundTest::redrawsWholeWhenTheParentResizes()
{
    QWidget window;
    window.resize(311, 243);
    auto *background = new GradientBackground(&window);
    background->setStopColour(clWhite);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    window.resize(400, 16);
    QCOMPARE(background->geometry(), QRect(0, 0, 400, 16));
    const QImage image = window.grab().toImage();
    // Two bands over 16 rows: halfway from blue to white on the second.
    QCOMPARE(pixel(image, 399, 0), rgb(0, 0, 255));
    // 255 / 2 rounds down to 127. At the old height of 243 there were 31 bands and this row was
    // (8, 8, 255), so stale drawing would fail.
    QCOMPARE(pixel(image, 399, 15), rgb(127, 127, 255));
}

void GradientBackgroundTest::resolvesSystemColoursFromThePalette()
{
    QWidget window;
    window.resize(50, 16);
    auto *background = new GradientBackground(&window);
    // Equal ends give every band one colour, so any pixel will do.
    background->setStartColour(clBtnFace);
    background->setStopColour(clBtnFace);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Button, rgb(12, 34, 56));
    // Set after the colours were assigned: the test passes only if clBtnFace is looked up later,
    // through the palette the child inherits.
    window.setPalette(palette);

    QCOMPARE(pixel(window.grab().toImage(), 10, 12), rgb(12, 34, 56));
}

QTEST_MAIN(GradientBackgroundTest)
#include "gradient_background_test.moc"
