// The real program driven by keyboard where a user would use it (first
// focus of each window, Tab, Enter, Escape), and every link button, with
// the addresses the desktop's opener receives.

#include <QGuiApplication>
#include <QScreen>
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

// Whether a window, frame and all, stands in the middle of the screen (to
// the pixel the halving of an odd size allows).
bool centred(const XWindow &window)
{
    const QPoint offset = window.frame.center() - QGuiApplication::primaryScreen()->geometry().center();
    return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
}

QByteArray where(const XWindow &window)
{
    const QRect f = window.frame;
    const QRect g = window.geometry;
    return u"frame %1,%2 %3x%4, client %5,%6 %7x%8"_s.arg(f.x())
        .arg(f.y())
        .arg(f.width())
        .arg(f.height())
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .toUtf8();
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

private slots:
    void initTestCase();
    void mainAndSponsorWindowsByKeyboard();
    void testAboutAndResultsWindowsByKeyboard();
    void everyLinkOpensItsAddress();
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
    QVERIFY2(centred(run.mainWindow()), where(run.mainWindow()));

    // The main window opens with the focus on the information button.
    const std::optional<XWindow> sponsor = user.pressFor(run.mainWindow(), {u"Return"_s}, layout::kSponsorWindow);
    QVERIFY2(sponsor, qPrintable(user.problem()));
    QVERIFY2(centred(*sponsor), where(*sponsor));

    // The sponsor window opens on its first sponsor button: the message
    // first, the partner page only once it is dismissed.
    const std::optional<XWindow> message = user.pressFor(*sponsor, {u"Return"_s}, layout::kApplicationTitle);
    QVERIFY2(message, qPrintable(user.problem()));
    QVERIFY2(centred(*message), where(*message));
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
    QCOMPARE(again->frame.topLeft(), *leftAt);

    // Tab to the leave button; Enter there closes the window.
    QVERIFY(user.press(*again, {u"Tab"_s, u"Return"_s}));
    QVERIFY2(user.waitUntilGone(*again), qPrintable(user.problem()));
    QCOMPARE(run.openedLinks(), QStringList{sponsorPartnerPage()});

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
    QVERIFY2(centred(*test), where(*test));

    // The test window has no cancel button: Escape leaves it open (were it
    // closed, the main window would close behind it and the run end). It
    // opens with the focus in the list: two Tabs reach the About button.
    const std::optional<XWindow> about =
        user.pressFor(*test, {u"Escape"_s, u"Tab"_s, u"Tab"_s, u"Return"_s}, layout::kAboutWindow);
    QVERIFY2(about, qPrintable(user.problem()));
    QCOMPARE(about->frame.topLeft(), layout::kAboutPosition);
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
    QVERIFY2(centred(*results), where(*results));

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

QTEST_MAIN(KeyboardTest)
#include "keyboard_e2e_test.moc"
