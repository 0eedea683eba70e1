#include "app/shell/link_launcher.h"

#include <QDesktopServices>
#include <QUrl>

namespace velarin {

void OpenLink(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address));  // never blocks; the outcome is the desktop's
}

}  // namespace velarin
