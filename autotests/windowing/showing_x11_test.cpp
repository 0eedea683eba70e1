// The one showing path against window managers of each kind the program
// meets, played by a small window manager of the test's own on a private
// Xvfb: every window's outer frame where its placement puts it (centred at
// every showing, centred at the first and then kept, at a fixed place),
// its skip-taskbar and skip-pager states beside those Qt writes, and a
// window destroyed from outside closed as by its close box and made anew
// at its next showing.

#include "app/windowing/designed_window.h"
#include "app/windowing/x11.h"
#include "autotests/windowing/test_window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

#include <xcb/xcb.h>

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

using Advance = WindowManagerBehaviour::Advance;

Q_DECLARE_METATYPE(WindowManagerBehaviour)

namespace {

constexpr QSize kClientSize{200, 120};
constexpr QPoint kFixedPlace{245, 155};
constexpr QPoint kDraggedTo{40, 30};
// A bound only for a program that never stops moving a window.
constexpr int kSettleRounds = 50;

// A title bar without buttons (what the About window has), and none.
constexpr Qt::WindowFlags kTitleBar = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
constexpr Qt::WindowFlags kFrameless = Qt::Dialog | Qt::FramelessWindowHint;

struct SmallControls
{
    QPushButton *button = nullptr;
};

// A small modal dialog shown through the program's showing path.
class SmallWindow : public DesignedWindow<SmallControls, QDialog>
{
public:
    SmallWindow(Qt::WindowFlags flags, Placement placement) : DesignedWindow(nullptr, flags, placement)
    {
        setFixedSize(kClientSize);
        setWindowModality(Qt::ApplicationModal);
    }

    // Ignores its close box from now on.
    void refuseClose() { m_refusesClose = true; }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (m_refusesClose)
            event->ignore();
        else
            QDialog::closeEvent(event);
    }

private:
    bool m_refusesClose = false;

    void buildDesign(SmallControls &ui) override { ui.button = new QPushButton(u"OK"_s, this); }
    QWidget *firstFocus() override { return ui().button; }
};

// Counts the test's own markers as Qt hands them on: once one comes, Qt
// has handled every event that came before it.
class MarkerFilter : public QAbstractNativeEventFilter
{
public:
    explicit MarkerFilter(xcb_atom_t marker) : m_marker(marker) { }
    int seen = 0;

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE
            || reinterpret_cast<const xcb_client_message_event_t *>(event)->type != m_marker)
            return false;
        ++seen;
        return true;
    }

private:
    xcb_atom_t m_marker;

public:
    xcb_atom_t marker() const { return m_marker; }
};

QPoint centred(const QSize &outer)
{
    return velarin::centredIn(QGuiApplication::primaryScreen()->availableGeometry(), outer);
}

QByteArray describe(const std::optional<ManagedWindow> &window)
{
    if (!window)
        return "not managed";
    const QRect o = window->outer;
    return u"%1 at %2,%3 (%4x%5), mapped at %6,%7, states %8"_s.arg(window->mapped ? u"mapped"_s : u"unmapped"_s)
        .arg(o.x())
        .arg(o.y())
        .arg(o.width())
        .arg(o.height())
        .arg(window->outerWhenMapped.x())
        .arg(window->outerWhenMapped.y())
        .arg(window->statesWhenMapped.join(u' '))
        .toUtf8();
}

}  // namespace

class ShowingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void placedByOuterFrame_data();
    void placedByOuterFrame();
    void destroyedFromOutside_data();
    void destroyedFromOutside();
    void destroyedWhilePlacedAgain();
    void cleanup() { m_manager.reset(); }

