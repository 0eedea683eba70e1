#pragma once
// A private program folder for one test: <sandbox>/program, removed with
// everything in it afterwards. The sandbox around it lets a test see that
// nothing was written beside the program folder either.

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace velarin {

class TTempFolder
{
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder &) = delete;
    TTempFolder &operator=(const TTempFolder &) = delete;

    const std::filesystem::path &Program() const { return m_program; }
    const std::filesystem::path &Sandbox() const { return m_sandbox; }

    // Names of the entries directly in a folder.
    static std::set<std::string> Entries(const std::filesystem::path &folder);
    // Every path under the sandbox, relative to it, with what it holds:
    // a file's bytes, a link's target, or "<folder>". Comparing two
    // snapshots shows any change anywhere in or beside the program folder.
    std::map<std::string, std::string> Snapshot() const;

    static std::string ReadBytes(const std::filesystem::path &file);
    static void WriteBytes(const std::filesystem::path &file, const std::string &bytes);

private:
    std::filesystem::path m_sandbox;
    std::filesystem::path m_program;
};

}  // namespace velarin
