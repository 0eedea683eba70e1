// Another X client destroys one of the program's windows (as
// "xdotool windowclose" does): the window counts as closed by its close
// box. The modal loop that showed it ends and the program goes on, with
// the window beneath taking the keys; the window comes back, in a new
// native window, at its next opening. The main window destroyed, or the
// test window (after which the main window closes), ends the run.

#include <QTest>

#include "autotests/windows/e2e/desktop.h"
#include "autotests/windows/e2e/program_layout.h"
#include "autotests/windows/e2e/program_run.h"
#include "autotests/windows/e2e/user.h"

using namespace Qt::StringLiterals;
using namespace velarin::testing;

namespace {

enum class Kind { Sponsor, InformationMessage, About, Results, ErrorBox, TestWindow, MainWindow };

// A window of the program open in front, with the one beneath it.
struct InFront
{
    XWindow window;
    XWindow beneath;
};

// Opens a window of that kind the way a user does.
std::optional<InFront> open(Kind kind, ProgramRun &run, User &user)
{
    const XWindow &main = run.mainWindow();
    if (kind == Kind::MainWindow)
        return InFront{main, main};
    if (kind == Kind::Sponsor || kind == Kind::InformationMessage) {
        const std::optional<XWindow> sponsor = user.clickFor(main, layout::kInfoButton, layout::kSponsorWindow);
        if (!sponsor || kind == Kind::Sponsor)
            return sponsor ? std::optional(InFront{*sponsor, main}) : std::nullopt;
        const std::optional<XWindow> message = user.clickFor(*sponsor, layout::kShopButton, layout::kApplicationTitle);
        return message ? std::optional(InFront{*message, *sponsor}) : std::nullopt;
    }
    const std::optional<XWindow> test = user.openTestWindow();
    if (!test || kind == Kind::TestWindow)
        return test ? std::optional(InFront{*test, main}) : std::nullopt;
    if (kind == Kind::About) {
        const std::optional<XWindow> about = user.clickFor(*test, layout::kAboutButton, layout::kAboutWindow);
        return about ? std::optional(InFront{*about, *test}) : std::nullopt;
    }
    const std::optional<XWindow> results = user.openResults(*test);
    if (!results || kind == Kind::Results)
        return results ? std::optional(InFront{*results, *test}) : std::nullopt;
    // A name the file system cannot take brings the error box.
    if (!user.typeInto(*results, layout::kNameField, u"a/b"_s) || !click(results->at(layout::kSaveButton)))
        return std::nullopt;
    const std::optional<XWindow> error = user.waitForMessage();
    return error ? std::optional(InFront{*error, *results}) : std::nullopt;
}

// Where the window of that name shows up.
bool inItsPlace(const XWindow &window)
{
    if (window.name == layout::kAboutWindow)
        return frameAt(layout::kAboutPosition)(window);
    return centredOnScreen(window);
}

}  // namespace

class OutsideTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void destroyedWindowCountsAsClosed_data();
    void destroyedWindowCountsAsClosed();
};

void OutsideTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run me through autotests/with-xvfb.sh");
}

void OutsideTest::destroyedWindowCountsAsClosed_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("endsRun");

    QTest::newRow("sponsor window") << Kind::Sponsor << false;
    QTest::newRow("information message") << Kind::InformationMessage << false;
    QTest::newRow("About window") << Kind::About << false;
    QTest::newRow("results window") << Kind::Results << false;
    QTest::newRow("error box") << Kind::ErrorBox << false;
    QTest::newRow("test window") << Kind::TestWindow << true;
    QTest::newRow("main window") << Kind::MainWindow << true;
}

void OutsideTest::destroyedWindowCountsAsClosed()
{
    QFETCH(Kind, kind);
    QFETCH(bool, endsRun);

    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const std::optional<InFront> opened = open(kind, run, user);
    QVERIFY2(opened, qPrintable(user.problem()));

    QVERIFY(destroyFromOutside(opened->window.id));
    if (endsRun) {
        QCOMPARE(run.waitForExit(), std::optional<int>(0));
        return;
    }
    QVERIFY2(user.waitUntilGone(opened->window), qPrintable(user.problem()));
    // The handler that showed the sponsor's message goes on to the link.
    if (kind == Kind::InformationMessage)
        QVERIFY(waitFor([&] { return run.openedLinks().size() == 1; }));

    // The window beneath has the keyboard, and the button that opened the
    // window has its focus there: Enter opens it again, anew and in place.
    const std::optional<XWindow> again = user.pressFor(opened->beneath, {u"Return"_s}, opened->window.name);
    QVERIFY2(again, qPrintable(user.problem()));
    QVERIFY(again->id != opened->window.id);
    QVERIFY2(user.waitUntilPlaced(*again, inItsPlace), qPrintable(user.problem()));

    // And the run still ends as the main window closes, whatever is open.
    QVERIFY(destroyFromOutside(run.mainWindow().id));
    const std::optional<int> exitCode = run.waitForExit();
    QVERIFY2(exitCode, qPrintable(run.problem()));
    QCOMPARE(*exitCode, 0);
}

QTEST_MAIN(OutsideTest)
#include "outside_e2e_test.moc"
