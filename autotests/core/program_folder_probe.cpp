// Prints the program folder's bytes, for the test that runs copies of this
// program from folders whose names are not UTF-8.

#include <cstdio>
#include <string>

#include "results/program_folder.h"

int main()
{
    const std::string folder = velarin::programFolder().native();
    if (folder.empty())
        return 1;
    return std::fwrite(folder.data(), 1, folder.size(), stdout) == folder.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
