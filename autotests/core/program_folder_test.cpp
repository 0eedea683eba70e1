// The program folder is the folder of the executable file as the system
// has its bytes: right for this test program, and for copies of a probe
// program run from folders whose names are not UTF-8, also through a link.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "results/program_folder.h"
#include "autotests/core/temp_folder.h"

namespace velarin {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFolder, IsTheFolderOfThisTestProgram)
{
    EXPECT_EQ(ProgramFolder().native(), fs::canonical(VELARIN_CORE_TESTS_FOLDER).native());
}

// What a program prints to its standard output, or nullopt if it fails.
std::optional<std::string> OutputOf(const fs::path &program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

struct TProbePlace
{
    const char *Description;
    std::string Folder;  // where the probe is copied
    std::string Link;  // started through a link in this folder, or "" to start it directly
};

void PrintTo(const TProbePlace &c, std::ostream *out)
{
    *out << c.Description;
}

class ProgramFolderOfACopy : public testing::TestWithParam<TProbePlace>
{ };

TEST_P(ProgramFolderOfACopy, IsItsFolderByteForByte)
{
    const TProbePlace &c = GetParam();
    TTempFolder sandbox;
    const fs::path base = fs::canonical(sandbox.Sandbox());
    const fs::path folder = base / c.Folder;
    fs::create_directory(folder);
    fs::copy_file(VELARIN_PROGRAM_FOLDER_PROBE, folder / "probe");
    fs::path started = folder / "probe";
    if (!c.Link.empty()) {
        fs::create_directory(base / c.Link);
        started = base / c.Link / "probe";
        fs::create_symlink(folder / "probe", started);
    }
    EXPECT_EQ(OutputOf(started), folder.native());
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramFolderOfACopy,
                         testing::Values(TProbePlace{"windows_1251", "\xD2\xE5\xF1\xF2", ""},
                                         TProbePlace{"latin_1", "caf\xE9", ""},
                                         TProbePlace{"through_a_link_elsewhere", "\xD2\xE5\xF1\xF2", "bin"}),
                         [](const testing::TestParamInfo<TProbePlace> &info) {
                             return std::string(info.param.Description);
                         });

}  // namespace
}  // namespace velarin
