#include "app/shell/platform_choice.h"

#include <QtGlobal>

// The main, test and results windows are cut to rounded shapes with
// QWidget::setMask. On X11 the mask becomes an X shape that clips both what
// is shown and where clicks land. Under a Wayland compositor a mask clips
// input only: the window is still drawn as a full rectangle, so the cut
// corners would show square. When nobody has chosen a platform and the
// Wayland session offers XWayland (DISPLAY is set), the program therefore
// runs as an X11 client. Wayland stays in the list as the fallback, so the
// program still starts, square-cornered, if the X server cannot be reached.

namespace velarin {

namespace {

const QByteArray kPreferX11 = QByteArrayLiteral("xcb;wayland");
const QByteArray kWaylandSessionType = QByteArrayLiteral("wayland");

}  // namespace

DesktopSession currentDesktopSession()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY")};
}

QByteArray choosePlatform(const DesktopSession &session)
{
    // Qt treats an empty QT_QPA_PLATFORM as unset; any other value is the
    // user's own choice and is kept.
    if (!session.qpaPlatform.isEmpty())
        return {};
    const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == kWaylandSessionType;
    if (!wayland || session.x11Display.isEmpty())
        return {};
    return kPreferX11;
}

void preferX11OnWayland()
{
    const QByteArray platform = choosePlatform(currentDesktopSession());
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

}  // namespace velarin
