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
#include <string>

#include "results/record_file.h"
#include "results/record_file_calls.h"
#include "autotests/core/temp_folder.h"

namespace velarin {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t FullDiskBytes = 1000;  // far less than the record below
constexpr int ManyBlocks = 50;
constexpr int ChildGotStreamWriteError = 0;
constexpr int ChildGotSomethingElse = 1;

const char *const Name = "Анна";

void AppendBlocks(TResultsRecord &record, int count)
{
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(record.AppendBlock(Name, "25", "ж", "врач", "14", "56 из 100 баллов").Ok());
}

std::size_t OpenFileCount()
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

TEST(RecordFileFullDisk, LeavesTheEarlierFileIntact)
{
    TTempFolder folder;
    TResultsRecord record;
    AppendBlocks(record, 1);
    ASSERT_TRUE(WriteRecordFile(record, folder.Program(), Name).Ok());
    const auto before = folder.Snapshot();
    AppendBlocks(record, ManyBlocks);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Writes past the limit now fail with EFBIG instead of killing us.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{FullDiskBytes, FullDiskBytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        const TOutcome outcome = WriteRecordFile(record, folder.Program(), Name);
        _exit(outcome.Message() == "Stream write error" ? ChildGotStreamWriteError : ChildGotSomethingElse);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), ChildGotStreamWriteError);
    EXPECT_EQ(folder.Snapshot(), before);
}

struct TInjectedFailure
{
    const char *Description;
    std::function<void(TRecordFileCalls &)> Break;
    const char *Expected;  // "" for success; "create" for cannot-create
};

void PrintTo(const TInjectedFailure &c, std::ostream *out)
{
    *out << c.Description;
}

class InjectedFailures : public testing::TestWithParam<TInjectedFailure>
{ };

TEST_P(InjectedFailures, LeaveTheEarlierFileAndNoDebris)
{
    const auto &c = GetParam();
    TTempFolder folder;
    TResultsRecord record;
    AppendBlocks(record, 1);
    ASSERT_TRUE(WriteRecordFile(record, folder.Program(), Name).Ok());
    const auto before = folder.Snapshot();
    AppendBlocks(record, 2);

    TRecordFileCalls calls = SystemRecordFileCalls();
    c.Break(calls);
    const std::size_t openBefore = OpenFileCount();
    const TOutcome outcome = WriteRecordFile(record, folder.Program(), Name, calls);
    EXPECT_EQ(OpenFileCount(), openBefore) << "a file was left open";

    const std::string expected = std::string(c.Expected) == "create"
        ? "Cannot create file " + (folder.Program() / (std::string(Name) + ".lst")).string()
        : c.Expected;
    EXPECT_EQ(outcome.Message(), expected);
    if (outcome.Ok()) {
        const std::string one = before.at("program/Анна.lst");
        EXPECT_EQ(TTempFolder::ReadBytes(folder.Program() / "Анна.lst"), one + one + one);
        EXPECT_EQ(TTempFolder::Entries(folder.Program()), std::set<std::string>{"Анна.lst"});
    } else {
        EXPECT_EQ(folder.Snapshot(), before);
    }
}

// Helpers that break one call: fail with errno, or pass to the system.
auto Failing(int error)
{
    return [error](auto &&...) {
        errno = error;
        return -1;
    };
}

INSTANTIATE_TEST_SUITE_P(
    Table, InjectedFailures,
    testing::Values(
        TInjectedFailure{"temporary_not_created", [](TRecordFileCalls &c) { c.Open = Failing(EACCES); }, "create"},
        TInjectedFailure{"mode_not_kept", [](TRecordFileCalls &c) { c.ChangeMode = Failing(EPERM); }, "create"},
        // As for an ordinary user: the owner is kept where possible, never required.
        TInjectedFailure{"owner_and_group_refused", [](TRecordFileCalls &c) { c.ChangeOwner = Failing(EPERM); }, ""},
        TInjectedFailure{"first_write_fails", [](TRecordFileCalls &c) { c.Write = Failing(EIO); },
                         "Stream write error"},
        TInjectedFailure{"disk_fills_after_a_part",
                         [](TRecordFileCalls &c) {
                             c.Write = [calls = 0](int fd, const void *data, size_t size) mutable -> ssize_t {
                                 if (calls++ == 0)
                                     return ::write(fd, data, size / 2);
                                 errno = ENOSPC;
                                 return -1;
                             };
                         },
                         "Stream write error"},
        TInjectedFailure{"write_makes_no_progress",
                         [](TRecordFileCalls &c) { c.Write = [](int, const void *, size_t) -> ssize_t { return 0; }; },
                         "Stream write error"},
        TInjectedFailure{"flush_fails", [](TRecordFileCalls &c) { c.Sync = Failing(EIO); }, "Stream write error"},
        TInjectedFailure{"close_fails",
                         [](TRecordFileCalls &c) {
                             c.Close = [](int fd) {
                                 ::close(fd);
                                 errno = EIO;
                                 return -1;
                             };
                         },
                         "Stream write error"},
        TInjectedFailure{"rename_fails", [](TRecordFileCalls &c) { c.Rename = Failing(EXDEV); }, "create"},
        TInjectedFailure{"one_byte_at_a_time",
                         [](TRecordFileCalls &c) {
                             c.Write = [](int fd, const void *data, size_t size) {
                                 return ::write(fd, data, size ? 1 : 0);
                             };
                         },
                         ""},
        TInjectedFailure{"interrupted_once",
                         [](TRecordFileCalls &c) {
                             c.Write = [calls = 0](int fd, const void *data, size_t size) mutable -> ssize_t {
                                 if (calls++ == 0) {
                                     errno = EINTR;
                                     return -1;
                                 }
                                 return ::write(fd, data, size);
                             };
                         },
                         ""},
        TInjectedFailure{"temporary_name_taken_twice",
                         [](TRecordFileCalls &c) {
                             c.Open = [calls = 0](const char *path, int flags, mode_t mode) mutable {
                                 if (calls++ < 2) {
                                     errno = EEXIST;
                                     return -1;
                                 }
                                 return ::open(path, flags, mode);
                             };
                         },
                         ""}),
    [](const testing::TestParamInfo<TInjectedFailure> &info) { return std::string(info.param.Description); });

}  // namespace
}  // namespace velarin
