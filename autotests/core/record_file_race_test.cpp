// Two copies of the program in one folder saving the same name at once,
// as real separate processes: whoever reads the file meanwhile finds one
// copy's whole record or the other's, never a mix or a cut, and when both
// are done one whole record is left and no temporary file.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "autotests/support/temp_folder.h"
#include "results/record_file.h"

namespace velarin::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kSavesEach = 200;
constexpr int kWriterCount = 2;
constexpr int kAllSaved = 0;
constexpr int kSaveFailed = 1;
const char *const name = "Анна";

// Records of different lengths and lines, so that any mix or cut differs
// from both.
TResultsRecord writerRecord(int writer)
{
    TResultsRecord record;
    const int blocks = 20 + 30 * writer;
    for (int i = 0; i < blocks; ++i) {
        const Outcome appended = record.AppendBlock(name, std::to_string(20 + writer), writer ? "м" : "ж",
                                                    writer ? "инженер" : "врач", "14", "56 из 100 баллов");
        EXPECT_TRUE(appended.ok()) << appended.message();
    }
    return record;
}

// The file's bytes, or nullopt while no save has finished yet.
std::optional<std::string> readIfPresent(const fs::path &file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        EXPECT_EQ(errno, ENOENT);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    EXPECT_EQ(got, 0) << "read failed";
    ::close(fd);
    return bytes;
}

TEST(RecordFileRace, TwoCopiesSavingOneNameLeaveOnlyWholeRecords)
{
    TempFolder folder;
    const fs::path file = folder.program() / (std::string(name) + ".lst");

    // What each copy's record looks like alone.
    std::array<TResultsRecord, kWriterCount> records{writerRecord(0), writerRecord(1)};
    std::set<std::string> whole;
    for (const auto &record : records) {
        TempFolder alone;
        ASSERT_TRUE(WriteRecordFile(record, alone.program(), name).ok());
        whole.insert(TempFolder::readBytes(alone.program() / file.filename()));
    }
    ASSERT_EQ(whole.size(), std::size_t{kWriterCount});

    std::array<pid_t, kWriterCount> writers{};
    for (int w = 0; w < kWriterCount; ++w) {
        writers[w] = fork();
        ASSERT_NE(writers[w], -1);
        if (writers[w] == 0) {
            for (int i = 0; i < kSavesEach; ++i) {
                if (!WriteRecordFile(records[w], folder.program(), name).ok())
                    _exit(kSaveFailed);
            }
            _exit(kAllSaved);
        }
    }

    // Read for as long as either copy is still saving; reap both before
    // judging, so no copy outlives the test.
    int reads = 0;
    int broken = 0;
    std::size_t firstBrokenSize = 0;
    int running = kWriterCount;
    std::array<int, kWriterCount> statuses{};
    while (running > 0) {
        if (const auto bytes = readIfPresent(file)) {
            ++reads;
            if (whole.count(*bytes) == 0 && broken++ == 0)
                firstBrokenSize = bytes->size();
        }
        for (int w = 0; w < kWriterCount; ++w) {
            if (writers[w] != 0 && waitpid(writers[w], &statuses[w], WNOHANG) == writers[w]) {
                writers[w] = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(broken, 0) << "of " << reads << " reads; the first held " << firstBrokenSize << " bytes";
    for (const int status : statuses) {
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), kAllSaved);
    }
    const auto last = readIfPresent(file);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(whole.count(*last), 1u);
    EXPECT_EQ(TempFolder::entries(folder.program()), std::set<std::string>{file.filename().string()});
}

}  // namespace
}  // namespace velarin::testing
