/*
 * Checks how an ExitSwitch draws itself and how it answers mouse and keys. Each test puts a fresh
 * switch, starting in the off state, in a SwitchWindow with a caption and two generated pictures
 * that differ only in the colour of their middle block. Reading one pixel of that block from a
 * grab tells which state is on screen, while signal spies count toggles and clicks. The design
 * fonts are loaded before the first test, because every window asks for the window font.
 */
#include "app/look/colours.h"
#include "app/look/exit_switch.h"
#include "app/look/fonts.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using velarin::ExitSwitch;

namespace {

// The two inks differ from each other and from the magenta around them, so one pixel tells the off
// picture from the on picture.
const QColor kOffInk(0, 0, 200);
const QColor kOnInk(220, 0, 0);

// A 32 x 48 picture: magenta all round a block of `ink` in its middle.
QPixmap Picture(const QColor &ink)
{
    // This format has no alpha channel, so a see-through margin can only come from the switch
    // treating magenta as its key colour.
    QImage image(32, 48, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    // Covers columns 8 to 23 and rows 12 to 35, which leaves a magenta margin on all four sides.
    painter.fillRect(8, 12, 16, 24, ink);
    // The painter has to let go of the image before it is converted.
    painter.end();
    return QPixmap::fromImage(image);
}

// The switch of the main window, alone in its own window.
struct SwitchWindow
{
    QWidget window;
    ExitSwitch *exitSwitch = new ExitSwitch(&window);

    SwitchWindow()
    {
        window.resize(200, 200);
        // The size behind the coordinates used below: a 32 x 48 picture centred at the bottom of
        // 50 x 60 starts at x = (50 - 32) / 2 = 9 and y = 60 - 48 = 12.
        exitSwitch->setGeometry(16, 16, 50, 60);
        exitSwitch->setFont(velarin::windowFont());
        exitSwitch->setCaption(u"ВЫХОД"_s);
        exitSwitch->setOffPicture(Picture(kOffInk));
        exitSwitch->setOnPicture(Picture(kOnInk));
        window.show();
        window.activateWindow();
    }

    // Grabs the switch anew on each call, so it shows the current state. The coordinates are the
    // switch's own, not the window's.
    QColor pixel(int x, int y) const { return exitSwitch->grab().toImage().pixelColor(x, y); }
    // Resolved from the switch's palette, so the tests hold whatever highlight colour the desktop
    // uses.
    QColor background() const { return velarin::clHighlight.resolve(exitSwitch->palette()); }
    // The middle of the picture's block, which stands at (9, 12).
    QColor pictureInk() const { return pixel(9 + 16, 12 + 24); }
};

// The centre of the 50 x 60 switch, used wherever a press has to land on it.
const QPoint kInside(25, 30);

}  // namespace

class ExitSwitchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { velarin::loadDesignFonts(); }
    void drawsPictureBottomCentredOnBackground();
    void captionStandsInTheStripAbovePicture();
    void focusRectangleSurroundsPicture();
    void pressFlipsAndShowsOnPicture();
    void release_data();
    void release();
    void doubleClickCountsAsTwoPresses();
    void otherButtonsDoNothing();
    void keysDoNothing_data();
    void keysDoNothing();
};

void ExitSwitchTest::drawsPictureBottomCentredOnBackground()
{
    SwitchWindow s;
    QCOMPARE(s.exitSwitch->pictureRect(), QRect(9, 12, 32, 48));
    QCOMPARE(s.pictureInk().name(), kOffInk.name());
    // Magenta is the key: the picture's margin shows the background.
    QCOMPARE(s.pixel(9, 59).name(), s.background().name());
    // (20, 20) is (11, 8) within the picture, above the block that starts at row 12, so it is
    // still margin.
    QCOMPARE(s.pixel(20, 20).name(), s.background().name());
    // Left of the picture altogether, since that starts at column 9.
    QCOMPARE(s.pixel(0, 59).name(), s.background().name());
}

void ExitSwitchTest::captionStandsInTheStripAbovePicture()
{
    SwitchWindow s;
    const QImage shot = s.exitSwitch->grab().toImage();
    const int lineHeight = velarin::textCell(s.exitSwitch->font()).height();
    // The bounds start inside out: without a yellow pixel inkBottom stays -1 and the first check
    // below fails. The right margin is 49 - inkRight, so ink from column 4 to 44 has margins of 4
    // and 5 and still counts as centred.
    int inkTop = 60;
    int inkBottom = -1;
    int inkLeft = 50;
    int inkRight = -1;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 50; ++x) {
            // Only pure yellow counts; blended edge pixels, if there are any, are left out.
            if (shot.pixelColor(x, y) == QColor(Qt::yellow)) {
                inkTop = qMin(inkTop, y);
                inkBottom = qMax(inkBottom, y);
                inkLeft = qMin(inkLeft, x);
                inkRight = qMax(inkRight, x);
            }
        }
    }
    QVERIFY2(inkBottom >= 0, "no caption drawn");
    QVERIFY(inkBottom < lineHeight);
    // Centred across: the margins left and right differ by a pixel at most.
    QVERIFY2(qAbs(inkLeft - (49 - inkRight)) <= 1, qPrintable(u"%1..%2"_s.arg(inkLeft).arg(inkRight)));
}

