#pragma once

// Opening web and mail addresses with the user's default browser or mail
// program. The call returns at once and reports nothing: whether a browser
// comes up is the desktop's business.

#include <QString>

#include <functional>

class QUrl;

namespace velarin {

void OpenLink(const QString &address);

// What OpenLink hands the address to; by default QDesktopServices::openUrl.
using LinkOpener = std::function<void(const QUrl &)>;

// Replaces the opener and returns the one it replaces. An empty opener
// brings back the default.
LinkOpener SetLinkOpener(LinkOpener opener);

// Puts an opener in place for the guard's lifetime (tests use it, so no
// browser or mail program is ever started).
class ScopedLinkOpener
{
public:
    explicit ScopedLinkOpener(LinkOpener opener);
    ~ScopedLinkOpener();
    ScopedLinkOpener(const ScopedLinkOpener &) = delete;
    ScopedLinkOpener &operator=(const ScopedLinkOpener &) = delete;

private:
    LinkOpener m_previous;
};

}  // namespace velarin
