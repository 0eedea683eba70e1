#pragma once

// A journey as a screen reader's user takes it, one step at a time: keys
// pressed where the user would, then what Orca must say. What Orca said
// in each step goes to the test's output under the step's name, so a run
// shows what a user hears.

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

#include "autotests/windows/e2e/screen_reader.h"
#include "autotests/windows/e2e/user.h"

namespace velarin::testing {

// Whether an utterance is what the user must hear.
using Heard = std::function<bool(const QString &)>;

// An utterance that holds all the words, in that order.
Heard saying(const QStringList &words);
// One that begins with `start`, and holds the other words after it.
Heard beginning(const QString &start, const QStringList &then = {});
// One that is just these words, give or take a final full stop (as
// "checked", which "not checked" must not pass for).
Heard just(const QString &words);

// A step of one key: its name, the key, and what Orca must say then.
struct KeyStep
{
    QString name;
    QString key;
    Heard heard;
    QString expected;
};

class HeardSteps
{
public:
    HeardSteps(ScreenReader &reader, User &user) : m_reader(reader), m_user(user) { }
    ~HeardSteps();
    HeardSteps(const HeardSteps &) = delete;
    HeardSteps &operator=(const HeardSteps &) = delete;

    // Starts a step: what Orca says from here on belongs to it.
    void step(const QString &name);

    // Presses keys in the window, once it has the keyboard focus.
    bool press(const XWindow &window, const QStringList &keys);
    // Waits until Orca says, in this step, something `heard` takes.
    bool hear(const Heard &heard, const QString &expected);
    // Waits until Orca takes the focus, in this step, to the named object
    // (it says nothing of an empty text field).
    bool focusOn(const QString &name);
    // Takes the steps in the window one after the other, up to the first
    // that Orca does not answer as it must.
    bool walk(const XWindow &window, std::initializer_list<KeyStep> steps);

    const QString &problem() const { return m_problem; }

private:
    void report() const;
    bool fail(const QString &problem);

    ScreenReader &m_reader;
    User &m_user;
    QString m_name;
    ScreenReader::Mark m_mark = 0;
    QString m_problem;
};

}  // namespace velarin::testing
