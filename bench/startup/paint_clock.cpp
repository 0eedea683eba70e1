// The start-up comparison's clock: starts one program on the X server in
// DISPLAY and times it as a user sees it, from outside the program.
//
//   velarin_paint_clock PROGRAM [ARGS...]
//
// prints one line of four figures:
//   paint_ms  from the start until the main window's probe pixel differs
//             from what the screen showed there before the program started
//             (its first paint: Qt maps a window with no background, so the
//             old screen shows until the program draws);
//   rss_kib   the program's peak resident memory a moment after that;
//   open_ms   from a click on the start disc until the test window is mapped
//             and its probe pixel shows its colour;
//   rss2_kib  the peak resident memory a moment after that.
// The program is then ended, and the clock waits until its windows have
// left the screen, for the next run's sake. A step that does not come in
// time fails the run with a message and exit status 1. The windows are
// those of measured_windows.h, on a screen without a window manager.

#include "bench/startup/measured_windows.h"
#include "bench/startup/watched_screen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace velarin::startup;
using namespace std::chrono_literals;

// Long enough for a loaded machine; a step that takes longer has failed.
constexpr auto kGiveUp = 30s;
// How long after each moment the peak memory is read: the work a program
// puts off until its first paint, or until a window opened, is done by then.
constexpr auto kSettle = 300ms;
// The pointer rests on the start disc a while before the click, so that
// the click times the opening and not the hover.
constexpr auto kHover = 100ms;
// Between two looks at a pixel.
constexpr auto kPixelPoll = 200us;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string describe(Extent size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

// VmHWM: the most memory the process has had resident so far.
long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The program runs with its output thrown away, so that it cannot mix with
// the figures, and ends with the clock.
class Program
{
public:
    explicit Program(char **argv) : m_pid(fork())
    {
        if (m_pid == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execvp(argv[0], argv);
            _exit(127);
        }
        if (m_pid < 0)
            throw WatchError("cannot start a process");
    }
    ~Program() { end(); }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    long peakResidentKib() const { return ::peakResidentKib(m_pid); }

    void end()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid;
};

void waitForPixel(WatchedScreen &screen, Spot spot, auto &&shown, Clock::time_point deadline, const char *what)
{
    while (!shown(screen.pixel(spot))) {
        if (Clock::now() > deadline)
            throw WatchError(what);
        std::this_thread::sleep_for(kPixelPoll);
    }
}

void measure(char **argv)
{
    WatchedScreen screen;
    const WatchedScreen::Snapshot before = screen.snapshot();

    const Clock::time_point started = Clock::now();
    Program program(argv);
    const auto main = screen.waitForMapping(kMainWindowSize, started + kGiveUp);
    if (!main)
        throw WatchError("no " + describe(kMainWindowSize) + " window was mapped");
    const Spot mainProbe = main->place + kMainWindowProbe;
    const uint32_t unpainted = before.pixel(mainProbe);
    waitForPixel(
        screen, mainProbe, [&](uint32_t pixel) { return pixel != unpainted; }, started + kGiveUp,
        "the main window's probe pixel never changed");
    const double paintMs = millisecondsSince(started);
    std::this_thread::sleep_for(kSettle);
    const long startedKib = program.peakResidentKib();

    screen.movePointer(main->place + kStartDisc);
    std::this_thread::sleep_for(kHover);
    screen.dropEvents();
    const Clock::time_point clicked = Clock::now();
    screen.click();
    const auto test = screen.waitForMapping(kTestWindowSize, clicked + kGiveUp);
    if (!test)
        throw WatchError("no " + describe(kTestWindowSize) + " window was mapped after the click");
    waitForPixel(
        screen, test->place + kTestWindowProbe, [](uint32_t pixel) { return pixel == kTestWindowProbeRgb; },
        clicked + kGiveUp, "the test window's probe pixel never showed its colour");
    const double openMs = millisecondsSince(clicked);
    std::this_thread::sleep_for(kSettle);
    const long openedKib = program.peakResidentKib();

    program.end();
    if (!screen.waitForDestruction({main->window, test->window}, Clock::now() + kGiveUp))
        throw WatchError("the program's windows stayed on the screen after it ended");
    std::printf("%.1f %ld %.1f %ld\n", paintMs, startedKib, openMs, openedKib);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: velarin_paint_clock PROGRAM [ARGS...]\n");
        return 2;
    }
    try {
        measure(argv + 1);
    } catch (const WatchError &error) {
        std::fprintf(stderr, "velarin_paint_clock: %s\n", error.what());
        return 1;
    }
    return 0;
}
