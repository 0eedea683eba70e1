// The program folder is the folder of the executable file as the system
// has its bytes: right for this test program, and for copies of a probe
// program run from folders whose names are not UTF-8, also through a link.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "autotests/support/temp_folder.h"
#include "results/program_folder.h"

namespace velarin::testing {
namespace {

namespace fs = std::filesystem;

TEST(programFolder, IsTheFolderOfThisTestProgram)
{
    EXPECT_EQ(programFolder().native(), fs::canonical(VELARIN_CORE_TESTS_FOLDER).native());
}

// What a program prints to its standard output, or nullopt if it fails.
std::optional<std::string> outputOf(const fs::path &program)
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

struct ProbePlace
{
    const char *description;
    std::string folder;  // where the probe is copied
    std::string link;  // started through a link in this folder, or "" to start it directly
};

void PrintTo(const ProbePlace &c, std::ostream *out)
{
    *out << c.description;
}

class ProgramFolderOfACopy : public ::testing::TestWithParam<ProbePlace>
{ };

TEST_P(ProgramFolderOfACopy, IsItsFolderByteForByte)
{
    const ProbePlace &c = GetParam();
    TempFolder sandbox;
    const fs::path base = fs::canonical(sandbox.sandbox());
    const fs::path folder = base / c.folder;
    fs::create_directory(folder);
    fs::copy_file(VELARIN_PROGRAM_FOLDER_PROBE, folder / "probe");
    fs::path started = folder / "probe";
    if (!c.link.empty()) {
        fs::create_directory(base / c.link);
        started = base / c.link / "probe";
        fs::create_symlink(folder / "probe", started);
    }
    EXPECT_EQ(outputOf(started), folder.native());
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramFolderOfACopy,
                         ::testing::Values(ProbePlace{"windows_1251", "\xD2\xE5\xF1\xF2", ""},
                                           ProbePlace{"latin_1", "caf\xE9", ""},
                                           ProbePlace{"through_a_link_elsewhere", "\xD2\xE5\xF1\xF2", "bin"}),
                         [](const ::testing::TestParamInfo<ProbePlace> &info) {
                             return std::string(info.param.description);
                         });

}  // namespace
}  // namespace velarin::testing
