#pragma once
// The system calls the record writer makes, gathered so that tests and the
// fuzzer can make any one of them fail (or write short) and check that an
// earlier file survives. The program itself only uses WriteRecordFile of
// record_file.h, which goes straight to the system.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

#include "results/outcome.h"
#include "results/results_record.h"

namespace velarin {

struct RecordFileCalls
{
    std::function<int(const char *path, int flags, mode_t mode)> open;
    std::function<int(int fd, uid_t owner, gid_t group)> changeOwner;
    std::function<int(int fd, mode_t mode)> changeMode;
    std::function<ssize_t(int fd, const void *data, size_t size)> write;
    std::function<int(int fd)> sync;
    std::function<int(int fd)> close;
    std::function<int(const char *from, const char *to)> rename;
};

// open, fchown, fchmod, write, fsync, close and rename of the system.
RecordFileCalls systemRecordFileCalls();

// WriteRecordFile through the given calls.
Outcome WriteRecordFile(const TResultsRecord &record, const std::filesystem::path &programFolder,
                        const std::string &name, const RecordFileCalls &calls);

}  // namespace velarin