private:
    // Starts the test window manager and waits until it has settled; the
    // showings that follow ask nothing ahead and expect nothing told.
    bool startManager(const WindowManagerBehaviour &behaviour);
    // Until the window manager and the program have both done with what
    // the other last did to the window.
    bool settle(const QWidget *window = nullptr);
    // Shows the window unless it is shown, and waits until the window
    // manager has it mapped with its outer frame at `expected`, and it
    // stays there. False, with m_problem saying why, when it does not.
    bool showAt(SmallWindow &window, QPoint expected);
    bool isAt(QWidget &window, QPoint expected) const;
    // Hides the window and waits until the window manager has let it go,
    // as a user sees it go before opening it again.
    bool hide(QWidget &window);

    // Waits until Qt has handled every event sent to it so far.
    bool handledByQt();

    std::unique_ptr<TestWindowManager> m_manager;
    std::unique_ptr<MarkerFilter> m_markers;
    // A native window of the test's own for the markers to go to.
    QWidget m_markerTarget;
    int m_markersSent = 0;
    bool m_askAhead = false;
    // What the last step that failed found.
    QByteArray m_problem;
    bool m_toldInAdvance = false;
    bool m_framesLate = false;
};

void ShowingTest::initTestCase()
{
    xcb_connection_t *c = x11::connection();
    QVERIFY2(c, "run me on X11 (autotests/with-xvfb.sh)");
    const char name[] = "VELARIN_TEST_MARKER";
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, sizeof name - 1, name), nullptr);
    QVERIFY(reply);
    m_markers = std::make_unique<MarkerFilter>(reply->atom);
    std::free(reply);
    QCoreApplication::instance()->installNativeEventFilter(m_markers.get());
}

bool ShowingTest::handledByQt()
{
    xcb_connection_t *c = x11::connection();
    xcb_client_message_event_t marker{};
    marker.response_type = XCB_CLIENT_MESSAGE;
    marker.format = 32;
    marker.window = xcb_window_t(m_markerTarget.winId());
    marker.type = m_markers->marker();
    xcb_send_event(c, false, marker.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&marker));
    xcb_flush(c);
    const int sent = ++m_markersSent;
    return QTest::qWaitFor([&] { return m_markers->seen >= sent; });
}

bool ShowingTest::settle(const QWidget *window)
{
    // Each round lets the program answer what the window manager did and
    // the window manager handle what the program asked; done once a round
    // changes nothing.
    const quint32 id = window ? quint32(window->winId()) : 0;
    std::optional<ManagedWindow> before = m_manager->window(id);
    for (int round = 0; round < kSettleRounds; ++round) {
        QCoreApplication::processEvents();
        if (!m_manager->sync())
            return false;
        // Everything the window manager's answers caused is in, and handled.
        if (!handledByQt())
            return false;
        QCoreApplication::processEvents();
        const std::optional<ManagedWindow> now = m_manager->window(id);
        const bool same = now.has_value() == before.has_value()
            && (!now || (now->outer == before->outer && now->mapped == before->mapped));
        if (same && round > 0)
            return true;
        before = now;
    }
    return false;
}

bool ShowingTest::startManager(const WindowManagerBehaviour &behaviour)
{
    m_manager = std::make_unique<TestWindowManager>(behaviour);
    m_toldInAdvance = false;
    m_framesLate = false;
    m_askAhead = false;
    return m_manager->isRunning() && settle();
}

bool ShowingTest::isAt(QWidget &window, QPoint expected) const
{
    const std::optional<ManagedWindow> managed = m_manager->window(quint32(window.winId()));
    return managed && managed->mapped && managed->outer.topLeft() == expected;
}

