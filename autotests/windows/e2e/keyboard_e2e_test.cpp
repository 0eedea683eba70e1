// The real program driven by keyboard where a user would use it (first
// focus of each window, Tab, Enter, Escape), and every link button, with
// the addresses the desktop's opener receives. The keys go to whatever
// has the keyboard focus, which must be the window in front after every
// opening and closing. Where each window shows up, by its outer frame, and
// that only the main window has a taskbar entry, are checked on the way.
//
// Run without a window manager and again under each of seven (see
// CMakeLists.txt), which frame, place and focus windows each their own
// way.

#include <QTest>

#include "autotests/windows/e2e/desktop.h"
#include "autotests/windows/e2e/program_layout.h"
#include "autotests/windows/e2e/program_run.h"
#include "autotests/windows/e2e/user.h"
#include "test/scoring.h"

using namespace Qt::StringLiterals;
using namespace velarin;
using namespace velarin::testing;

namespace {

// The addresses as this build sets them, spelled out here rather than
// taken from the program's own code.
QString makerHost()
{
    return QString::fromUtf8(VELARIN_MAKER_HOST);
}
QString sponsorHost()
{
    return QString::fromUtf8(VELARIN_SPONSOR_HOST);
}
QString partner()
{
    return QString::fromUtf8(VELARIN_SPONSOR_PARTNER);
}

QString consultationPage()
{
    return u"http://"_s + makerHost() + u"/consult.htm"_s;
}
QString makersHomePage()
{
    return u"http://"_s + makerHost() + u"/"_s;
}
QString makersMailbox()
{
    return u"mailto:"_s + QString::fromUtf8(VELARIN_MAKER_MAILBOX);
}
QString sponsorPriceList()
{
    return u"http://"_s + sponsorHost() + u"/porta.phtml?from="_s + partner() + u"&to=price4.htm"_s;
}
QString sponsorPartnerPage()
{
    return u"http://"_s + sponsorHost() + u"/partner.phtml?from="_s + partner();
}

// Where the window's frame stands now.
std::optional<QPoint> frameNow(qint64 pid, quint64 id)
{
    for (const XWindow &window : visibleWindows(pid)) {
        if (window.id == id)
            return window.frame.topLeft();
    }
    return std::nullopt;
}

bool linksBecome(const ProgramRun &run, const QStringList &expected)
{
    return waitFor([&] { return run.openedLinks() == expected; });
}

}  // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mainAndSponsorWindowsByKeyboard();
    void testAboutAndResultsWindowsByKeyboard();
    void everyLinkOpensItsAddress();
    void oneTaskbarEntryBringsBackTheWindowInFront();
};

void KeyboardTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run me through autotests/with-xvfb.sh");
    QVERIFY2(installRussianLetters(), "xkbcomp could not load the keymap with Russian letters");
}

