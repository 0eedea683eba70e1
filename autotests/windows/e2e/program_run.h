#pragma once

// One run of the real program as a user has it: the built executable
// copied into a folder of its own (the program keeps its records beside
// itself), started on the test's X server, with a stand-in for the
// desktop's address opener that records what it is asked to open instead
// of starting a browser or mail program.
//
// Layout of the run's scratch folder:
//   program/Velarin   the program and, later, its record files (the
//                     folder may be given another name, in any bytes)
//   tools/xdg-open    the recorder, first on PATH
//   links.log         one address per line, as the recorder got them
//   home/, runtime/, work/   HOME, XDG_RUNTIME_DIR and the working folder

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>

#include "autotests/windows/e2e/desktop.h"

namespace velarin::testing {

class ProgramRun
{
public:
    // `programFolderName` names the program's folder in the scratch folder:
    // the bytes of a name in any code page, as an old archive unpacks.
    explicit ProgramRun(const QByteArray &programFolderName = QByteArrayLiteral("program"));
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Starts the program, with `arguments` on its command line, and waits
    // for its main window. False (with problem() saying why) when it does
    // not come up.
    bool start(const QStringList &arguments = {});
    // Variables the program gets on top of the run's own; before start().
    void addEnvironment(const QProcessEnvironment &extra) { m_extraEnvironment.insert(extra); }

    qint64 pid() const { return m_process.processId(); }
    const XWindow &mainWindow() const { return m_main; }

    // The folder the program runs from (no trailing separator) and the
    // scratch folder around it.
    QString programFolder() const;
    // The same as the system has it, byte for byte.
    std::filesystem::path programFolderPath() const;
    QString scratchFolder() const;

    // Files in the program folder besides the program itself, sorted.
    QStringList filesBesideProgram() const;

    // Entries anywhere under the scratch folder, relative to it, except
    // inside the program folder and the run's HOME and runtime folders
    // (which fonts and the toolkit may use).
    QStringList entriesOutsideProgram() const;

    // The addresses handed to the desktop's opener so far, in order.
    QStringList openedLinks() const;

    // Waits for the process to end; its exit code when it ended normally.
    std::optional<int> waitForExit();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // What the program wrote to its standard error.
    QString errorOutput();

    const QString &problem() const { return m_problem; }

private:
    bool prepare();

    QTemporaryDir m_scratch;
    QByteArray m_programFolderName;
    QProcess m_process;
    QProcessEnvironment m_extraEnvironment;
    XWindow m_main;
    QString m_problem;
    QString m_errorOutput;
};

}  // namespace velarin::testing
