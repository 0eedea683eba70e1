#pragma once

// Without a display to show its windows on, Qt ends the program with an
// abort and a core dump, after several lines about platform plugins. While
// a DisplayGuard lives (around the application object's construction),
// that failure instead prints one line that says what is missing and what
// to do, and ends the program with status 1.

#include <QByteArray>
#include <QString>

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

// The line for a display that could not be opened; `x11Display` is the
// DISPLAY the program was given, empty when unset.
QString missingDisplayLine(const QString &program, const QByteArray &x11Display);

}  // namespace velarin
