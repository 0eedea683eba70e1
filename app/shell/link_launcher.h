#pragma once

// Opening web and mail addresses with the user's default browser or mail
// program. The call returns at once and reports nothing: whether a browser
// comes up is the desktop's business. (Tests register their own handler
// for the schemes with QDesktopServices::setUrlHandler, so nothing starts.)

#include <QString>

namespace velarin {

void OpenLink(const QString &address);

}  // namespace velarin