bool ShowingTest::showAt(SmallWindow &window, QPoint expected)
{
    // The first window asked ahead, as the program asks for its windows
    // once the main window is up, and answered before its showing reads
    // the answer; those after it are placed by the frame it got.
    if (std::exchange(m_askAhead, false)) {
        window.prepareShowing();
        if (!QTest::qWaitFor([&] { return m_manager->answered(quint32(window.winId())); })) {
            m_problem = "the frame request went unanswered";
            return false;
        }
    }
    if (!window.isVisible())
        window.show();
    const auto id = quint32(window.winId());
    const auto fail = [&](const char *what) {
        m_problem = QByteArray(what) + ": " + describe(m_manager->window(id));
        return false;
    };
    // Mapped without its frame, then framed once the program has seen it
    // so.
    if (m_framesLate && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
        if (!QTest::qWaitFor([&] { return m_manager->window(id) && m_manager->window(id)->mapped; })
            || !settle(&window))
            return fail("not mapped");
        m_manager->drawFrame(id);
        if (!QTest::qWaitFor([&] { return m_manager->window(id)->outer != m_manager->window(id)->client; }))
            return fail("not framed");
    }
    if (!QTest::qWaitFor([&] { return isAt(window, expected); }))
        return fail("not in place");
    if (!settle(&window) || !isAt(window, expected))
        return fail("moved away");
    const ManagedWindow managed = *m_manager->window(id);
    // Told in advance, the window manager maps it in place at once.
    if (m_toldInAdvance && managed.outerWhenMapped != expected)
        return fail("mapped elsewhere first");
    // As the window manager read them when it mapped the window: ours,
    // and the modal state Qt writes.
    for (const QString &state :
         {u"_NET_WM_STATE_SKIP_TASKBAR"_s, u"_NET_WM_STATE_SKIP_PAGER"_s, u"_NET_WM_STATE_MODAL"_s}) {
        if (!managed.statesWhenMapped.contains(state))
            return fail("without a state");
    }
    return true;
}

bool ShowingTest::hide(QWidget &window)
{
    const auto id = quint32(window.winId());
    window.hide();
    m_problem = "the window manager kept it: " + describe(m_manager->window(id));
    return QTest::qWaitFor([&] { return !m_manager->window(id); });
}

void ShowingTest::placedByOuterFrame_data()
{
    QTest::addColumn<WindowManagerBehaviour>("behaviour");
    QTest::addColumn<bool>("toldInAdvance");

    // reparents, advance, announces, framesLate, frameWhereAsked
    QTest::newRow("no frames") << WindowManagerBehaviour{false, Advance::NotOffered, false, false, false} << true;
    QTest::newRow("framed, told and announced (openbox, icewm, xfwm4)")
        << WindowManagerBehaviour{true, Advance::Told, true, false, false} << true;
    QTest::newRow("framed, request ignored (fluxbox)")
        << WindowManagerBehaviour{true, Advance::Ignored, true, false, false} << false;
    QTest::newRow("framed and announced, no request")
        << WindowManagerBehaviour{true, Advance::NotOffered, true, false, false} << false;
    QTest::newRow("framed, never told") << WindowManagerBehaviour{true, Advance::NotOffered, false, false, false}
                                        << false;
    QTest::newRow("told 0,0,0,0, framed after mapping (metacity, mutter)")
        << WindowManagerBehaviour{true, Advance::ToldZeros, true, true, false} << false;
    QTest::newRow("frame where the client asked, never told (i3)")
        << WindowManagerBehaviour{true, Advance::NotOffered, false, false, true} << false;
}

void ShowingTest::placedByOuterFrame()
{
    QFETCH(WindowManagerBehaviour, behaviour);
    QFETCH(bool, toldInAdvance);
    QVERIFY(startManager(behaviour));
    m_toldInAdvance = toldInAdvance;
    m_askAhead = behaviour.advance == Advance::Told;
    m_framesLate = behaviour.framesLate;
    const QMargins frame = behaviour.reparents ? TestWindowManager::kFrame : QMargins();
    const QSize outer = kClientSize.grownBy(frame);

    SmallWindow everyShowing(kTitleBar, Placement::centredEveryShowing());
    SmallWindow firstShowing(kTitleBar, Placement::centredFirstShowing());
    SmallWindow fixedPlace(kTitleBar, Placement::frameAt(kFixedPlace));
    SmallWindow frameless(kFrameless, Placement::centredEveryShowing());

    for (int showing = 0; showing < 2; ++showing) {
        QVERIFY2(showAt(everyShowing, centred(outer)), m_problem);
        QVERIFY2(hide(everyShowing), m_problem);
    }

    // Kept where the user left it, however often it opens again.
    QVERIFY2(showAt(firstShowing, centred(outer)), m_problem);
    m_manager->move(quint32(firstShowing.winId()), kDraggedTo);
    QVERIFY(QTest::qWaitFor([&] { return isAt(firstShowing, kDraggedTo); }));
    QVERIFY(settle(&firstShowing));
    QVERIFY2(hide(firstShowing), m_problem);
    for (int showing = 0; showing < 2; ++showing) {
        QVERIFY2(showAt(firstShowing, kDraggedTo), m_problem);
        QVERIFY2(hide(firstShowing), m_problem);
    }

    for (int showing = 0; showing < 2; ++showing) {
        QVERIFY2(showAt(fixedPlace, kFixedPlace), m_problem);
        QVERIFY2(hide(fixedPlace), m_problem);
    }

    // No frame to go by, wherever the window manager would put one.
    for (int showing = 0; showing < 2; ++showing) {
        QVERIFY2(showAt(frameless, centred(kClientSize)), m_problem);
        QVERIFY2(hide(frameless), m_problem);
    }
}

