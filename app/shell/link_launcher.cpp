#include "app/shell/link_launcher.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace velarin {

namespace {

void OpenWithDesktop(const QUrl &url)
{
    QDesktopServices::openUrl(url);  // never blocks; the outcome is the desktop's
}

LinkOpener &CurrentOpener()
{
    static LinkOpener opener = OpenWithDesktop;
    return opener;
}

}  // namespace

void OpenLink(const QString &address)
{
    CurrentOpener()(QUrl(address));
}

LinkOpener SetLinkOpener(LinkOpener opener)
{
    if (!opener)
        opener = OpenWithDesktop;
    return std::exchange(CurrentOpener(), std::move(opener));
}

ScopedLinkOpener::ScopedLinkOpener(LinkOpener opener) : m_previous(SetLinkOpener(std::move(opener))) { }

ScopedLinkOpener::~ScopedLinkOpener()
{
    SetLinkOpener(std::move(m_previous));
}

}  // namespace velarin
