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

constexpr std::string_view Extension = ".lst";
constexpr std::string_view LineBreak = "\r\n";
constexpr char FolderSeparator = '/';
// A path separator of either system, a drive colon, or the end of a C string.
constexpr std::string_view ForbiddenNameCharacters{"/\\:\0", 4};
constexpr std::string_view StreamWriteError = "Stream write error";
constexpr std::string_view CannotCreatePrefix = "Cannot create file ";

constexpr mode_t NewFileMode = 0666;  // narrowed by the user's umask
constexpr mode_t ModeBits = S_ISUID | S_ISGID | S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO;
constexpr uid_t KeepOwner = static_cast<uid_t>(-1);
constexpr mode_t AnyWriteBit = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr int TemporaryFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr std::string_view TemporaryPrefix = ".velarin-save-";
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view TemporaryAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int TemporaryRandomLength = 12;
constexpr int TemporaryNameAttempts = 16;

// The folder is bytes on disk and need not be UTF-8 (an archive unpacked
// from another system); the message shows it readably.
TOutcome CannotCreate(const std::string &fullPath)
{
    return TOutcome::Failure(std::string(CannotCreatePrefix) + ReplaceInvalidUtf8(fullPath));
}

TOutcome WriteFailed()
{
    return TOutcome::Failure(std::string(StreamWriteError));
}

// The name is only ever a file name inside the program folder.
bool IsUsableName(const std::string &name)
{
    return name.find_first_of(ForbiddenNameCharacters) == std::string::npos && DecodeUtf8(name).has_value();
}

// Writable for this program: the system lets it write, and the entry is
// not marked read-only by having no write bit at all (which the system
// would let a root user pass over).
bool IsWritable(const std::string &path, const struct stat &info)
{
    return (info.st_mode & AnyWriteBit) != 0 && access(path.c_str(), W_OK) == 0;
}

// Where the file goes: whether it may be created there, and the earlier
// file it replaces, if any.
struct TPlace
{
    bool Usable = false;
    std::optional<struct stat> Earlier;
};

// The folder is a writable folder, and the file name is free or names a
// writable regular file. Anything else there (a folder, a link that could
// lead out of the folder, a device) is not replaced.
TPlace Inspect(const std::string &folder, const std::string &fullPath)
{
    struct stat info = {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || !IsWritable(folder, info))
        return {};
    if (lstat(fullPath.c_str(), &info) != 0)
        return {errno == ENOENT, std::nullopt};
    if (!S_ISREG(info.st_mode) || !IsWritable(fullPath, info))
        return {};
    return {true, info};
}

// Every line in Windows-1251, each ended by CR LF. The record only admits
// lines the code page can hold, so this fails only if that promise breaks.
std::optional<std::string> FileContent(const TResultsRecord &record)
{
    std::string content;
    for (const auto &line : record.Lines()) {
        const auto bytes = EncodeCp1251(line);
        if (!bytes)
            return std::nullopt;
        content += *bytes;
        content += LineBreak;
    }
    return content;
}

std::string RandomTemporaryName()
{
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, TemporaryAlphabet.size() - 1);
    std::string name(TemporaryPrefix);
    for (int i = 0; i < TemporaryRandomLength; ++i)
        name += TemporaryAlphabet[pick(device)];
    name += TemporarySuffix;
    return name;
}

// A new file of a free random name in the folder, or -1.
int CreateTemporary(const TRecordFileCalls &calls, const std::string &folder, std::string &path)
{
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
        path = folder + RandomTemporaryName();
        const int fd = calls.Open(path.c_str(), TemporaryFlags, NewFileMode);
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
bool KeepAccess(const TRecordFileCalls &calls, int fd, const struct stat &earlier)
{
    if (calls.ChangeOwner(fd, earlier.st_uid, earlier.st_gid) != 0)
        calls.ChangeOwner(fd, KeepOwner, earlier.st_gid);
    return calls.ChangeMode(fd, earlier.st_mode & ModeBits) == 0;
}

// Writes all of data, taking short writes in turn; a write that makes no
// progress is a failure.
bool WriteAll(const TRecordFileCalls &calls, int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = calls.Write(fd, data.data(), data.size());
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
void SyncFolder(const TRecordFileCalls &calls, const std::string &folder)
{
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    calls.Sync(fd);
    calls.Close(fd);
}

}  // namespace

TRecordFileCalls SystemRecordFileCalls()
{
    return TRecordFileCalls{
        .Open = [](const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        .ChangeOwner = [](int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); },
        .ChangeMode = [](int fd, mode_t mode) { return ::fchmod(fd, mode); },
        .Write = [](int fd, const void *data, size_t size) { return ::write(fd, data, size); },
        .Sync = [](int fd) { return ::fsync(fd); },
        .Close = [](int fd) { return ::close(fd); },
        .Rename = [](const char *from, const char *to) { return ::rename(from, to); },
    };
}

TOutcome WriteRecordFile(const TResultsRecord &record, const std::filesystem::path &programFolder,
                         const std::string &name, const TRecordFileCalls &calls)
{
    std::string folder = programFolder.native();
    if (!folder.empty() && folder.back() != FolderSeparator)
        folder += FolderSeparator;
    const std::string fullPath = folder + name + std::string(Extension);

    if (folder.empty() || !IsUsableName(name))
        return CannotCreate(fullPath);
    const TPlace place = Inspect(folder, fullPath);
    if (!place.Usable)
        return CannotCreate(fullPath);
    const auto content = FileContent(record);
    if (!content)
        return WriteFailed();

    std::string temporary;
    const int fd = CreateTemporary(calls, folder, temporary);
    if (fd < 0)
        return CannotCreate(fullPath);
    // Before any content goes in, so the record is never readable wider.
    if (place.Earlier && !KeepAccess(calls, fd, *place.Earlier)) {
        calls.Close(fd);
        ::unlink(temporary.c_str());
        return CannotCreate(fullPath);
    }
    const bool written = WriteAll(calls, fd, *content) && calls.Sync(fd) == 0;
    const bool closed = calls.Close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return WriteFailed();
    }
    if (calls.Rename(temporary.c_str(), fullPath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return CannotCreate(fullPath);
    }
    SyncFolder(calls, folder);
    return TOutcome::Success();
}

TOutcome WriteRecordFile(const TResultsRecord &record, const std::filesystem::path &programFolder,
                         const std::string &name)
{
    return WriteRecordFile(record, programFolder, name, SystemRecordFileCalls());
}

std::string ConfirmationText(const std::string &name)
{
    return "Ваши результаты сохранены в файле " + name + std::string(Extension) + " в папке программы";
}

}  // namespace velarin
