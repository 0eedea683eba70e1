// The main window with the real window set: its shape and picture, the
// first focus and tab order, the information button's round trip to the
// sponsor window, and the two ways the run ends (the exit switch, and the
// start button once the test window returns).

#include "app/form1.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/look/exit_switch.h"
#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "app/shell/classic_look.h"
#include "app/shell/shape.h"
#include "app/window_set.h"
#include "autotests/support/controls.h"
#include "autotests/support/modal_support.h"
#include "info/velarin_info.h"
#include "test/test_win.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

// The picture is placed at (-16, -24): window pixel (x, y) is picture pixel
// (x + 16, y + 24).
constexpr QPoint kPictureOffset{16, 24};

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Runs the application's event loop with the main window up; `act` runs in
// it. Returns the loop's exit status once the run ends.
int runApplication(TForm1 *form, const std::function<void()> &act)
{
    QTimer::singleShot(0, form, [form, act] {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            qWarning("the main window did not become active");
        act();
    });
    return QApplication::exec();
}

}  // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void opensCentredWithFocusOnInformationButton();
    void captionedWithTheApplicationTitle();
    void shapedWithRoundDiscs();
    void pictureDrawnUnscaledFromItsOffset();
    void tabOrder();
    void focusRingMovesWithTab();
    void informationButtonShowsSponsorWindow_data();
    void informationButtonShowsSponsorWindow();
    void keysLeaveTheSwitchAlone_data();
    void keysLeaveTheSwitchAlone();
    // Last: each ends a run of the application's event loop.
    void exitSwitchEndsTheRun();
    void startButtonEndsTheRunWhenTestWindowReturns();

private:
    TForm1 *m_form = nullptr;
};

void Form1Test::initTestCase()
{
    loadDesignFonts();
    installClassicLook();
    createWindowSet();
    m_form = windows().Form1;
    QVERIFY(m_form);
    QVERIFY(QApplication::quitOnLastWindowClosed());
    // Shown once, as the program shows it, until a test ends the run.
    showActive(m_form);
}

void Form1Test::cleanupTestCase()
{
    destroyWindowSet();
}

void Form1Test::shapedWithRoundDiscs()
{
    // Offscreen the masks are kept, not applied: what they hold is what a
    // real display clips painting and clicks to.
    QCOMPARE(m_form->mask(), roundRectRegion(0, 0, 491, 341, 111, 111));
    QCOMPARE(controlOf<PictureButton>(m_form, "BitBtn1")->mask(), ellipticRegion(7, 5, 99, 92));
    QCOMPARE(controlOf<PictureButton>(m_form, "BitBtn2")->mask(), ellipticRegion(7, 5, 100, 93));

    const QRegion window = m_form->mask();
    QVERIFY(window.contains(QPoint(255, 0)));
    QVERIFY(!window.contains(QPoint(0, 0)));  // a cut-away corner
    QVERIFY(!window.contains(QPoint(495, 180)));  // the 20-pixel strip
    // A press on the button's square corner, outside the disc, is no click.
    int clicks = 0;
    QObject context;
    connect(controlOf<PictureButton>(m_form, "BitBtn1"), &PictureButton::clicked, &context, [&] { ++clicks; });
    QTest::mouseClick(controlOf<PictureButton>(m_form, "BitBtn1"), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(clicks, 0);
}

void Form1Test::pictureDrawnUnscaledFromItsOffset()
{
    const QImage picture(u":/art/main.bmp"_s);
    QVERIFY(!picture.isNull());
    const QImage infoDisc(u":/art/info_disc.bmp"_s);
    QVERIFY(!infoDisc.isNull());
    // With the focus away from the discs, so no focus ring is drawn over them.
    controlOf<ExitSwitch>(m_form, "RxSwitch1")->setFocus();
    const QImage shown = m_form->grab().toImage();

    for (const QPoint at : {QPoint(255, 2), QPoint(200, 100), QPoint(480, 200), QPoint(30, 170)})
        QCOMPARE(shown.pixelColor(at), picture.pixelColor(at + kPictureOffset));

    // The disc picture, larger than its button, is centred on it unscaled:
    // the 121 x 116 disc on the 105 x 97 button starts at (-8, -9).
    const QRect button = controlOf<PictureButton>(m_form, "BitBtn1")->geometry();
    const QPoint discOrigin((button.width() - infoDisc.width()) / 2, (button.height() - infoDisc.height()) / 2);
    QImage shownDisc = shown.copy(QRect(button.topLeft() + QPoint(20, 20), QSize(60, 50)));
    QImage expectedDisc = infoDisc.copy(QRect(QPoint(20, 20) - discOrigin, QSize(60, 50)));
    shownDisc = shownDisc.convertToFormat(QImage::Format_RGB32);
    expectedDisc = expectedDisc.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shownDisc, expectedDisc);
}

void Form1Test::opensCentredWithFocusOnInformationButton()
{
    const QRect screen = m_form->screen()->availableGeometry();
    QCOMPARE(m_form->geometry().center(), screen.center());
    QCOMPARE(QApplication::focusWidget(), controlOf<PictureButton>(m_form, "BitBtn1"));
}

