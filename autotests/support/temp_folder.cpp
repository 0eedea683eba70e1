/*
 * Makes a uniquely named sandbox in the system's temporary directory, with the program folder
 * inside it, and deletes both at the end. Clean-up ignores filesystem errors, while the reading
 * and writing helpers throw, so that a test stops at the step that failed.
 */
#include "autotests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace velarin::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // mkdtemp() replaces the X's in place, so it needs a writable buffer, which afterwards holds
    // the real path.
    std::string pattern = (fs::temp_directory_path() / "velarin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_sandbox = pattern;
    m_program = m_sandbox / "program";
    fs::create_directory(m_program);
}

TempFolder::~TempFolder()
{
    // Tests may leave read-only entries behind; make them removable first.
    std::error_code ignored;
    // A folder gets its rights before increment() steps into it, so one that was locked can still
    // be listed.
    for (auto it = fs::recursive_directory_iterator(m_sandbox, ignored); it != fs::recursive_directory_iterator();
         it.increment(ignored)) {
        // permissions() follows links and would change the target, which may lie outside the
        // sandbox.
        if (!it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(m_sandbox, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_sandbox, ignored);
}

std::set<std::string> TempFolder::entries(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::map<std::string, std::string> TempFolder::snapshot() const
{
    std::map<std::string, std::string> contents;
    for (const auto &entry : fs::recursive_directory_iterator(m_sandbox)) {
        const std::string name = fs::relative(entry.path(), m_sandbox).string();
        // Links come first because is_directory() follows them: a link to a folder would be
        // recorded as a folder, and a dangling one would make readBytes() throw.
        if (entry.is_symlink())
            contents[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            contents[name] = "<folder>";
        else
            contents[name] = readBytes(entry.path());
    }
    return contents;
}

std::string TempFolder::readBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempFolder::writeBytes(const fs::path &file, const std::string &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing brings out a failed write here, where it can be reported; the stream's destructor
    // would hide it. A failed open is caught here too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace velarin::testing
