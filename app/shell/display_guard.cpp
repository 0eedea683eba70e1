#include "app/shell/display_guard.h"

#include <QRegularExpression>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace velarin {

namespace {

// Qt's platform when none is asked for.
const QString kDefaultPlatform = QStringLiteral("xcb");
// How Qt reports a platform it has no plugin for, before it gives up.
const QRegularExpression kPluginNotFound(QStringLiteral("^Could not find the Qt platform plugin \"([^\"]*)\""));

// A message held back until it is known whether the display opens; its
// context copied, as a plugin that failed may be unloaded by then.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// A held text as the context had it: a missing one stays missing.
const char *orNull(const QByteArray &text)
{
    return text.isNull() ? nullptr : text.constData();
}

QtMessageHandler g_previous = nullptr;
QString g_program;
QStringList g_absentPlugins;
QList<HeldMessage> g_held;

void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QByteArray line = missingDisplayLine(g_program, currentDesktopSession(), g_absentPlugins).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        // The application object is half built: leave without unwinding it.
        _exit(1);
    }
    // The platform plugins' own complaints before the failure say the same
    // at length.
    if (context.category && QByteArrayView(context.category).startsWith("qt.qpa.")) {
        if (const QRegularExpressionMatch found = kPluginNotFound.match(message); found.hasMatch())
            g_absentPlugins.append(found.captured(1));
        return;
    }
    // Others (a plugin's own "Failed to create wl_display") wait: after a
    // failure they would only add to the one line.
    g_held.append({type, context.file, context.line, context.function, context.category, message});
}

QString notSet(const char *variable)
{
    return QStringLiteral("there is no display to show its windows on (%1 is not set)")
        .arg(QLatin1StringView(variable));
}

// What is missing for one platform.
QStringList missingFor(const QString &platform, const DesktopSession &session, bool pluginAbsent)
{
    const bool wayland = platform.startsWith(QLatin1StringView("wayland"));
    const bool x11 = platform == kDefaultPlatform;
    const QByteArray display = wayland ? session.waylandDisplay : session.x11Display;
    QStringList missing;
    if (pluginAbsent)
        missing << QStringLiteral("the Qt platform plugin \"%1\" is not installed").arg(platform);
    if ((wayland || x11) && display.isEmpty())
        missing << notSet(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    else if (pluginAbsent)
        return missing;  // nobody has tried the display
    else if (wayland)
        missing << QStringLiteral("cannot connect to the Wayland compositor at WAYLAND_DISPLAY=%1")
                       .arg(QString::fromLocal8Bit(display));
    else if (x11)
        missing << QStringLiteral("cannot connect to the X server at DISPLAY=%1").arg(QString::fromLocal8Bit(display));
    else
        missing << QStringLiteral("the Qt platform \"%1\" could not start").arg(platform);
    return missing;
}

}  // namespace

DisplayGuard::DisplayGuard(const QString &program)
{
    g_program = program;
    g_absentPlugins.clear();
    g_previous = qInstallMessageHandler(guardHandler);
}

DisplayGuard::~DisplayGuard()
{
    // The display opened: what was held back goes out as it would have.
    qInstallMessageHandler(g_previous);
    for (const HeldMessage &held : std::exchange(g_held, {})) {
        const QMessageLogContext context(orNull(held.file), held.line, orNull(held.function), orNull(held.category));
        qt_message_output(held.type, context, held.text);
    }
}

QString missingDisplayLine(const QString &program, const DesktopSession &session, const QStringList &absentPlugins)
{
    // Qt tries the platforms in the order given, each name with its
    // options after a colon.
    QStringList platforms;
    for (const QString &entry : QString::fromLocal8Bit(session.qpaPlatform).split(u';', Qt::SkipEmptyParts)) {
        const QString name = entry.section(u':', 0, 0).trimmed().toLower();
        if (!name.isEmpty() && !platforms.contains(name))
            platforms << name;
    }
    if (platforms.isEmpty())
        platforms << kDefaultPlatform;
    QStringList missing;
    for (const QString &platform : platforms)
        missing << missingFor(platform, session, absentPlugins.contains(platform));
    missing.removeDuplicates();
    return QStringLiteral("%1: %2; start it from a desktop session, or under a virtual X server with xvfb-run")
        .arg(program, missing.join(QLatin1StringView("; ")));
}

}  // namespace velarin
