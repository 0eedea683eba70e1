#include "app/shell/placement.h"

#include <QScreen>
#include <QWidget>

namespace velarin {

void CentreOnScreen(QWidget *window)
{
    const QRect screen = window->screen()->availableGeometry();
    // Before the first showing a frame's size is not known yet; the client
    // size stands in for it then.
    const QSize outer = window->frameGeometry().size();
    window->move(screen.left() + (screen.width() - outer.width()) / 2,
                 screen.top() + (screen.height() - outer.height()) / 2);
}

}  // namespace velarin
