#pragma once

// The application title: the executable's file name without its folder, cut
// at its first ".", every letter after the first in lower case
// ("VELARIN.EXE" gives "Velarin"). It captions the information and error
// boxes and names the program's taskbar entry.

#include <QString>

namespace velarin {

QString applicationTitle(const QString &executablePath);

// The title of the running program, from its executable's path.
QString currentApplicationTitle();

// Gives the title to the application at start-up (call once the
// QApplication exists). It becomes the application name, which X11 and
// desktop shells show for the program's windows and taskbar entry.
void installApplicationTitle();

}  // namespace velarin
