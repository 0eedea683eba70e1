#pragma once

// A real screen reader listening on the test's X server, as a blind
// user's desktop has one: a session bus of its own (on which the
// accessibility bus and its registry start when first asked for),
// speech-dispatcher whose only voice writes what it would say to a file
// (no sound card needed), and Orca, whose debug log records every
// utterance it hands to speech. Everything lives in a scratch folder of
// its own and ends with the object.
//
// Layout of the scratch folder:
//   home/, runtime/     HOME and XDG_RUNTIME_DIR of the bus, the voice and Orca
//   orca/               Orca's settings folder, written afresh for each run
//   orca.log            Orca's debug log: a "SPEECH OUTPUT: '...'" line per utterance
//   speech/             speech-dispatcher's settings, its voice and its logs
//   spoken.txt          what reached the voice, one utterance a line
//   tools/              stand-ins first on Orca's PATH

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace velarin::testing {

class ScreenReader
{
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    // Starts the bus, the voice and Orca on the display in DISPLAY, and
    // waits until Orca has said "Screen reader on." and listens for
    // events. False (with problem() saying why) when any of them fails.
    bool start();

    // What a program needs in its environment to be heard: the session
    // bus the accessibility bus is found on, and Qt's bridge switched on.
    QProcessEnvironment programEnvironment() const;

    // A place in what Orca has said so far: what it says after it
    // counts from there.
    using Mark = qint64;
    Mark mark() const;
    // Orca's utterances since the mark, in order.
    QStringList utterancesSince(Mark since) const;
    // The accessibility events Orca took since the mark, and the errors it
    // met, in order: what a failure shows of why Orca said nothing.
    QStringList eventsSince(Mark since) const;
    // Waits until Orca says something after the mark for which `heard`
    // holds, and answers it; nullopt when it never does.
    std::optional<QString> waitToSay(Mark since, const std::function<bool(const QString &)> &heard) const;

    // Waits until Orca takes the focus to an object of that name after the
    // mark, whether it says anything about it or not (it says nothing of
    // an empty text field).
    bool waitForFocusOn(Mark since, const QString &name) const;

    // What reached the voice so far.
    QString spoken() const;

    const QString &problem() const { return m_problem; }

private:
    bool prepare();
    bool startBus();
    bool startVoice();
    bool startOrca();
    QProcessEnvironment readerEnvironment() const;
    QString path(const QString &relative) const;
    bool fail(const QString &problem);

    QTemporaryDir m_scratch;
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_voice;
    std::unique_ptr<QProcess> m_orca;
    QString m_busAddress;
    QString m_problem;
};

}  // namespace velarin::testing
