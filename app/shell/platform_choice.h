#pragma once

#include <QByteArray>

namespace velarin {

// The environment variables that decide which display platform Qt uses.
struct DesktopSession
{
    QByteArray qpaPlatform;  // QT_QPA_PLATFORM
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray sessionType;  // XDG_SESSION_TYPE
    QByteArray x11Display;  // DISPLAY
};

// The session as this process's environment describes it.
DesktopSession currentDesktopSession();

// The platform list to put in QT_QPA_PLATFORM, or an empty array to leave
// Qt's own choice alone.
QByteArray choosePlatform(const DesktopSession &session);

// Applies choosePlatform to this process; call it before the application
// object is created.
void preferX11OnWayland();

}  // namespace velarin
