/*
 * Matches Orca's utterances against what each step of a journey expects. A step takes a mark in
 * the reader before its keys go out, and the waits, failure texts and printed reports all count
 * from that mark, so step() comes before press(), hear() and focusOn(). Whatever fails leaves its
 * account in m_problem and yields false.
 */
#include "autotests/windows/e2e/heard_steps.h"

namespace velarin::testing {

using namespace Qt::StringLiterals;

Heard saying(const QStringList &words)
{
    return [words](const QString &utterance) {
        qsizetype from = 0;
        for (const QString &word : words) {
            from = utterance.indexOf(word, from);
            if (from < 0)
                return false;
            // The search resumes past the match, so a word listed twice must be heard twice; an
            // empty list takes any utterance.
            from += word.size();
        }
        return true;
    };
}

Heard beginning(const QString &start, const QStringList &then)
{
    return [start, then](const QString &utterance) {
        // Matching the rest only after `start` keeps its own text from counting towards `then`.
        return utterance.startsWith(start) && saying(then)(utterance.mid(start.size()));
    };
}

Heard just(const QString &words)
{
    // Orca ends most utterances with a full stop, and key echo with a blank.
    return [words](const QString &utterance) {
        QString text = utterance.trimmed();
        // One full stop goes, no more: "checked. " passes for "checked", "checked.." does not.
        if (text.endsWith(u'.'))
            text.chop(1);
        return text == words;
    };
}

HeardSteps::~HeardSteps()
{
    // No further step() will print the last step.
    report();
}

void HeardSteps::step(const QString &name)
{
    // Must run before the name and mark change, since it reads both.
    report();
    m_name = name;
    m_mark = m_reader.mark();
}

bool HeardSteps::press(const XWindow &window, const QStringList &keys)
{
    return m_user.press(window, keys) || fail(m_name + u": "_s + m_user.problem());
}

bool HeardSteps::hear(const Heard &heard, const QString &expected)
{
    return m_reader.waitToSay(m_mark, heard).has_value() || fail(m_name + u": Orca did not say "_s + expected);
}

bool HeardSteps::focusOn(const QString &name)
{
    return m_reader.waitForFocusOn(m_mark, name) || fail(m_name + u": Orca's focus never reached "_s + name);
}

bool HeardSteps::walk(const XWindow &window, std::initializer_list<KeyStep> steps)
{
    for (const KeyStep &keyStep : steps) {
        step(keyStep.name);
        if (!press(window, {keyStep.key}) || !hear(keyStep.heard, keyStep.expected))
            return false;
    }
    return true;
}

bool HeardSteps::fail(const QString &problem)
{
    // Replaces the account of an earlier failure.
    m_problem = problem + u"; it said: "_s + m_reader.utterancesSince(m_mark).join(u" | "_s);
    m_problem += u"; it took: "_s + m_reader.eventsSince(m_mark).join(u" | "_s);
    ProgramRun &run = m_user.run();
    if (!run.isRunning())
        m_problem += u"; the program had ended: "_s + run.errorOutput();
    return false;
}

void HeardSteps::report() const
{
    if (!m_name.isEmpty())
        qInfo("%s: %s", qPrintable(m_name), qPrintable(m_reader.utterancesSince(m_mark).join(u" | "_s)));
}

}  // namespace velarin::testing
