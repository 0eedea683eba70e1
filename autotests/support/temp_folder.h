#pragma once
// A private program folder for one test: <sandbox>/program, removed with
// everything in it afterwards. The sandbox around it lets a test see that
// nothing was written beside the program folder either.

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace velarin::testing {

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &program() const { return m_program; }
    const std::filesystem::path &sandbox() const { return m_sandbox; }

    // Names of the entries directly in a folder.
    static std::set<std::string> entries(const std::filesystem::path &folder);
    // Every path under the sandbox, relative to it, with what it holds:
    // a file's bytes, a link's target, or "<folder>". Comparing two
    // snapshots shows any change anywhere in or beside the program folder.
    std::map<std::string, std::string> snapshot() const;

    static std::string readBytes(const std::filesystem::path &file);
    static void writeBytes(const std::filesystem::path &file, const std::string &bytes);

private:
    std::filesystem::path m_sandbox;
    std::filesystem::path m_program;
};

}  // namespace velarin::testing