// The caption names the program's taskbar entry: the application title of
// this executable, "MAIN-WINDOW.form1-test".
void Form1Test::captionedWithTheApplicationTitle()
{
    QCOMPARE(m_form->windowTitle(), u"Main-window"_s);
}

void Form1Test::tabOrder()
{
    controlOf<PictureButton>(m_form, "BitBtn1")->setFocus();
    QList<QWidget *> visited;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    visited << QApplication::focusWidget();
    QCOMPARE(
        visited,
        (QList<QWidget *>{controlOf<PictureButton>(m_form, "BitBtn2"), controlOf<ExitSwitch>(m_form, "RxSwitch1"),
                          controlOf<PictureButton>(m_form, "BitBtn1"), controlOf<ExitSwitch>(m_form, "RxSwitch1")}));
}

// The discs' focus shows inside the disc, where the rectangle of a square
// button would fall outside it, and Tab takes it from one disc to the
// other.
void Form1Test::focusRingMovesWithTab()
{
    auto *info = controlOf<PictureButton>(m_form, "BitBtn1");
    auto *start = controlOf<PictureButton>(m_form, "BitBtn2");
    // Pixels inside a disc that differ between two looks at it.
    auto changedInside = [](const PictureButton *disc, const QImage &before, const QImage &after) {
        int changed = 0;
        for (const QRect &part : disc->mask()) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x)
                    changed += before.pixel(x, y) != after.pixel(x, y);
            }
        }
        return changed;
    };

    info->setFocus();
    const QImage infoFocused = info->grab().toImage();
    const QImage startUnfocused = start->grab().toImage();
    QTest::keyClick(info, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), start);
    const QImage infoUnfocused = info->grab().toImage();
    const QImage startFocused = start->grab().toImage();

    // A ring round a disc some 85 pixels across has well over 200 pixels.
    QVERIFY2(changedInside(info, infoUnfocused, infoFocused) > 200, "no focus shows on the information disc");
    QVERIFY2(changedInside(start, startUnfocused, startFocused) > 200, "no focus shows on the start disc");
}

void Form1Test::informationButtonShowsSponsorWindow_data()
{
    QTest::addColumn<int>("key");  // 0: a mouse click

    QTest::newRow("click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void Form1Test::informationButtonShowsSponsorWindow()
{
    QFETCH(int, key);

    controlOf<PictureButton>(m_form, "BitBtn1")->setFocus();
    QWidget *shown = nullptr;
    whenModal([&](QWidget *modal) { shown = modal; });
    if (key)
        QTest::keyClick(controlOf<PictureButton>(m_form, "BitBtn1"), Qt::Key(key));
    else
        QTest::mouseClick(controlOf<PictureButton>(m_form, "BitBtn1"), Qt::LeftButton);

    QCOMPARE(shown, static_cast<QWidget *>(windows().VelarinInfo));
    QVERIFY(!windows().VelarinInfo->isVisible());
    QVERIFY(m_form->isVisible());
}

void Form1Test::keysLeaveTheSwitchAlone_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
}

void Form1Test::keysLeaveTheSwitchAlone()
{
    QFETCH(int, key);

    controlOf<ExitSwitch>(m_form, "RxSwitch1")->setFocus();
    QWidget *shown = nullptr;
    whenModal([&](QWidget *modal) { shown = modal; });
    QTest::keyClick(controlOf<ExitSwitch>(m_form, "RxSwitch1"), Qt::Key(key));
    QCoreApplication::processEvents();

    QCOMPARE(shown, nullptr);
    QVERIFY(m_form->isVisible());
    QVERIFY(!controlOf<ExitSwitch>(m_form, "RxSwitch1")->isOn());
}

void Form1Test::exitSwitchEndsTheRun()
{
    // The sponsor window was shown and hidden again before: hidden windows
    // do not keep the run going.
    bool sponsorShown = false;
    const int status = runApplication(m_form, [&] {
        whenModal([&](QWidget *modal) { sponsorShown = modal == windows().VelarinInfo; });
        QTest::mouseClick(controlOf<PictureButton>(m_form, "BitBtn1"), Qt::LeftButton);
        QTest::mouseClick(controlOf<ExitSwitch>(m_form, "RxSwitch1"), Qt::LeftButton);
    });
    QVERIFY(sponsorShown);
    QCOMPARE(status, 0);
    QVERIFY(!m_form->isVisible());
}

void Form1Test::startButtonEndsTheRunWhenTestWindowReturns()
{
    // The test window is left by the user (closed with its close result);
    // the start handler then closes the main window and the run ends.
    QWidget *shown = nullptr;
    const int status = runApplication(m_form, [&] {
        whenModal([&](QWidget *modal) { shown = modal; });
        QTest::mouseClick(controlOf<PictureButton>(m_form, "BitBtn2"), Qt::LeftButton);
    });
    QCOMPARE(shown, static_cast<QWidget *>(windows().TestWin));
    QCOMPARE(status, 0);
    QVERIFY(!m_form->isVisible());
    QVERIFY(!windows().TestWin->isVisible());
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
