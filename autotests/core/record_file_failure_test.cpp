// A save that fails halfway must leave an earlier good file exactly as it
// was: a real full disk in a child process, and each system call of the
// writer made to fail in turn.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "autotests/support/temp_folder.h"
#include "results/record_file.h"
#include "results/record_file_calls.h"

namespace velarin::testing {
namespace {

namespace fs = std::filesystem;

// The 51 blocks of the full-disk test need to average only 20 bytes to pass this limit, since 51 *
// 20 is 1020.
constexpr rlim_t kFullDiskBytes = 1000;  // far less than the record below
constexpr int kManyBlocks = 50;
// The child's assertion results would stay in its own copy of memory, so its exit status carries
// the verdict to the parent.
constexpr int kChildGotStreamWriteError = 0;
constexpr int kChildGotSomethingElse = 1;

const char *const name = "Анна";

// Blocks add to those already in the record, so one call with 1 and another with 2 leave three.
// ASSERT_TRUE needs a void function, and a failure here ends only this helper, not the calling
// test.
void appendBlocks(TResultsRecord &record, int count)
{
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(record.AppendBlock(name, "25", "ж", "врач", "14", "56 из 100 баллов").ok());
}

// Counts the entries Linux lists for this process's descriptors. The directory being read is
// itself open and is counted too, but equally in every call, so two counts can still be compared.
std::size_t openFileCount()
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

TEST(RecordFileFullDisk, LeavesTheEarlierFileIntact)
{
    TempFolder folder;
    TResultsRecord record;
    appendBlocks(record, 1);
    ASSERT_TRUE(WriteRecordFile(record, folder.program(), name).ok());
    const auto before = folder.snapshot();
    appendBlocks(record, kManyBlocks);

    // The file size limit applies to a whole process, and an ordinary user cannot raise a lowered
    // hard limit again, so it is set in a child and the test program keeps its own.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Writes past the limit now fail with EFBIG instead of killing us.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{kFullDiskBytes, kFullDiskBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        const Outcome outcome = WriteRecordFile(record, folder.program(), name);
        // _exit skips destructors, exit handlers and the flushing of stdio buffers copied from the
        // parent, so the child neither cleans up what the parent still uses nor carries on with
        // the test run.
        _exit(outcome.message() == "Stream write error" ? kChildGotStreamWriteError : kChildGotSomethingElse);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended by itself; a child killed by a signal
    // stops the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kChildGotStreamWriteError);
    EXPECT_EQ(folder.snapshot(), before);
}

struct InjectedFailure
{
    const char *description;
    // Receives a table already filled with the system's calls and replaces one of them, so the
    // rest of the save runs for real.
    std::function<void(RecordFileCalls &)> inject;
    // The cannot-create message holds the path of a folder made anew for each test, so the table
    // has only a keyword and the test builds the text.
    const char *expected;  // "" for success; "create" for cannot-create
};

// GoogleTest finds this overload by argument type and prints the description in place of the
// struct's raw bytes.
void PrintTo(const InjectedFailure &c, std::ostream *out)
{
    *out << c.description;
}

class InjectedFailures : public ::testing::TestWithParam<InjectedFailure>
{ };

TEST_P(InjectedFailures, LeaveTheEarlierFileAndNoDebris)
{
    const auto &c = GetParam();
    TempFolder folder;
    TResultsRecord record;
    appendBlocks(record, 1);
    ASSERT_TRUE(WriteRecordFile(record, folder.program(), name).ok());
    const auto before = folder.snapshot();
    appendBlocks(record, 2);

    RecordFileCalls calls = systemRecordFileCalls();
    c.inject(calls);
    // Counted after the setup and just before the save, so any difference afterwards comes from
    // the save alone.
    const std::size_t openBefore = openFileCount();
    const Outcome outcome = WriteRecordFile(record, folder.program(), name, calls);
    EXPECT_EQ(openFileCount(), openBefore) << "a file was left open";

    const std::string expected = std::string(c.expected) == "create"
        ? "Cannot create file " + (folder.program() / (std::string(name) + ".lst")).string()
        : c.expected;
    EXPECT_EQ(outcome.message(), expected);
    if (outcome.ok()) {
        const std::string one = before.at("program/Анна.lst");
        // A save writes the whole record, not just the new blocks: one block saved earlier plus
        // two added since gives three identical copies.
        EXPECT_EQ(TempFolder::readBytes(folder.program() / "Анна.lst"), one + one + one);
        EXPECT_EQ(TempFolder::entries(folder.program()), std::set<std::string>{"Анна.lst"});
    } else {
        EXPECT_EQ(folder.snapshot(), before);
    }
}

// Helpers that break one call: fail with errno, or pass to the system.
auto failing(int error)
{
    // Taking any arguments lets one helper stand in for calls with different signatures. errno is
    // set when the call is made, not when the table is built, so the writer sees this value.
    return [error](auto &&...) {
        errno = error;
        return -1;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Table, InjectedFailures,
    ::testing::Values(
        InjectedFailure{"temporary_not_created", [](RecordFileCalls &c) { c.open = failing(EACCES); }, "create"},
        InjectedFailure{"mode_not_kept", [](RecordFileCalls &c) { c.changeMode = failing(EPERM); }, "create"},
        // As for an ordinary user: the owner is kept where possible, never required.
        InjectedFailure{"owner_and_group_refused", [](RecordFileCalls &c) { c.changeOwner = failing(EPERM); }, ""},
        InjectedFailure{"first_write_fails", [](RecordFileCalls &c) { c.write = failing(EIO); }, "Stream write error"},
        InjectedFailure{"disk_fills_after_a_part",
                        [](RecordFileCalls &c) {
                            // The return type is spelled out because ::write gives ssize_t and -1
                            // is an int, which a lambda cannot deduce together. The counter lives
                            // in the closure, hence mutable.
                            c.write = [calls = 0](int fd, const void *data, size_t size) mutable -> ssize_t {
                                // Call 0 really writes half of what was asked and reports that
                                // short count; call 1 and later fail, so the error arrives with
                                // part of the content already in the file.
                                if (calls++ == 0)
                                    return ::write(fd, data, size / 2);
                                errno = ENOSPC;
                                return -1;
                            };
                        },
                        "Stream write error"},
        InjectedFailure{"write_makes_no_progress",
                        [](RecordFileCalls &c) { c.write = [](int, const void *, size_t) -> ssize_t { return 0; }; },
                        "Stream write error"},
        InjectedFailure{"flush_fails", [](RecordFileCalls &c) { c.sync = failing(EIO); }, "Stream write error"},
        InjectedFailure{"close_fails",
                        [](RecordFileCalls &c) {
                            // The descriptor is really closed before the error is reported;
                            // otherwise the open file count would differ and blame the writer.
                            c.close = [](int fd) {
                                ::close(fd);
                                // Set after the real close, which could change errno itself.
                                errno = EIO;
                                return -1;
                            };
                        },
                        "Stream write error"},
        InjectedFailure{"rename_fails", [](RecordFileCalls &c) { c.rename = failing(EXDEV); }, "create"},
        InjectedFailure{"one_byte_at_a_time",
                        [](RecordFileCalls &c) {
                            // Each call takes one byte, so the writer has to advance by the
                            // returned count and call again until nothing is left. A request for
                            // zero bytes stays zero.
                            c.write = [](int fd, const void *data, size_t size) {
                                return ::write(fd, data, size ? 1 : 0);
                            };
                        },
                        ""},
        InjectedFailure{"interrupted_once",
                        [](RecordFileCalls &c) {
                            c.write = [calls = 0](int fd, const void *data, size_t size) mutable -> ssize_t {
                                // The interrupted call writes nothing, so the save can match the
                                // expected content only if the same bytes are offered again.
                                if (calls++ == 0) {
                                    errno = EINTR;
                                    return -1;
                                }
                                return ::write(fd, data, size);
                            };
                        },
                        ""},
        InjectedFailure{"temporary_name_taken_twice",
                        [](RecordFileCalls &c) {
                            c.open = [calls = 0](const char *path, int flags, mode_t mode) mutable {
                                // Calls 0 and 1 report the name as taken, and call 2 is the first
                                // to reach the system.
                                if (calls++ < 2) {
                                    errno = EEXIST;
                                    return -1;
                                }
                                return ::open(path, flags, mode);
                            };
                        },
                        ""}),
    [](const ::testing::TestParamInfo<InjectedFailure> &info) { return std::string(info.param.description); });

// Another file takes the temporary file's name just before the writer's
// own open (another copy of the program, anything else in the folder):
// the writer must not open it, write it or rename it over the record. It
// takes another name, or, when every name it tries is taken, fails as
// cannot-create and leaves the earlier record as it was.
struct TakenNames
{
    const char *description;
    int taken;  // how many of the writer's new files find their name taken
    bool saved;
};

void PrintTo(const TakenNames &c, std::ostream *out)
{
    *out << c.description;
}

class TakenTemporaryNames : public ::testing::TestWithParam<TakenNames>
{ };

// The number of planted files never gets this high, so every creating open meets a taken name and
// the test ends only because the writer stops trying.
constexpr int kEveryName = std::numeric_limits<int>::max();

TEST_P(TakenTemporaryNames, AreNeitherOpenedNorOverwritten)
{
    const auto &c = GetParam();
    TempFolder folder;
    TResultsRecord record;
    appendBlocks(record, 1);
    ASSERT_TRUE(WriteRecordFile(record, folder.program(), name).ok());
    // Not const: the planted files, and the new record if it is saved, are added below to give the
    // folder's full expected state.
    auto expected = folder.snapshot();
    const std::string one = expected.at("program/Анна.lst");
    appendBlocks(record, 1);

    const std::string theirs = "another program's file\n";
    std::vector<fs::path> planted;
    int openedTheirs = 0;
    RecordFileCalls calls = systemRecordFileCalls();
    calls.open = [&](const char *path, int flags, mode_t mode) {
        // Only opens that may create a file are interfered with. With taken at 1, the first sees 0
        // < 1 and is planted on; the second sees 1 < 1 and goes through untouched.
        const bool takeIt = (flags & O_CREAT) != 0 && int(planted.size()) < c.taken;
        if (takeIt) {
            TempFolder::writeBytes(path, theirs);
            planted.emplace_back(path);
        }
        // The real open runs with the writer's own flags, so the system decides the outcome:
        // O_CREAT with O_EXCL fails on the planted file, while flags without O_EXCL could open it
        // and be counted.
        const int fd = ::open(path, flags, mode);
        if (takeIt && fd >= 0)
            ++openedTheirs;
        return fd;
    };
    const Outcome outcome = WriteRecordFile(record, folder.program(), name, calls);

    // Without a planted file the checks below would prove nothing, as when the writer bypasses the
    // replaced call.
    ASSERT_FALSE(planted.empty());
    EXPECT_EQ(openedTheirs, 0) << "a file the writer did not create was opened";
    for (const fs::path &path : planted)
        expected["program/" + path.filename().string()] = theirs;
    if (c.saved) {
        EXPECT_TRUE(outcome.ok()) << outcome.message();
        // One block from the first save and one appended since.
        expected["program/Анна.lst"] = one + one;
    } else {
        EXPECT_EQ(outcome.message(), "Cannot create file " + (folder.program() / "Анна.lst").string());
    }
    // Their files as they were, the record as expected, nothing else.
    EXPECT_EQ(folder.snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TakenTemporaryNames,
                         ::testing::Values(TakenNames{"first_name_taken", 1, true},
                                           TakenNames{"every_name_taken", kEveryName, false}),
                         [](const ::testing::TestParamInfo<TakenNames> &info) {
                             return std::string(info.param.description);
                         });

}  // namespace
}  // namespace velarin::testing
