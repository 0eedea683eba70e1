/*
 * Reads the /proc/self/exe link, which Linux points at the running executable, and drops the file
 * name.
 */
#include "results/program_folder.h"

#include <system_error>

namespace velarin {

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return program.parent_path();
}

}  // namespace velarin
