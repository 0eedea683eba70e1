/*
 * Collects web and mail addresses opened through QDesktopServices in a list while the object
 * lives.
 */
#include "autotests/support/link_catcher.h"

#include <QDesktopServices>
#include <QString>

namespace velarin::testing {

namespace {

// The schemes of the program's addresses.
const QStringList kSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};

}  // namespace

LinkCatcher::LinkCatcher()
{
    // Qt looks the slot up by this string at run time, so it must match the name of catchLink().
    for (const QString &scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "catchLink");
}

LinkCatcher::~LinkCatcher()
{
    for (const QString &scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void LinkCatcher::catchLink(const QUrl &url)
{
    opened << url;
}

}  // namespace velarin::testing
