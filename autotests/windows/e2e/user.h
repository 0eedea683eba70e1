#pragma once

// What a user does with the program, one step at a time: each step
// clicks or presses keys the way a person would and waits for what the
// person would then see (a window coming up or going away). A step that
// does not get there answers false or nullopt, and problem() says what
// was missing.

#include <QPoint>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "autotests/windows/e2e/desktop.h"
#include "autotests/windows/e2e/program_run.h"

namespace velarin::testing {

class User
{
public:
    explicit User(ProgramRun &run) : m_run(run) { }

    // The run this user works with.
    ProgramRun &run() { return m_run; }

    // Waits for a window of the program with that name (besides the main
    // window, for the title the main window shares with the boxes).
    std::optional<XWindow> waitFor(const QString &name);
    // Clicks a point of a window and waits for a window with that name.
    std::optional<XWindow> clickFor(const XWindow &window, QPoint point, const QString &name);
    // Presses keys in a window, once it has the keyboard focus (the window
    // in front has it).
    bool press(const XWindow &window, const QStringList &keys);
    // Presses keys in a window and waits for a window with that name.
    std::optional<XWindow> pressFor(const XWindow &window, const QStringList &keys, const QString &name);
    // Waits until the window is gone from the screen.
    bool waitUntilGone(const XWindow &window);
    // Waits until the window stands as `placed` wants. A window manager
    // may frame a window after mapping it, and the program then puts it
    // right: how soon depends on how busy the machine is.
    bool waitUntilPlaced(const XWindow &window, const Placed &placed);

    // Main window → test window (the start button).
    std::optional<XWindow> openTestWindow();
    // Ticks (or unticks) a row in view by clicking in its check column.
    bool flipRow(const XWindow &testWindow, int row);
    // Test window → results window (the results button).
    std::optional<XWindow> openResults(const XWindow &testWindow);

    // The text of a text field: click into it, select all, copy.
    std::optional<QString> fieldText(const XWindow &window, QPoint field);
    // Replaces the text of a text field by typing.
    bool typeInto(const XWindow &window, QPoint field, const QString &text);

    // A message box of the program (information message or error box),
    // captioned with the application title.
    std::optional<XWindow> waitForMessage();
    // The error box's text, selected with the mouse and copied.
    std::optional<QString> errorBoxText(const XWindow &box);
    // Dismisses the box in front with Enter and waits until it is gone.
    bool dismiss(const XWindow &box);

    const QString &problem() const { return m_problem; }

private:
    bool fail(const QString &problem);
    // The program's windows on the screen, and which has the keyboard.
    QString whatIsShown() const;

    ProgramRun &m_run;
    QString m_problem;
};

// The seven lines of one saved block, UTF-8, as the record file holds
// them: the labels with their blanks and the values as typed.
std::vector<std::string> recordBlock(const std::string &name, const std::string &age, const std::string &sex,
                                     const std::string &job, const std::string &correct, const std::string &scoreText);

// What a record file holding these lines consists of: each line in
// Windows-1251, ended by CR LF. Empty when a line cannot be encoded.
QByteArray recordFileBytes(const std::vector<std::string> &lines);

// The bytes of a file (empty when it cannot be read).
QByteArray fileBytes(const QString &path);

}  // namespace velarin::testing
