/*
 * Runs the built program as a child process inside a scratch folder, so that a test can watch its
 * windows, files, opened links and exit code. The constructor lays out the folder with a copy of
 * the program and a recorder in place of the link opener; start() then launches that copy and
 * waits for its main window, and the queries read back what the run left behind. A failure leaves
 * its text in m_problem, and one from the constructor makes start() refuse.
 */
#include "autotests/windows/e2e/program_run.h"

#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>

namespace velarin::testing {

namespace {

using namespace Qt::StringLiterals;

constexpr int kStartTimeout = 20000;
constexpr int kExitTimeout = 20000;

const QString kProgramName = u"Velarin"_s;
const QString kMainWindowName = u"Velarin"_s;  // the application title

// Stands in for the desktop's opener: records the address, opens nothing.
constexpr char kLinkRecorder[] = "#!/bin/sh\n"
                                 "printf '%s\\n' \"$1\" >> \"$VELARIN_E2E_LINK_LOG\"\n";

// Environment variables that would make the toolkit look for a desktop
// of a particular kind (and its own openers) instead of the plain one.
const QStringList kDesktopHints = {u"XDG_CURRENT_DESKTOP"_s,
                                   u"DESKTOP_SESSION"_s,
                                   u"KDE_FULL_SESSION"_s,
                                   u"GNOME_DESKTOP_SESSION_ID"_s,
                                   u"QT_QPA_PLATFORMTHEME"_s,
                                   u"WAYLAND_DISPLAY"_s,
                                   u"SNAP"_s,
                                   u"DBUS_SESSION_BUS_ADDRESS"_s};

}  // namespace

ProgramRun::ProgramRun(const QByteArray &programFolderName) : m_programFolderName(programFolderName)
{
    prepare();
}

ProgramRun::~ProgramRun()
{
    // A test that stops halfway leaves the program running. Waiting after the kill keeps its
    // windows from lingering on the display when the next run begins.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ProgramRun::prepare()
{
    if (!m_scratch.isValid()) {
        m_problem = u"no scratch folder: "_s + m_scratch.errorString();
        return false;
    }
    QDir scratch(m_scratch.path());
    for (const QString &folder : {u"tools"_s, u"home"_s, u"runtime"_s, u"work"_s}) {
        if (!scratch.mkpath(folder)) {
            m_problem = u"cannot make "_s + scratch.filePath(folder);
            return false;
        }
    }
    // Qt expects the runtime folder to be open to its owner alone and warns about wider
    // permissions.
    QFile::setPermissions(scratch.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Through the file system's own bytes: a folder name that is not
    // UTF-8 would not survive a QString.
    std::error_code failed;
    std::filesystem::create_directory(programFolderPath(), failed);
    std::filesystem::copy_file(VELARIN_EXECUTABLE, programFolderPath() / kProgramName.toStdString(), failed);
    if (failed) {
        m_problem = u"cannot copy the program from "_s + QString::fromUtf8(VELARIN_EXECUTABLE);
        return false;
    }

    QFile recorder(scratch.filePath(u"tools/xdg-open"_s));
    if (!recorder.open(QIODevice::WriteOnly) || recorder.write(kLinkRecorder) < 0) {
        m_problem = u"cannot write the link recorder"_s;
        return false;
    }
    recorder.close();
    // The search along PATH passes over a file that cannot be executed, so without this the
    // recorder would not be found.
    recorder.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool ProgramRun::start(const QStringList &arguments)
{
    if (!m_problem.isEmpty())
        return false;
    QDir scratch(m_scratch.path());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &hint : kDesktopHints)
        environment.remove(hint);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    // Put first, the recorder's folder wins over a system folder holding the real opener.
    environment.insert(u"PATH"_s, scratch.filePath(u"tools"_s) + u':' + environment.value(u"PATH"_s));
    // Only xdg-open is looked for while it is on PATH; should it ever not
    // be, these name the recorder too.
    environment.insert(u"BROWSER"_s, scratch.filePath(u"tools/xdg-open"_s));
    environment.insert(u"DEFAULT_BROWSER"_s, scratch.filePath(u"tools/xdg-open"_s));
    environment.insert(u"VELARIN_E2E_LINK_LOG"_s, scratch.filePath(u"links.log"_s));
    environment.insert(u"HOME"_s, scratch.filePath(u"home"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, scratch.filePath(u"runtime"_s));
    // Inserted last, so a test's own variables replace any of the same name set above.
    environment.insert(m_extraEnvironment);
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(scratch.filePath(u"work"_s));
    // QProcess takes the program's path as text; bash's printf turns the
    // escaped bytes back into the name the folder really has.
    QString escaped;
    // Each byte becomes two hex digits: "/tmp" turns into \x2f\x74\x6d\x70. Without the unsigned
    // cast, a byte above 0x7f could turn negative and spoil its escape.
    for (const char byte : (programFolderPath() / kProgramName.toStdString()).string())
        escaped += u"\\x%1"_s.arg(int(static_cast<unsigned char>(byte)), 2, 16, QChar(u'0'));
    m_process.setProgram(u"/bin/bash"_s);
    // After the script, "velarin" is $0, the escaped path $1, and the program's arguments start at
    // $2. The exec keeps the process id, so the window search, the kill and the exit code all
    // concern the program and not the shell.
    m_process.setArguments(QStringList{u"-c"_s, u"exec \"$(printf '%b' \"$1\")\" \"${@:2}\""_s, u"velarin"_s, escaped}
                           + arguments);

    m_process.start();
    // This only tells that bash started; a program that cannot be executed shows up below as a
    // missing main window.
    if (!m_process.waitForStarted(kStartTimeout)) {
        m_problem = u"the program did not start: "_s + m_process.errorString();
        return false;
    }
    const std::optional<XWindow> main = waitForWindow(pid(), kMainWindowName);
    if (!main) {
        m_problem = u"no main window appeared; the program said: "_s + errorOutput();
        return false;
    }
    m_main = *main;
    return true;
}

QString ProgramRun::programFolder() const
{
    return QDir(m_scratch.path()).filePath(QFile::decodeName(m_programFolderName));
}

std::filesystem::path ProgramRun::programFolderPath() const
{
    return std::filesystem::path(QFile::encodeName(m_scratch.path()).toStdString()) / m_programFolderName.toStdString();
}

QString ProgramRun::scratchFolder() const
{
    return m_scratch.path();
}

QStringList ProgramRun::filesBesideProgram() const
{
    QStringList files =
        QDir(programFolder())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    files.removeOne(kProgramName);
    return files;
}

QStringList ProgramRun::entriesOutsideProgram() const
{
    const QDir scratch(m_scratch.path());
    const QStringList ownedByRun = {QFile::decodeName(m_programFolderName), u"home"_s, u"runtime"_s};
    QStringList entries;
    QDirIterator it(scratch.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = scratch.relativeFilePath(it.next());
        // The first path part decides: "home/.config/x" is skipped, "work/a.txt" is kept. The
        // tools folder and the link log are listed too.
        if (!ownedByRun.contains(relative.section(u'/', 0, 0)))
            entries << relative;
    }
    entries.sort();
    return entries;
}

QStringList ProgramRun::openedLinks() const
{
    QFile log(QDir(m_scratch.path()).filePath(u"links.log"_s));
    // The recorder creates the log at the first link, so no file means no links yet.
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

std::optional<int> ProgramRun::waitForExit()
{
    // waitForFinished() returns false for a process that has already ended, hence the state check
    // first. A timeout leaves the program running until the destructor.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(kExitTimeout)) {
        m_problem = u"the program is still running"_s;
        return std::nullopt;
    }
    if (m_process.exitStatus() != QProcess::NormalExit) {
        m_problem = u"the program crashed; it said: "_s + errorOutput();
        return std::nullopt;
    }
    return m_process.exitCode();
}

QString ProgramRun::errorOutput()
{
    // Reading empties the process's buffer; the text is gathered so that a later message still has
    // the earlier output.
    m_errorOutput += QString::fromUtf8(m_process.readAllStandardError());
    return m_errorOutput;
}

}  // namespace velarin::testing
