#include "app/shell/display_guard.h"

#include <cstdio>
#include <unistd.h>

namespace velarin {

namespace {

QtMessageHandler g_previous = nullptr;
QString g_program;

void guardHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QByteArray line = missingDisplayLine(g_program, qgetenv("DISPLAY")).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        // The application object is half built: leave without unwinding it.
        _exit(1);
    }
    // The platform plugins' own complaints before the failure say the same
    // at length.
    if (context.category && QByteArrayView(context.category).startsWith("qt.qpa."))
        return;
    if (g_previous)
        g_previous(type, context, message);
}

}  // namespace

DisplayGuard::DisplayGuard(const QString &program)
{
    g_program = program;
    g_previous = qInstallMessageHandler(guardHandler);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(g_previous);
}

QString missingDisplayLine(const QString &program, const QByteArray &x11Display)
{
    const QString missing = x11Display.isEmpty()
        ? QStringLiteral("there is no display to show its windows on (DISPLAY is not set)")
        : QStringLiteral("cannot connect to the X server at DISPLAY=%1").arg(QString::fromLocal8Bit(x11Display));
    return QStringLiteral("%1: %2; start it from a desktop session, or under a virtual X server with xvfb-run")
        .arg(program, missing);
}

}  // namespace velarin
