#pragma once

// Without a display to show its windows on, Qt ends the program with an
// abort and a core dump, after several lines about platform plugins. While
// a DisplayGuard lives (around the application object's construction),
// that failure instead prints one line that says what is missing for the
// platform asked for and what to do, and ends the program with status 1.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "app/shell/platform_choice.h"

namespace velarin {

class DisplayGuard
{
public:
    // `program` names the program in the line.
    explicit DisplayGuard(const QString &program);
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;
};

// The line for a session whose display could not be opened: for each
// platform that QT_QPA_PLATFORM lists (X11 when none), what is missing
// there. `absentPlugins` are the platforms Qt found no plugin for.
QString missingDisplayLine(const QString &program, const DesktopSession &session,
                           const QStringList &absentPlugins = {});

}  // namespace velarin
