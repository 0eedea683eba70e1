#include "results/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <random>
#include <string_view>

#include "results/cp1251.h"
#include "results/record_file_calls.h"
#include "results/utf8.h"

namespace velarin {
namespace {

constexpr std::string_view kExtension = ".lst";
constexpr std::string_view kLineBreak = "\r\n";
constexpr char kFolderSeparator = '/';
// A path separator of either system, a drive colon, or the end of a C string.
constexpr std::string_view kForbiddenNameCharacters{"/\\:\0", 4};
constexpr std::string_view kStreamWriteError = "Stream write error";
constexpr std::string_view kCannotCreatePrefix = "Cannot create file ";

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask
constexpr mode_t kModeBits = S_ISUID | S_ISGID | S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO;
constexpr uid_t kKeepOwner = static_cast<uid_t>(-1);
constexpr mode_t kAnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr int kTemporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr std::string_view kTemporaryPrefix = ".velarin-save-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kTemporaryAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kTemporaryRandomLength = 12;
constexpr int kTemporaryNameAttempts = 16;

// The folder is bytes on disk and need not be UTF-8 (an archive unpacked
// from another system); the message shows it readably.
Outcome cannotCreate(const std::string &fullPath)
{
    return Outcome::failure(std::string(kCannotCreatePrefix) + replaceInvalidUtf8(fullPath));
}

Outcome writeFailed()
{
    return Outcome::failure(std::string(kStreamWriteError));
}

// The name is only ever a file name inside the program folder.
bool isUsableName(const std::string &name)
{
    return name.find_first_of(kForbiddenNameCharacters) == std::string::npos && decodeUtf8(name).has_value();
}

// Writable for this program: the system lets it write, and the entry is
// not marked read-only by having no write bit at all (which the system
// would let a root user pass over).
bool isWritable(const std::string &path, const struct stat &info)
{
    return (info.st_mode & kAnyWriteBit) != 0 && access(path.c_str(), W_OK) == 0;
}

// Where the file goes: whether it may be created there, and the earlier
// file it replaces, if any.
struct Place
{
    bool usable = false;
    std::optional<struct stat> earlier;
};

// The folder is a writable folder, and the file name is free or names a
// writable regular file. Anything else there (a folder, a link that could
// lead out of the folder, a device) is not replaced.
Place inspect(const std::string &folder, const std::string &fullPath)
{
    struct stat info = {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !isWritable(folder, info))
        return {};
    if (lstat(fullPath.c_str(), &info) != 0)
        return {errno == ENOENT, std::nullopt};
    if (!S_ISREG(info.st_mode) || !isWritable(fullPath, info))
        return {};
    return {true, info};
}

// Every line in Windows-1251, each ended by CR LF. The record only admits
// lines the code page can hold, so this fails only if that promise breaks.
std::optional<std::string> fileContent(const TResultsRecord &record)
{
    std::string content;
    for (const auto &line : record.lines()) {
        const auto bytes = encodeCp1251(line);
        if (!bytes)
            return std::nullopt;
        content += *bytes;
        content += kLineBreak;
    }
    return content;
}

std::string randomTemporaryName()
{
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, kTemporaryAlphabet.size() - 1);
    std::string name(kTemporaryPrefix);
    for (int i = 0; i < kTemporaryRandomLength; ++i)
        name += kTemporaryAlphabet[pick(device)];
    name += kTemporarySuffix;
    return name;
}

// A new file of a free random name in the folder, or -1.
int createTemporary(const RecordFileCalls &calls, const std::string &folder, std::string &path)
{
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        path = folder + randomTemporaryName();
        const int fd = calls.open(path.c_str(), kTemporaryFlags, kNewFileMode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A replaced record must not become readable to more people than before:
// the new file takes the earlier one's mode, or the save fails. Owner and
// group are kept where the system allows; an ordinary user may keep only
// a group they belong to, and that is no reason to fail. The owner goes
// first because changing it may clear set-id bits.
bool keepAccess(const RecordFileCalls &calls, int fd, const struct stat &earlier)
{
    if (calls.changeOwner(fd, earlier.st_uid, earlier.st_gid) != 0)
        calls.changeOwner(fd, kKeepOwner, earlier.st_gid);
    return calls.changeMode(fd, earlier.st_mode & kModeBits) == 0;
}

// Writes all of data, taking short writes in turn; a write that makes no
// progress is a failure.
bool writeAll(const RecordFileCalls &calls, int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = calls.write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0 || static_cast<std::size_t>(written) > data.size())
            return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. The file is already in place, so a
// failure here cannot be undone and is not reported.
void syncFolder(const RecordFileCalls &calls, const std::string &folder)
{
    const int fd = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    calls.sync(fd);
    calls.close(fd);
}

}  // namespace

RecordFileCalls systemRecordFileCalls()
{
    return RecordFileCalls{
        .open = [](const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        .changeOwner = [](int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); },
        .changeMode = [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
        .write = [](int fd, const void *data, size_t size) { return ::write(fd, data, size); },
        .sync = [](int fd) { return ::fsync(fd); },
        .close = [](int fd) { return ::close(fd); },
        .rename = [](const char *from, const char *to) { return ::rename(from, to); },
    };
}

Outcome WriteRecordFile(const TResultsRecord &record, const std::filesystem::path &programFolder,
                        const std::string &name, const RecordFileCalls &calls)
{
    std::string folder = programFolder.native();
    if (!folder.empty() && folder.back() != kFolderSeparator)
        folder += kFolderSeparator;
    const std::string fullPath = folder + name + std::string(kExtension);

    if (folder.empty() || !isUsableName(name))
        return cannotCreate(fullPath);
    const Place place = inspect(folder, fullPath);
    if (!place.usable)
        return cannotCreate(fullPath);
    const auto content = fileContent(record);
    if (!content)
        return writeFailed();

    std::string temporary;
    const int fd = createTemporary(calls, folder, temporary);
    if (fd < 0)
        return cannotCreate(fullPath);
    // Before any content goes in, so the record is never readable wider.
    if (place.earlier && !keepAccess(calls, fd, *place.earlier)) {
        calls.close(fd);
        ::unlink(temporary.c_str());
        return cannotCreate(fullPath);
    }
    const bool written = writeAll(calls, fd, *content) && calls.sync(fd) == 0;
    const bool closed = calls.close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return writeFailed();
    }
    if (calls.rename(temporary.c_str(), fullPath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return cannotCreate(fullPath);
    }
    syncFolder(calls, folder);
    return Outcome::success();
}

Outcome WriteRecordFile(const TResultsRecord &record, const std::filesystem::path &programFolder,
                        const std::string &name)
{
    return WriteRecordFile(record, programFolder, name, systemRecordFileCalls());
}

std::string confirmationText(const std::string &name)
{
    return "Ваши результаты сохранены в файле " + name + std::string(kExtension) + " в папке программы";
}

}  // namespace velarin