void ExitSwitchTest::focusRectangleSurroundsPicture()
{
    SwitchWindow s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    // Makes sure the first reading is taken without focus, whatever activating the window did.
    s.exitSwitch->clearFocus();
    // (10, 12) is a dot of the rectangle along the picture's top edge.
    QCOMPARE(s.pixel(10, 12).name(), s.background().name());
    s.exitSwitch->setFocus(Qt::TabFocusReason);
    const QColor bg = s.background();
    // The dots are expected to be the background with each channel inverted, so the expected
    // colour follows the palette too.
    const QColor inverted(255 - bg.red(), 255 - bg.green(), 255 - bg.blue());
    QCOMPARE(s.pixel(10, 12).name(), inverted.name());
    // With the picture at (9, 12), its right edge is column 9 + 31 = 40 and its bottom edge row 12
    // + 47 = 59. This point checks the right edge, the next one the bottom.
    QCOMPARE(s.pixel(40, 58).name(), inverted.name());
    QCOMPARE(s.pixel(39, 59).name(), inverted.name());
}

void ExitSwitchTest::pressFlipsAndShowsOnPicture()
{
    SwitchWindow s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    QSignalSpy clicked(s.exitSwitch, &ExitSwitch::clicked);
    // Only the press is sent, so the state, the focus and the picture have to change before any
    // release.
    QTest::mousePress(s.exitSwitch, Qt::LeftButton, {}, kInside);
    QVERIFY(s.exitSwitch->isOn());
    QVERIFY(s.exitSwitch->hasFocus());
    QCOMPARE(s.pictureInk().name(), kOnInk.name());
    QCOMPARE(clicked.count(), 0);  // the click is the release
}

void ExitSwitchTest::release_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("clicks");
    QTest::newRow("inside is the click") << kInside << 1;
    QTest::newRow("outside stays on, no click") << QPoint(120, 150) << 0;
    // Columns run from 0 to 49, so x = 50 is the first one outside.
    QTest::newRow("just right of the switch") << QPoint(50, 30) << 0;
}

void ExitSwitchTest::release()
{
    QFETCH(QPoint, at);
    QFETCH(int, clicks);
    SwitchWindow s;
    QSignalSpy clicked(s.exitSwitch, &ExitSwitch::clicked);
    QTest::mousePress(s.exitSwitch, Qt::LeftButton, {}, kInside);
    // Sent to the switch even when the point lies outside it, as Qt does for the widget on which
    // the button went down.
    QTest::mouseRelease(s.exitSwitch, Qt::LeftButton, {}, at);
    QCOMPARE(clicked.count(), clicks);
    // The press has already flipped the switch; letting go outside drops the click but does not
    // undo the flip.
    QVERIFY(s.exitSwitch->isOn());
    QCOMPARE(s.pictureInk().name(), kOnInk.name());

    // The next press flips it back to off.
    QTest::mousePress(s.exitSwitch, Qt::LeftButton, {}, kInside);
    QVERIFY(!s.exitSwitch->isOn());
    QCOMPARE(s.pictureInk().name(), kOffInk.name());
}

// A real double click arrives as press, release, double click, release.
void ExitSwitchTest::doubleClickCountsAsTwoPresses()
{
    SwitchWindow s;
    QSignalSpy clicked(s.exitSwitch, &ExitSwitch::clicked);
    QSignalSpy toggled(s.exitSwitch, &ExitSwitch::toggled);
    QTest::mousePress(s.exitSwitch, Qt::LeftButton, {}, kInside);
    QTest::mouseRelease(s.exitSwitch, Qt::LeftButton, {}, kInside);
    // The second press arrives as a double click event and has to flip the switch like any other
    // press: off, on, off. Ignoring it would leave the switch on, with one toggle.
    QTest::mouseDClick(s.exitSwitch, Qt::LeftButton, {}, kInside);
    QTest::mouseRelease(s.exitSwitch, Qt::LeftButton, {}, kInside);
    QVERIFY(!s.exitSwitch->isOn());
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(clicked.count(), 2);
}

void ExitSwitchTest::otherButtonsDoNothing()
{
    SwitchWindow s;
    QSignalSpy clicked(s.exitSwitch, &ExitSwitch::clicked);
    // mouseClick() sends press and release, so neither half may flip the switch or count as a
    // click.
    QTest::mouseClick(s.exitSwitch, Qt::RightButton, {}, kInside);
    QTest::mouseClick(s.exitSwitch, Qt::MiddleButton, {}, kInside);
    QVERIFY(!s.exitSwitch->isOn());
    QCOMPARE(clicked.count(), 0);
}

void ExitSwitchTest::keysDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    QTest::newRow("up") << int(Qt::Key_Up);
    QTest::newRow("letter") << int(Qt::Key_X);
}

void ExitSwitchTest::keysDoNothing()
{
    QFETCH(int, key);
    SwitchWindow s;
    QVERIFY(QTest::qWaitForWindowActive(&s.window));
    s.exitSwitch->setFocus(Qt::TabFocusReason);
    // Without the focus, the test could pass merely because the switch was not the widget in use.
    QVERIFY(s.exitSwitch->hasFocus());
    QSignalSpy clicked(s.exitSwitch, &ExitSwitch::clicked);
    QTest::keyClick(s.exitSwitch, Qt::Key(key));
    QVERIFY(!s.exitSwitch->isOn());
    QCOMPARE(clicked.count(), 0);
}

QTEST_MAIN(ExitSwitchTest)
#include "exit_switch_test.moc"
