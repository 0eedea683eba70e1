// Which display platform the program asks Qt for, by session.

#include "app/shell/platform_choice.h"

#include <QTest>

using velarin::choosePlatform;
using velarin::DesktopSession;

namespace {

// Checks the choice of display platform in two steps. The table feeds choosePlatform sessions as
// plain values and compares its answer: X11 first, or an empty answer that leaves the matter to
// Qt. Two further tests run preferX11OnWayland against the real environment of this process and
// look at what becomes of QT_QPA_PLATFORM. Those tests share that environment, so each sets or
// clears the variables it depends on before the call.
const QByteArray kX11First = QByteArrayLiteral("xcb;wayland");
const QByteArray kQtDecides;

}  // namespace

class PlatformChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesByTheSession_data();
    void choosesByTheSession();
    void setsTheVariableForTheApplication();
    void leavesAnX11SessionAlone();
};

void PlatformChoiceTest::choosesByTheSession_data()
{
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Wayland with XWayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0") << kX11First;
    // Either sign of Wayland is enough: the display here, the session type in the next row.
    QTest::newRow("Wayland display only")
        << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray(":1") << kX11First;
    QTest::newRow("Wayland session type only")
        << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray(":0") << kX11First;
    // A variable that is set but empty reads as an empty, non-null QByteArray; it must not pass
    // for a user's choice.
    QTest::newRow("empty platform counts as unset")
        << QByteArray("") << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << kX11First;
    // Without DISPLAY there is no X server to prefer, so the Wayland signs no longer matter.
    QTest::newRow("Wayland without XWayland")
        << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray() << kQtDecides;
    // A platform already named wins, whatever the session offers; the next row shows the same for
    // one that is not Wayland.
    QTest::newRow("user chose Wayland") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland")
                                        << QByteArray(":0") << kQtDecides;
    QTest::newRow("user chose offscreen")
        << QByteArray("offscreen") << QByteArray("wayland-0") << QByteArray() << QByteArray(":0") << kQtDecides;
    QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11") << QByteArray(":0") << kQtDecides;
    QTest::newRow("console session with a display")
        << QByteArray() << QByteArray() << QByteArray("tty") << QByteArray(":0") << kQtDecides;
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << kQtDecides;
}

void PlatformChoiceTest::choosesByTheSession()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, x11Display);
    QFETCH(QByteArray, expected);

    QCOMPARE(choosePlatform(DesktopSession{qpaPlatform, waylandDisplay, sessionType, x11Display}), expected);
}

// The environment is what the application object reads when main() creates
// it after the choice.
void PlatformChoiceTest::setsTheVariableForTheApplication()
{
    // The result is read, the old value put back and the comparison made last: QCOMPARE returns
    // from the function on failure and would skip the restoring.
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("DISPLAY", ":0");

    velarin::preferX11OnWayland();
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");

    qputenv("QT_QPA_PLATFORM", saved);
    QCOMPARE(chosen, kX11First);
}

void PlatformChoiceTest::leavesAnX11SessionAlone()
{
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_QPA_PLATFORM");
    // The test before this one may have left wayland-0 here, which would make the session count as
    // Wayland.
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "x11");
    qputenv("DISPLAY", ":0");

    velarin::preferX11OnWayland();
    // Asks whether the variable exists, not what it holds, so writing an empty choice into it
    // would fail too.
    const bool stillUnset = !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");

    qputenv("QT_QPA_PLATFORM", saved);
    QVERIFY(stillUnset);
}

// Makes a QCoreApplication, which loads no platform plugin, so the test runs without a display and
// may change QT_QPA_PLATFORM freely.
QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