void ShowingTest::destroyedFromOutside_data()
{
    QTest::addColumn<WindowManagerBehaviour>("behaviour");
    QTest::addColumn<bool>("refusesClose");

    const WindowManagerBehaviour framed{true, Advance::Told, true, false, false};
    const WindowManagerBehaviour i3{true, Advance::NotOffered, false, false, true};
    QTest::newRow("framed, told and announced") << framed << false;
    QTest::newRow("frame where the client asked, never told (i3)") << i3 << false;
    QTest::newRow("a window that refuses its close box") << framed << true;
}

// As if closed by its close box: the modal showing ends, rejected; the
// next showing makes a new native window, in the same place. A window
// that would refuse its close box goes all the same.
void ShowingTest::destroyedFromOutside()
{
    QFETCH(WindowManagerBehaviour, behaviour);
    QFETCH(bool, refusesClose);
    QVERIFY(startManager(behaviour));
    const QPoint place = centred(kClientSize.grownBy(TestWindowManager::kFrame));

    SmallWindow window(kTitleBar, Placement::centredFirstShowing());
    if (refusesClose)
        window.refuseClose();
    QSignalSpy finished(&window, &QDialog::finished);
    window.open();
    QVERIFY2(showAt(window, place), m_problem);
    const auto first = quint32(window.winId());

    m_manager->destroy(first);
    QVERIFY(QTest::qWaitFor([&] { return !window.isVisible(); }));
    if (!refusesClose) {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    }
    // The window manager forgets the window once it has had its own news
    // of the destruction, which may come after the program's.
    QVERIFY(m_manager->sync());
    QVERIFY(!m_manager->window(first));

    QVERIFY2(showAt(window, place), m_problem);
    QVERIFY(quint32(window.winId()) != first);
}

// Destroyed while the program is still putting it right under the frame
// drawn after mapping, before the window manager has moved it: it comes
// back where it was going, not where it stood for that moment.
void ShowingTest::destroyedWhilePlacedAgain()
{
    const WindowManagerBehaviour framedLate{true, Advance::ToldZeros, true, true, false};
    QVERIFY(startManager(framedLate));

    SmallWindow window(kTitleBar, Placement::centredFirstShowing());
    window.open();
    const auto first = quint32(window.winId());
    QVERIFY(QTest::qWaitFor([&] { return m_manager->window(first) && m_manager->window(first)->mapped; }));
    QVERIFY(settle(&window));
    m_manager->holdMoves(true);
    m_manager->drawFrame(first);
    QVERIFY(QTest::qWaitFor([&] { return m_manager->heldMoves() > 0; }));
    m_manager->destroy(first);
    QVERIFY(QTest::qWaitFor([&] { return !window.isVisible(); }));
    m_manager->holdMoves(false);

    m_framesLate = true;
    QVERIFY2(showAt(window, centred(kClientSize.grownBy(TestWindowManager::kFrame))), m_problem);
}

QTEST_MAIN(ShowingTest)
#include "showing_x11_test.moc"