void KeyboardTest::mainAndSponsorWindowsByKeyboard()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    QVERIFY2(user.waitUntilPlaced(run.mainWindow(), centredOnScreen), qPrintable(user.problem()));
    QVERIFY(!run.mainWindow().states.contains(u"_NET_WM_STATE_SKIP_TASKBAR"_s));

    // The main window opens with the focus on the information button.
    const std::optional<XWindow> sponsor = user.pressFor(run.mainWindow(), {u"Return"_s}, layout::kSponsorWindow);
    QVERIFY2(sponsor, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*sponsor, centredOnScreen), qPrintable(user.problem()));
    QVERIFY2(offTaskbars(*sponsor), qPrintable(sponsor->states.join(u' ')));

    // The sponsor window opens on its first sponsor button: the message
    // first, the partner page only once it is dismissed.
    const std::optional<XWindow> message = user.pressFor(*sponsor, {u"Return"_s}, layout::kApplicationTitle);
    QVERIFY2(message, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*message, centredOnScreen), qPrintable(user.problem()));
    QVERIFY2(offTaskbars(*message), qPrintable(message->states.join(u' ')));
    QCOMPARE(run.openedLinks(), QStringList{});
    QVERIFY2(user.dismiss(*message), qPrintable(user.problem()));
    QVERIFY(linksBecome(run, {sponsorPartnerPage()}));
    QVERIFY(isShown(run.pid(), sponsor->id));

    // Moved away (as a window manager would on a drag) and closed with
    // Escape, it comes back where it was left, not centred again.
    const QPoint movedTo{40, 30};
    QVERIFY(xdotool(
        {u"windowmove"_s, QString::number(sponsor->id), QString::number(movedTo.x()), QString::number(movedTo.y())}));
    std::optional<QPoint> leftAt;
    QVERIFY(waitFor([&] {
        leftAt = frameNow(run.pid(), sponsor->id);
        return leftAt && *leftAt != sponsor->frame.topLeft();
    }));
    QVERIFY(user.press(*sponsor, {u"Escape"_s}));
    QVERIFY2(user.waitUntilGone(*sponsor), qPrintable(user.problem()));
    const std::optional<XWindow> again = user.pressFor(run.mainWindow(), {u"Return"_s}, layout::kSponsorWindow);
    QVERIFY2(again, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*again, frameAt(*leftAt)), qPrintable(user.problem()));
    QVERIFY2(offTaskbars(*again), qPrintable(again->states.join(u' ')));

    // Tab to the leave button; Enter there closes the window.
    QVERIFY(user.press(*again, {u"Tab"_s, u"Return"_s}));
    QVERIFY2(user.waitUntilGone(*again), qPrintable(user.problem()));
    QCOMPARE(run.openedLinks(), QStringList{sponsorPartnerPage()});

    // Opened once more without a move, it keeps its place (icewm reports
    // a framed window lower than it is; taken at its word, the window
    // crept down at each opening).
    const std::optional<XWindow> third = user.pressFor(run.mainWindow(), {u"Return"_s}, layout::kSponsorWindow);
    QVERIFY2(third, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*third, frameAt(*leftAt)), qPrintable(user.problem()));
    QVERIFY(user.press(*third, {u"Escape"_s}));
    QVERIFY2(user.waitUntilGone(*third), qPrintable(user.problem()));

    // Back on the main window: Tab reaches the start button.
    const std::optional<XWindow> test = user.pressFor(run.mainWindow(), {u"Tab"_s, u"Return"_s}, layout::kTestWindow);
    QVERIFY2(test, qPrintable(user.problem()));
    QVERIFY(click(test->at(layout::kTestExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

void KeyboardTest::testAboutAndResultsWindowsByKeyboard()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*test, centredOnScreen), qPrintable(user.problem()));
    QVERIFY2(offTaskbars(*test), qPrintable(test->states.join(u' ')));

    // The test window has no cancel button: Escape leaves it open (were it
    // closed, the main window would close behind it and the run end). It
    // opens with the focus in the list: two Tabs reach the About button.
    const std::optional<XWindow> about =
        user.pressFor(*test, {u"Escape"_s, u"Tab"_s, u"Tab"_s, u"Return"_s}, layout::kAboutWindow);
    QVERIFY2(about, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*about, frameAt(layout::kAboutPosition)), qPrintable(user.problem()));
    QVERIFY2(offTaskbars(*about), qPrintable(about->states.join(u' ')));
    // The About window opens on its OK button: Enter closes it.
    QVERIFY(user.press(*about, {u"Return"_s}));
    QVERIFY2(user.waitUntilGone(*about), qPrintable(user.problem()));

    // Back into the list, where the focus rectangle is on the first
    // statement and no statement is selected yet: the space bar ticks the
    // first statement (on a button it would press it), and Enter from the
    // list gives the results of that tick.
    const std::optional<XWindow> results =
        user.pressFor(*test, {u"shift+Tab"_s, u"shift+Tab"_s, u"space"_s, u"Return"_s}, layout::kResultsWindow);
    QVERIFY2(results, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*results, centredOnScreen), qPrintable(user.problem()));
    QVERIFY2(offTaskbars(*results), qPrintable(results->states.join(u' ')));

    // The results window opens on the consultation button.
    QVERIFY(user.press(*results, {u"Return"_s}));
    QVERIFY(linksBecome(run, {consultationPage()}));
    TAnswerSet firstOnly{};
    firstOnly[0] = true;
    QCOMPARE(user.fieldText(*results, layout::kCorrectField),
             std::optional<QString>(QString::number(Evaluate(firstOnly).Correct)));

    // In a text field Enter and Escape do nothing. Tab then runs through
    // the other three fields and the save button to the help button.
    QVERIFY(user.typeInto(*results, layout::kNameField, u"Анна"_s));
    const std::optional<XWindow> help = user.pressFor(
        *results, {u"Return"_s, u"Escape"_s, u"Tab"_s, u"Tab"_s, u"Tab"_s, u"Tab"_s, u"Tab"_s, u"Return"_s},
        layout::kApplicationTitle);
    QVERIFY2(help, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*help, centredOnScreen), qPrintable(user.problem()));
    QVERIFY2(offTaskbars(*help), qPrintable(help->states.join(u' ')));
    QVERIFY2(user.dismiss(*help), qPrintable(user.problem()));
    QCOMPARE(run.openedLinks(), QStringList{consultationPage()});
    QCOMPARE(run.filesBesideProgram(), QStringList{});

    // The next stop is the exit button.
    QVERIFY(user.press(*results, {u"Tab"_s, u"Return"_s}));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

