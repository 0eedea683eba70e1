// What the user sees of the real program on a bare X server: the rounded
// windows over the black desktop, clicks in the cut-away parts going
// nowhere, the main, sponsor, test and About windows pixel for pixel as
// their approved pictures (autotests/windows/approved/, taken in-process
// by window_pictures_test), and the exit switch. A window counts as
// painted once it shows its picture, never after a wait.
//
// With VELARIN_SHOTS_DIR set to a folder, the walk through the windows
// also leaves a screenshot of each of the five there (main, sponsor, test,
// About, results), to look at beside the windows' designs.

#include <QDir>
#include <QTest>

#include "autotests/support/approved_pictures.h"
#include "autotests/windows/e2e/desktop.h"
#include "autotests/windows/e2e/program_layout.h"
#include "autotests/windows/e2e/program_run.h"
#include "autotests/windows/e2e/user.h"

using namespace Qt::StringLiterals;
using namespace velarin::testing;

namespace {

// The top band of the two gradient windows: their start colours.
constexpr QRgb kGreen = qRgb(0, 128, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// The exit switch in the main window, and its lamp's red.
constexpr QRect kExitSwitchArea{416, 16, 50, 60};

// A shaped window: its size and points to probe, in its own coordinates.
// The corners of the rounded rectangle are cut away, and so is the 20-px
// strip along the right and bottom edges.
struct ShapedWindow
{
    QSize size;
    QList<QPoint> cutAway;
    QList<QPoint> inside;
};

ShapedWindow mainShape()
{
    return {layout::kMainSize,
            {{1, 1}, {489, 1}, {1, 339}, {489, 339}, {500, 180}, {250, 350}, {505, 355}},
            {{250, 170}, {60, 3}, {3, 60}, {488, 170}, {250, 338}}};
}

ShapedWindow testShape()
{
    return {layout::kTestSize,
            {{1, 1}, {686, 1}, {1, 517}, {686, 517}, {698, 270}, {350, 530}, {700, 530}},
            {{350, 270}, {350, 2}, {2, 270}, {686, 270}, {350, 517}}};
}

ShapedWindow resultsShape()
{
    return {layout::kResultsSize,
            {{1, 1}, {557, 1}, {1, 479}, {557, 479}, {570, 250}, {280, 495}, {575, 495}},
            {{280, 240}, {280, 2}, {2, 240}, {557, 240}, {280, 479}}};
}

// Kept as a PNG when asked for.
void keepShot(const QImage &screen, const QString &shotName)
{
    const QString folder = qEnvironmentVariable("VELARIN_SHOTS_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        screen.save(QDir(folder).filePath(shotName + u".png"_s));
}

const QString kMismatchFolder = QStringLiteral(VELARIN_PICTURE_MISMATCHES);

// What a shaped window's approved picture has where the window is cut
// away: the black desktop it was taken over. Over another window, the
// screen shows that window there instead.
enum class CutAway { Black, ShowsWindowBeneath };

// The window's area of the screen as its approved picture would show it:
// black wherever the picture is, which is where the window beneath shows
// through (and where the window itself draws black).
QImage blackWhereApprovedIsBlack(QImage shown, const QImage &approved)
{
    if (shown.size() != approved.size())
        return shown;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (approved.pixel(x, y) == qRgb(0, 0, 0))
                shown.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return shown;
}

// Waits until the window has the keyboard focus (the program gives it
// where no window manager does) and its area of the screen shows the
// approved picture: that is when it is painted and done. Empty when it
// does, with the whole screen then in `screen`; otherwise what differs in
// the last grab.
QString differenceFromApproved(const XWindow &window, const QString &picture, QImage *screen = nullptr,
                               CutAway cutAway = CutAway::Black)
{
    if (!waitForFocus(window.id))
        return u"the window never gets the keyboard focus"_s;
    const QImage approved = approvedPicture(picture);
    QImage whole;
    QImage shown;
    waitFor([&] {
        whole = grabScreen();
        shown = whole.copy(window.geometry);
        if (cutAway == CutAway::ShowsWindowBeneath)
            shown = blackWhereApprovedIsBlack(shown, approved);
        return shown == approved;
    });
    if (screen)
        *screen = whole;
    return velarin::testing::differenceFromApproved(shown, picture, kMismatchFolder);
}

// Checks the shape on the screen and for the pointer: where it is cut
// away, what lay beneath (the black desktop or another window) still
// shows and the pointer goes through. Empty when right.
QString shapeProblems(const QImage &beneath, const QImage &screen, const XWindow &window, const ShapedWindow &shape)
{
    QString problems;
    if (window.geometry.size() != shape.size)
        problems += u"size %1 x %2; "_s.arg(window.geometry.width()).arg(window.geometry.height());
    for (QPoint p : shape.cutAway) {
        if (screen.pixel(window.at(p)) != beneath.pixel(window.at(p)))
            problems += u"(%1, %2) is not cut away; "_s.arg(p.x()).arg(p.y());
        if (windowAt(window.at(p)) == window.id)
            problems += u"(%1, %2) takes the pointer; "_s.arg(p.x()).arg(p.y());
    }
    for (QPoint p : shape.inside) {
        if (screen.pixel(window.at(p)) == beneath.pixel(window.at(p)))
            problems += u"(%1, %2) shows what is beneath; "_s.arg(p.x()).arg(p.y());
        if (windowAt(window.at(p)) != window.id)
            problems += u"(%1, %2) does not take the pointer; "_s.arg(p.x()).arg(p.y());
    }
    return problems;
}

// How many pixels of the area show the switch's red lamp.
int lampPixels(const QImage &screen, const QRect &area)
{
    int lamp = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 80 && c.blue() < 80)
                ++lamp;
        }
    }
    return lamp;
}

