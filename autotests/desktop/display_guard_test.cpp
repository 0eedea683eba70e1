// What the line printed for a display that cannot be opened says, by the
// platform asked for and what the session and Qt's plugins offer.

#include "app/shell/display_guard.h"

#include <QTest>

using namespace Qt::StringLiterals;
using velarin::DesktopSession;
using velarin::missingDisplayLine;

// Checks the one-line explanation for a display that cannot be opened, without opening one: each
// table row describes a session and the absent plugins as plain values, and the test compares the
// whole line built from them. QTest pairs the two slots by name, running the one ending in _data
// first and then the other once per row. The rows vary just the middle part of the line; the
// program name before it and the advice after it are the same throughout.
class DisplayGuardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesWhatIsMissing_data();
    void namesWhatIsMissing();
};

void DisplayGuardTest::namesWhatIsMissing_data()
{
    // QFETCH looks these columns up by name and type, so both must match the fetches in the test
    // below.
    QTest::addColumn<QByteArray>("qpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("x11Display");
    QTest::addColumn<QStringList>("absentPlugins");
    QTest::addColumn<QString>("missing");

    const QString noDisplay = u"there is no display to show its windows on (DISPLAY is not set)"_s;
    const QString noWaylandDisplay = u"there is no display to show its windows on (WAYLAND_DISPLAY is not set)"_s;
    const QString noWaylandPlugin = u"the Qt platform plugin \"wayland\" is not installed"_s;
    QTest::newRow("X11 by default, no DISPLAY")
        << QByteArray() << QByteArray() << QByteArray() << QStringList() << noDisplay;
    // With no platform asked for, a set WAYLAND_DISPLAY plays no part: the line speaks of the X
    // server alone.
    QTest::newRow("X11 by default, no X server")
        << QByteArray() << QByteArray("wayland-0") << QByteArray(":4711") << QStringList()
        << u"cannot connect to the X server at DISPLAY=:4711"_s;
    // The reverse case: DISPLAY is set, but Wayland was asked for, so only its own variable is
    // named.
    QTest::newRow("Wayland, no WAYLAND_DISPLAY")
        << QByteArray("wayland") << QByteArray() << QByteArray(":0") << QStringList() << noWaylandDisplay;
    // Letter case, the "-EGL" ending and the option after the colon must not hide that this is
    // Wayland.
    QTest::newRow("Wayland with options, in capitals")
        << QByteArray("Wayland-EGL:nocursor") << QByteArray() << QByteArray() << QStringList() << noWaylandDisplay;
    QTest::newRow("Wayland, no compositor")
        << QByteArray("wayland") << QByteArray("wayland-9") << QByteArray() << QStringList()
        << u"cannot connect to the Wayland compositor at WAYLAND_DISPLAY=wayland-9"_s;
    // Without the plugin, nobody has tried the compositor.
    QTest::newRow("Wayland without its plugin") << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray()
                                                << QStringList{u"wayland"_s} << noWaylandPlugin;
    // Two causes are joined with "; ", the plugin first. With WAYLAND_DISPLAY set, as in the row
    // above, the plugin is the sole cause named.
    QTest::newRow("Wayland without its plugin or WAYLAND_DISPLAY")
        << QByteArray("wayland") << QByteArray() << QByteArray() << QStringList{u"wayland"_s}
        << noWaylandPlugin + u"; "_s + noWaylandDisplay;
    // The program's own choice on a Wayland desktop, both failing.
    QTest::newRow("X11, then Wayland") << QByteArray("xcb;wayland") << QByteArray("wayland-0") << QByteArray(":0")
                                       << QStringList{u"wayland"_s}
                                       << u"cannot connect to the X server at DISPLAY=:0; "_s + noWaylandPlugin;
    // A platform that is neither X11 nor Wayland gets a general sentence quoting its name.
    QTest::newRow("another platform") << QByteArray("eglfs") << QByteArray() << QByteArray() << QStringList()
                                      << u"the Qt platform \"eglfs\" could not start"_s;
}

void DisplayGuardTest::namesWhatIsMissing()
{
    QFETCH(QByteArray, qpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, x11Display);
    QFETCH(QStringList, absentPlugins);
    QFETCH(QString, missing);
    // The fields go by position; the empty third one is the session type, which no row here
    // varies.
    const DesktopSession session{qpaPlatform, waylandDisplay, QByteArray(), x11Display};
    QCOMPARE(missingDisplayLine(u"Velarin"_s, session, absentPlugins),
             u"Velarin: "_s + missing
                 + u"; start it from a desktop session, or under a virtual X server with xvfb-run"_s);
}

// The .moc file has to be included after it because a class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(DisplayGuardTest)
#include "display_guard_test.moc"