void KeyboardTest::everyLinkOpensItsAddress()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));

    // Sponsor window: the second sponsor button, message first.
    const std::optional<XWindow> sponsor = user.clickFor(run.mainWindow(), layout::kInfoButton, layout::kSponsorWindow);
    QVERIFY2(sponsor, qPrintable(user.problem()));
    const std::optional<XWindow> message = user.clickFor(*sponsor, layout::kEarnButton, layout::kApplicationTitle);
    QVERIFY2(message, qPrintable(user.problem()));
    QCOMPARE(run.openedLinks(), QStringList{});
    QVERIFY2(user.dismiss(*message), qPrintable(user.problem()));
    QVERIFY(linksBecome(run, {sponsorPartnerPage()}));
    QVERIFY(click(sponsor->at(layout::kLeaveButton)));
    QVERIFY2(user.waitUntilGone(*sponsor), qPrintable(user.problem()));

    // Test window: the two advert cards.
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));
    QVERIFY(click(test->at(layout::kDetectorCard)));
    QVERIFY(linksBecome(run, {sponsorPartnerPage(), sponsorPriceList()}));
    QVERIFY(click(test->at(layout::kSiteCard)));
    QVERIFY(linksBecome(run, {sponsorPartnerPage(), sponsorPriceList(), makersHomePage()}));

    // About window: the developer's name; the window stays open.
    const std::optional<XWindow> about = user.clickFor(*test, layout::kAboutButton, layout::kAboutWindow);
    QVERIFY2(about, qPrintable(user.problem()));
    QVERIFY(click(about->at(layout::kDeveloperLabel)));
    QVERIFY(linksBecome(run, {sponsorPartnerPage(), sponsorPriceList(), makersHomePage(), makersMailbox()}));
    QVERIFY(isShown(run.pid(), about->id));
    QVERIFY(click(about->at(layout::kAboutOkButton)));
    QVERIFY2(user.waitUntilGone(*about), qPrintable(user.problem()));

    // Results window: the consultation button.
    const std::optional<XWindow> results = user.openResults(*test);
    QVERIFY2(results, qPrintable(user.problem()));
    QVERIFY(click(results->at(layout::kConsultationButton)));
    QVERIFY(linksBecome(
        run, {sponsorPartnerPage(), sponsorPriceList(), makersHomePage(), makersMailbox(), consultationPage()}));

    QVERIFY(click(results->at(layout::kResultsExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

// The program has one taskbar entry, the main window's. Minimised there
// with windows open over it and restored, it brings back the window that
// was in front, and that window takes the keys.
void KeyboardTest::oneTaskbarEntryBringsBackTheWindowInFront()
{
    if (!underWindowManager())
        QSKIP("without a window manager nothing minimises a window");
    if (!windowManagerOffers(u"_NET_WM_ACTION_MINIMIZE"_s))
        QSKIP("this window manager minimises no window (i3 has no taskbar)");
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const XWindow &main = run.mainWindow();
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));
    const std::optional<XWindow> about = user.pressFor(*test, {u"Tab"_s, u"Tab"_s, u"Return"_s}, layout::kAboutWindow);
    QVERIFY2(about, qPrintable(user.problem()));

    const auto minimised = [](quint64 id) {
        const std::optional<XWindow> window = describeWindow(id);
        return window && window->minimised;
    };
    QVERIFY(minimise(main.id));
    QVERIFY2(waitFor([&] { return minimised(main.id) && minimised(about->id); }), "nothing was minimised");

    QVERIFY(restore(main.id));
    QVERIFY2(waitFor([&] { return !minimised(main.id) && !minimised(about->id) && isShown(run.pid(), about->id); }),
             "the About window did not come back");
    // Enter in the About window closes it; in the test window below, whose
    // About button has the focus, it opens it again.
    QVERIFY2(user.press(*about, {u"Return"_s}), qPrintable(user.problem()));
    QVERIFY2(user.waitUntilGone(*about), qPrintable(user.problem()));
    const std::optional<XWindow> again = user.pressFor(*test, {u"Return"_s}, layout::kAboutWindow);
    QVERIFY2(again, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*again, frameAt(layout::kAboutPosition)), qPrintable(user.problem()));
    QVERIFY(user.press(*again, {u"Return"_s}));
    QVERIFY2(user.waitUntilGone(*again), qPrintable(user.problem()));

    QVERIFY(click(test->at(layout::kTestExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_e2e_test.moc"