bool lampLit(const XWindow &main)
{
    return lampPixels(grabScreen(), kExitSwitchArea.translated(main.geometry.topLeft())) > 0;
}

}  // namespace

class LookTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void roundedWindowsOverTheDesktop();
    void exitSwitchClickEndsTheRun();
    void exitSwitchReleasedOutsideStaysOn();
    void qtOptionsChangeNothing();
};

void LookTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run me through autotests/with-xvfb.sh");
}

void LookTest::roundedWindowsOverTheDesktop()
{
    ProgramRun run;
    User user(run);
    const QImage desktop = grabScreen();
    QCOMPARE(desktop.pixel(512, 384), qRgb(0, 0, 0));
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const XWindow &main = run.mainWindow();

    QImage screen;
    QCOMPARE(differenceFromApproved(main, u"main-first-shown"_s, &screen), QString());
    keepShot(screen, u"1-main"_s);
    QCOMPARE(shapeProblems(desktop, screen, main, mainShape()), QString());

    const std::optional<XWindow> sponsor = user.clickFor(main, layout::kInfoButton, layout::kSponsorWindow);
    QVERIFY2(sponsor, qPrintable(user.problem()));
    QCOMPARE(differenceFromApproved(*sponsor, u"sponsor-first-shown"_s, &screen), QString());
    keepShot(screen, u"2-sponsor"_s);
    QVERIFY(click(sponsor->at(layout::kLeaveButton)));
    QVERIFY2(user.waitUntilGone(*sponsor), qPrintable(user.problem()));

    // A click inside the information button's square but outside its disc
    // does nothing: the start button, clicked next, still answers (a
    // sponsor window opened by the first click would have taken it). The
    // main window, painted again where the sponsor window was, is what the
    // test window goes over.
    QVERIFY(click(main.at(layout::kInfoButtonCorner)));
    QImage beneathTest;
    QCOMPARE(differenceFromApproved(main, u"main-first-shown"_s, &beneathTest), QString());
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));
    for (const XWindow &window : visibleWindows(run.pid()))
        QVERIFY2(window.name != layout::kSponsorWindow, "the click outside the disc opened the window");

    QCOMPARE(differenceFromApproved(*test, u"test-first-shown"_s, &screen, CutAway::ShowsWindowBeneath), QString());
    keepShot(screen, u"3-test"_s);
    QCOMPARE(shapeProblems(beneathTest, screen, *test, testShape()), QString());
    QCOMPARE(screen.pixel(test->at(350, 2)), kGreen);

    const std::optional<XWindow> about = user.clickFor(*test, layout::kAboutButton, layout::kAboutWindow);
    QVERIFY2(about, qPrintable(user.problem()));
    QCOMPARE(differenceFromApproved(*about, u"about-first-shown"_s, &screen), QString());
    keepShot(screen, u"4-about"_s);
    QVERIFY(click(about->at(layout::kAboutOkButton)));
    QVERIFY2(user.waitUntilGone(*about), qPrintable(user.problem()));

    // The test window, painted again where the About window was, its About
    // button now focused, is what the results window goes over.
    QImage beneathResults;
    QCOMPARE(differenceFromApproved(*test, u"test-about-focused"_s, &beneathResults, CutAway::ShowsWindowBeneath),
             QString());
    const std::optional<XWindow> results = user.openResults(*test);
    QVERIFY2(results, qPrintable(user.problem()));
    // No approved picture has this run's results in the fields: the window
    // is done once its shape and its top band show.
    QString problems;
    const bool shaped = waitFor([&] {
        screen = grabScreen();
        problems = shapeProblems(beneathResults, screen, *results, resultsShape());
        if (screen.pixel(results->at(280, 2)) != kBlue)
            problems += u"the top band is not blue"_s;
        return problems.isEmpty();
    });
    keepShot(screen, u"5-results"_s);
    QVERIFY2(shaped, qPrintable(problems));

    QVERIFY(click(results->at(layout::kResultsExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

void LookTest::exitSwitchClickEndsTheRun()
{
    ProgramRun run;
    QVERIFY2(run.start(), qPrintable(run.problem()));
    QVERIFY(click(run.mainWindow().at(layout::kExitSwitch)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
    QCOMPARE(namedTopLevelWindows(), QStringList{});
}

void LookTest::exitSwitchReleasedOutsideStaysOn()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const XWindow &main = run.mainWindow();
    QCOMPARE(differenceFromApproved(main, u"main-first-shown"_s), QString());
    QVERIFY2(!lampLit(main), "the switch starts on");

    // Held down, the switch shows its lamp; released off it, it stays on.
    // The press gave it the focus, yet no key acts on it. The run goes on:
    // the information button still answers.
    QVERIFY(press(main.at(layout::kExitSwitch)));
    QVERIFY2(waitFor([&] { return lampLit(main); }), "pressing the switch does not turn it on");
    QVERIFY(release(main.at(250, 100)));
    QVERIFY(user.press(main, {u"space"_s, u"Return"_s}));
    const std::optional<XWindow> sponsor = user.clickFor(main, layout::kInfoButton, layout::kSponsorWindow);
    QVERIFY2(sponsor, qPrintable(user.problem()));
    QVERIFY(user.press(*sponsor, {u"Escape"_s}));
    QVERIFY2(user.waitUntilGone(*sponsor), qPrintable(user.problem()));
    QVERIFY2(waitFor([&] { return lampLit(main); }), "the switch went off");

    // The next press turns it off again; released on it, that is the click
    // that ends the run.
    QVERIFY(click(main.at(layout::kExitSwitch)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

// The program reads no command line, so Qt's own options on it change
// nothing: not the direction of the texts (-reverse), not the look
// (-style), not where the main window stands (-qwindowgeometry). The main
// and test windows look to the pixel as they do without them.
void LookTest::qtOptionsChangeNothing()
{
    QList<QImage> looks;
    QList<QRect> places;
    for (const QStringList &arguments :
         {QStringList{},
          QStringList{u"-reverse"_s, u"-style"_s, u"fusion"_s, u"-qwindowgeometry"_s, u"200x100+0+0"_s}}) {
        ProgramRun run;
        User user(run);
        QVERIFY2(run.start(arguments), qPrintable(run.problem()));
        const XWindow &main = run.mainWindow();
        QImage mainLook;
        QCOMPARE(differenceFromApproved(main, u"main-first-shown"_s, &mainLook), QString());
        const std::optional<XWindow> test = user.openTestWindow();
        QVERIFY2(test, qPrintable(user.problem()));
        QImage testLook;
        QCOMPARE(differenceFromApproved(*test, u"test-first-shown"_s, &testLook, CutAway::ShowsWindowBeneath),
                 QString());
        looks << mainLook.copy(main.geometry) << testLook.copy(test->geometry);
        places << main.geometry << test->geometry;
        QVERIFY(click(test->at(layout::kTestExitButton)));
        QCOMPARE(run.waitForExit(), std::optional<int>(0));
    }
    QCOMPARE(places[2], places[0]);
    QCOMPARE(places[3], places[1]);
    QVERIFY2(looks[2] == looks[0], "the main window differs");
    QVERIFY2(looks[3] == looks[1], "the test window differs");
}

QTEST_MAIN(LookTest)
#include "look_e2e_test.moc"
