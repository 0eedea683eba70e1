#pragma once
// The folder that holds the program's executable file, where the record
// files go.

#include <filesystem>

namespace velarin {

// The folder as the bytes the system has for it, links resolved: a folder
// whose name is not UTF-8 comes back exactly, where a conversion to text
// and back would lose it. Empty when the system cannot tell, so that a
// save fails instead of writing elsewhere.
std::filesystem::path programFolder();

}  // namespace velarin
