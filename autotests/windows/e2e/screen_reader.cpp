#include "autotests/windows/e2e/screen_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringTokenizer>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace velarin::testing {

namespace {

using namespace Qt::StringLiterals;

// Bounds of the waits, generous: they only cap how long a broken setup
// can keep the suite waiting. Orca's start (Python, its scripts, the
// registry) takes seconds on a loaded machine.
constexpr int kStartTimeout = 60000;
constexpr int kStepTimeout = 30000;
constexpr int kStopTimeout = 10000;

// speech-dispatcher's settings: one module, the generic one, whose
// command appends the text to a file. It still opens an audio device
// (ALSA, sent to the null device by the private .asoundrc); long texts
// stay in one piece.
constexpr char kVoiceSettings[] = "LogLevel 3\n"
                                  "LogDir \"%1\"\n"
                                  "AudioOutputMethod \"alsa\"\n"
                                  "AddModule \"file\" \"sd_generic\" \"file.conf\"\n"
                                  "DefaultModule file\n";
constexpr char kVoiceModule[] = "GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> %1\"\n"
                                "GenericMaxChunkLength 100000\n"
                                "GenericLanguage \"en\" \"en\" \"utf-8\"\n"
                                "AddVoice \"en\" \"male1\" \"file\"\n";
constexpr char kNoSoundCard[] = "pcm.!default { type null }\n";

// Orca writes its debug log through a buffer and flushes it only now and
// then; a test reading it as it goes needs every line at once.
constexpr char kOrcaCustomizations[] = "from orca import debug\n"
                                       "if debug.debugFile:\n"
                                       "    debug.debugFile.reconfigure(line_buffering=True)\n";

// Orca refuses to start while another Orca of the same user runs, and
// asks pgrep. Each test's Orca has a display and buses of its own, so
// other users' and other tests' Orcas are none of its business.
constexpr char kNoOtherOrca[] = "#!/bin/sh\nexit 1\n";

// One utterance per line of the log: SPEECH OUTPUT: 'text'{...} (key
// echo has a blank before the brace).
const QRegularExpression kUtterance(u"SPEECH OUTPUT: '(.*)' ?\\{[^\\n]*$"_s, QRegularExpression::MultilineOption);

bool writeFile(const QString &path, const QByteArray &content, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

QByteArray fileFrom(const QString &path, qint64 offset = 0)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    return file.readAll();
}

// A process in a session and process group of its own, so that it and
// whatever it starts (the bus starts the accessibility bus and the
// registry; the voice its module) end together. Should the test itself
// die (a crash, a timeout), it goes too, and what it started with it.
std::unique_ptr<QProcess> makeProcess(const QString &program, const QStringList &arguments,
                                      const QProcessEnvironment &environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessEnvironment(environment);
    process->setChildProcessModifier([] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    return process;
}

// Ends the process group the process leads: politely first.
void stop(QProcess *process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    const auto group = static_cast<pid_t>(process->processId());
    ::kill(-group, SIGTERM);
    if (!process->waitForFinished(kStopTimeout)) {
        ::kill(-group, SIGKILL);
        process->waitForFinished();
    }
    // What the leader started may outlive it in its group.
    ::kill(-group, SIGKILL);
}

}  // namespace

ScreenReader::ScreenReader()
{
    prepare();
}

ScreenReader::~ScreenReader()
{
    stop(m_orca.get());
    stop(m_voice.get());
    stop(m_bus.get());
}

QString ScreenReader::path(const QString &relative) const
{
    return QDir(m_scratch.path()).filePath(relative);
}

bool ScreenReader::fail(const QString &problem)
{
    if (m_problem.isEmpty())
        m_problem = problem;
    return false;
}

bool ScreenReader::prepare()
{
    if (!m_scratch.isValid())
        return fail(u"no scratch folder: "_s + m_scratch.errorString());
    QDir scratch(m_scratch.path());
    for (const QString &folder : {u"home"_s, u"runtime"_s, u"orca"_s, u"speech/modules"_s, u"tools"_s}) {
        if (!scratch.mkpath(folder))
            return fail(u"cannot make "_s + path(folder));
    }
    const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QFile::setPermissions(path(u"runtime"_s), ownerOnly);
    const bool written =
        writeFile(path(u"speech/speechd.conf"_s), QString::fromLatin1(kVoiceSettings).arg(path(u"speech"_s)).toUtf8())
        && writeFile(path(u"speech/modules/file.conf"_s),
                     QString::fromLatin1(kVoiceModule).arg(path(u"spoken.txt"_s)).toUtf8())
        && writeFile(path(u"home/.asoundrc"_s), kNoSoundCard)
        && writeFile(path(u"orca/orca-customizations.py"_s), kOrcaCustomizations)
        && writeFile(path(u"tools/pgrep"_s), kNoOtherOrca, ownerOnly);
    return written || fail(u"cannot write the settings into "_s + m_scratch.path());
}

// The desktop a screen reader runs in: a home of its own, English for
// Orca's own words (the program's stay Russian), settings in memory.
QProcessEnvironment ScreenReader::readerEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *hint : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "WAYLAND_DISPLAY", "SPEECHD_ADDRESS", "LANGUAGE"})
        environment.remove(QString::fromLatin1(hint));
    environment.insert(u"HOME"_s, path(u"home"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, path(u"runtime"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, path(u"home/.config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, path(u"home/.local/share"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, path(u"home/.cache"_s));
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    environment.insert(u"GSETTINGS_BACKEND"_s, u"memory"_s);
    if (!m_busAddress.isEmpty())
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_busAddress);
    return environment;
}

bool ScreenReader::start()
{
    if (!m_problem.isEmpty())
        return false;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return fail(u"no DISPLAY to listen on"_s);
    return startBus() && startVoice() && startOrca();
}

// The session bus prints its address once it listens.
bool ScreenReader::startBus()
{
    m_bus = makeProcess(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--nosyslog"_s, u"--print-address=1"_s},
                        readerEnvironment());
    m_bus->start();
    if (!m_bus->waitForStarted(kStartTimeout))
        return fail(u"dbus-daemon did not start: "_s + m_bus->errorString());
    QByteArray printed;
    const bool told = QTest::qWaitFor(
        [&] {
            printed += m_bus->readAllStandardOutput();
            return printed.contains('\n') || m_bus->state() == QProcess::NotRunning;
        },
        kStartTimeout);
    m_busAddress = QString::fromUtf8(printed.left(printed.indexOf('\n'))).trimmed();
    if (!told || m_busAddress.isEmpty())
        return fail(u"the session bus told no address: "_s + QString::fromUtf8(m_bus->readAllStandardError()));
    return true;
}

// The voice listens once its socket is there.
bool ScreenReader::startVoice()
{
    const QString socket = path(u"runtime/speech.sock"_s);
    m_voice = makeProcess(u"speech-dispatcher"_s,
                          {u"--run-single"_s, u"--timeout"_s, u"0"_s, u"--config-dir"_s, path(u"speech"_s),
                           u"--communication-method"_s, u"unix_socket"_s, u"--socket-path"_s, socket},
                          readerEnvironment());
    m_voice->start();
    if (!m_voice->waitForStarted(kStartTimeout))
        return fail(u"speech-dispatcher did not start: "_s + m_voice->errorString());
    if (!QTest::qWaitFor([&] { return QFile::exists(socket) || m_voice->state() == QProcess::NotRunning; },
                         kStartTimeout)
        || !QFile::exists(socket)) {
        return fail(u"speech-dispatcher does not listen; its log says: "_s
                    + QString::fromUtf8(fileFrom(path(u"speech/speech-dispatcher.log"_s))));
    }
    return true;
}

// Orca is ready once it has greeted the user and entered the loop that
// takes the accessibility events; its log says both.
bool ScreenReader::startOrca()
{
    QProcessEnvironment environment = readerEnvironment();
    environment.insert(u"SPEECHD_ADDRESS"_s, u"unix_socket:"_s + path(u"runtime/speech.sock"_s));
    environment.insert(u"PATH"_s, path(u"tools"_s) + u':' + environment.value(u"PATH"_s));
    m_orca = makeProcess(u"orca"_s, {u"--user-prefs"_s, path(u"orca"_s), u"--debug-file"_s, path(u"orca.log"_s)},
                         environment);
    m_orca->setStandardOutputFile(path(u"orca.out"_s));
    m_orca->setStandardErrorFile(path(u"orca.out"_s), QIODevice::Append);
    m_orca->start();
    if (!m_orca->waitForStarted(kStartTimeout))
        return fail(u"Orca did not start: "_s + m_orca->errorString());
    const auto logSays = [this](QByteArrayView words) { return fileFrom(path(u"orca.log"_s)).contains(words); };
    const bool listening = QTest::qWaitFor(
        [&] {
            return (logSays("SPEECH OUTPUT: 'Screen reader on.'") && logSays("ORCA: Starting ATSPI registry."))
                || m_orca->state() == QProcess::NotRunning;
        },
        kStartTimeout);
    if (!listening || m_orca->state() == QProcess::NotRunning)
        return fail(u"Orca did not come up; it said: "_s + QString::fromUtf8(fileFrom(path(u"orca.out"_s))));
    if (logSays("Speech Dispatcher service failed to connect"))
        return fail(u"Orca could not reach speech-dispatcher"_s);
    return true;
}

QProcessEnvironment ScreenReader::programEnvironment() const
{
    QProcessEnvironment environment;
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_busAddress);
    environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    return environment;
}

ScreenReader::Mark ScreenReader::mark() const
{
    return QFileInfo(path(u"orca.log"_s)).size();
}

QStringList ScreenReader::utterancesSince(Mark since) const
{
    const QString log = QString::fromUtf8(fileFrom(path(u"orca.log"_s), since));
    QStringList utterances;
    for (const QRegularExpressionMatch &match : kUtterance.globalMatch(log))
        utterances << match.captured(1);
    return utterances;
}

QStringList ScreenReader::eventsSince(Mark since) const
{
    // 05:37:49.741399 - OBJECT EVENT: object:state-changed:focused (1, 0, [text | Имя])
    QStringList events;
    const QString log = QString::fromUtf8(fileFrom(path(u"orca.log"_s), since));
    for (const QStringView line : QStringTokenizer(log, u'\n')) {
        if (line.contains(u" - OBJECT EVENT: "_s) || line.contains(u" - ERROR: "_s))
            events << line.mid(line.indexOf(u" - "_s) + 3).toString();
    }
    return events;
}

std::optional<QString> ScreenReader::waitToSay(Mark since, const std::function<bool(const QString &)> &heard) const
{
    std::optional<QString> said;
    const bool found = QTest::qWaitFor(
        [&] {
            for (const QString &utterance : utterancesSince(since)) {
                if (heard(utterance)) {
                    said = utterance;
                    return true;
                }
            }
            return false;
        },
        kStepTimeout);
    return found ? said : std::nullopt;
}

bool ScreenReader::waitForFocusOn(Mark since, const QString &name) const
{
    // OBJECT EVENT: focus: (0, 0, [entry | Имя])
    const QString focusLine = u"OBJECT EVENT: focus: ("_s;
    const QString object = u" | "_s + name + u"])"_s;
    return QTest::qWaitFor(
        [&] {
            const QString log = QString::fromUtf8(fileFrom(path(u"orca.log"_s), since));
            for (const QStringView line : QStringTokenizer(log, u'\n')) {
                if (line.contains(focusLine) && line.endsWith(object))
                    return true;
            }
            return false;
        },
        kStepTimeout);
}

QString ScreenReader::spoken() const
{
    return QString::fromUtf8(fileFrom(path(u"spoken.txt"_s)));
}

}  // namespace velarin::testing
