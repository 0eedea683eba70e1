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

#include "results/record_file.h"
#include "autotests/core/temp_folder.h"

namespace velarin {
namespace {

namespace fs = std::filesystem;

constexpr int SavesEach = 200;
constexpr int WriterCount = 2;
constexpr int AllSaved = 0;
constexpr int SaveFailed = 1;
const char *const Name = "Анна";

// Records of different lengths and lines, so that any mix or cut differs
// from both.
TResultsRecord WriterRecord(int writer)
{
    TResultsRecord record;
    const int blocks = 20 + 30 * writer;
    for (int i = 0; i < blocks; ++i) {
        const TOutcome appended = record.AppendBlock(Name, std::to_string(20 + writer), writer ? "м" : "ж",
                                                     writer ? "инженер" : "врач", "14", "56 из 100 баллов");
        EXPECT_TRUE(appended.Ok()) << appended.Message();
    }
    return record;
}

// The file's bytes, or nullopt while no save has finished yet.
std::optional<std::string> ReadIfPresent(const fs::path &file)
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
    TTempFolder folder;
    const fs::path file = folder.Program() / (std::string(Name) + ".lst");

    // What each copy's record looks like alone.
    std::array<TResultsRecord, WriterCount> records{WriterRecord(0), WriterRecord(1)};
    std::set<std::string> whole;
    for (const auto &record : records) {
        TTempFolder alone;
        ASSERT_TRUE(WriteRecordFile(record, alone.Program(), Name).Ok());
        whole.insert(TTempFolder::ReadBytes(alone.Program() / file.filename()));
    }
    ASSERT_EQ(whole.size(), std::size_t{WriterCount});

    std::array<pid_t, WriterCount> writers{};
    for (int w = 0; w < WriterCount; ++w) {
        writers[w] = fork();
        ASSERT_NE(writers[w], -1);
        if (writers[w] == 0) {
            for (int i = 0; i < SavesEach; ++i) {
                if (!WriteRecordFile(records[w], folder.Program(), Name).Ok())
                    _exit(SaveFailed);
            }
            _exit(AllSaved);
        }
    }

    // Read for as long as either copy is still saving; reap both before
    // judging, so no copy outlives the test.
    int reads = 0;
    int broken = 0;
    std::size_t firstBrokenSize = 0;
    int running = WriterCount;
    std::array<int, WriterCount> statuses{};
    while (running > 0) {
        if (const auto bytes = ReadIfPresent(file)) {
            ++reads;
            if (whole.count(*bytes) == 0 && broken++ == 0)
                firstBrokenSize = bytes->size();
        }
        for (int w = 0; w < WriterCount; ++w) {
            if (writers[w] != 0 && waitpid(writers[w], &statuses[w], WNOHANG) == writers[w]) {
                writers[w] = 0;
                --running;
            }
        }
    }
    EXPECT_EQ(broken, 0) << "of " << reads << " reads; the first held " << firstBrokenSize << " bytes";
    for (const int status : statuses) {
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), AllSaved);
    }
    const auto last = ReadIfPresent(file);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(whole.count(*last), 1u);
    EXPECT_EQ(TTempFolder::Entries(folder.Program()), std::set<std::string>{file.filename().string()});
}

}  // namespace
}  // namespace velarin
