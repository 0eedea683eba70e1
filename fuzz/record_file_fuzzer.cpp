// Fuzzes the results record and its file writer together: arbitrary field
// texts and names, earlier files, folders, read-only files and links in the way,
// and any system call of the writer failing, writing short or being
// interrupted. Whatever happens, nothing may crash, nothing may be written
// outside the program folder, a failed save must leave the folder exactly
// as it was, and a good save must leave exactly the record's bytes.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "results/cp1251.h"
#include "results/record_file.h"
#include "results/record_file_calls.h"
#include "results/results_record.h"
#include "results/utf8.h"

namespace {

namespace fs = std::filesystem;
using namespace velarin;

constexpr int kMaxSaves = 4;
constexpr std::size_t kMaxFieldBytes = 48;
constexpr std::size_t kMaxStretchedBytes = 12000;  // enough to pass the 4095-byte line limit
constexpr std::size_t kMaxFaults = 10;
constexpr std::size_t kMaxNameBytesOnDisk = 255;
constexpr std::size_t kExtensionBytes = 4;  // ".lst"
constexpr std::size_t kFieldCount = 6;  // name, age, sex, profession, correct, score
constexpr std::size_t kBlockLineCount = 7;

// Shares of the 256 values of a fault byte: most calls go through.
constexpr std::uint8_t kFirstFailing = 160;
constexpr std::uint8_t kFirstShort = 200;
constexpr std::uint8_t kFirstInterrupted = 225;
constexpr std::uint8_t kFirstWithoutProgress = 245;

// What one call of the writer does, decided by one byte of the input.
enum class Fault { None, Fail, Short, Interrupt, NoProgress };

Fault faultOf(std::uint8_t byte)
{
    if (byte < kFirstFailing)
        return Fault::None;
    if (byte < kFirstShort)
        return Fault::Fail;
    if (byte < kFirstInterrupted)
        return Fault::Short;
    if (byte < kFirstWithoutProgress)
        return Fault::Interrupt;
    return Fault::NoProgress;
}

void check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "record file fuzzer: %s\n", what);
    std::abort();
}

// Kinds of entries in a snapshot of the program folder.
const std::string kFileEntry = "file:";
const std::string kReadOnlyFileEntry = "read-only file:";
const std::string kFolderEntry = "folder";
const std::string kLinkEntry = "link";

std::string g_sandbox;  // holds the program folder and nothing else
std::string g_program;  // the program folder, with its separator

std::string readBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// No write bit at all: read-only, even for a root user.
bool isReadOnly(const fs::path &file)
{
    const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (fs::status(file).permissions() & writeBits) == fs::perms::none;
}

// Every entry of the program folder with what it holds: its kind, and a
// file's bytes after the kind.
std::map<std::string, std::string> snapshot()
{
    std::map<std::string, std::string> entries;
    for (const auto &entry : fs::directory_iterator(g_program)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink())
            entries[name] = kLinkEntry;
        else if (entry.is_directory())
            entries[name] = kFolderEntry;
        else
            entries[name] = (isReadOnly(entry.path()) ? kReadOnlyFileEntry : kFileEntry) + readBytes(entry.path());
    }
    return entries;
}

void emptyProgramFolder()
{
    for (const auto &entry : fs::directory_iterator(g_program)) {
        std::error_code ignored;
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(entry.path());
    }
}

void removeSandbox()
{
    fs::remove_all(g_sandbox);
}

// A path the writer hands to the system must be the program folder or an
// entry directly in it.
bool insideProgramFolder(const char *path)
{
    const std::string p(path);
    if (p == g_program)
        return true;
    return p.size() > g_program.size() && p.compare(0, g_program.size(), g_program) == 0
        && p.find('/', g_program.size()) == std::string::npos;
}

// The writer's system calls with the faults of one save played in order.
class FaultyCalls
{
public:
    explicit FaultyCalls(std::vector<std::uint8_t> plan) : m_plan(std::move(plan)) { }

    RecordFileCalls calls()
    {
        return RecordFileCalls{
            [this](const char *path, int flags, mode_t mode) {
                check(insideProgramFolder(path), "opened a path outside the program folder");
                if (next() != Fault::None)
                    return failWith(EACCES);
                const int fd = ::open(path, flags, mode);
                if (fd >= 0)
                    m_open.insert(fd);
                return fd;
            },
            // Owner and mode: refused as for an ordinary user, or by the file system.
            [this](int fd, uid_t owner, gid_t group) {
                check(m_open.count(fd) == 1, "changed the owner of a file it did not open");
                return next() == Fault::None ? ::fchown(fd, owner, group) : failWith(EPERM);
            },
            [this](int fd, mode_t mode) {
                check(m_open.count(fd) == 1, "changed the mode of a file it did not open");
                return next() == Fault::None ? ::fchmod(fd, mode) : failWith(EPERM);
            },
            [this](int fd, const void *data, size_t size) -> ssize_t {
                check(m_open.count(fd) == 1, "wrote to a file it did not open");
                switch (next()) {
                case Fault::None:
                    return ::write(fd, data, size);
                case Fault::Fail:
                    return failWith(ENOSPC);
                case Fault::Short:
                    return ::write(fd, data, size / 2);
                case Fault::Interrupt:
                    return failWith(EINTR);
                case Fault::NoProgress:
                    return 0;
                }
                return 0;
            },
            [this](int fd) {
                check(m_open.count(fd) == 1, "flushed a file it did not open");
                // A real flush only slows the fuzzer down; its failure is what matters.
                return next() == Fault::None ? 0 : failWith(EIO);
            },
            [this](int fd) {
                check(m_open.erase(fd) == 1, "closed a file it did not open");
                ::close(fd);  // the descriptor is gone even when close reports an error
                return next() == Fault::None ? 0 : failWith(EIO);
            },
            [this](const char *from, const char *to) {
                check(insideProgramFolder(from) && insideProgramFolder(to), "renamed outside the program folder");
                if (next() != Fault::None)
                    return failWith(EXDEV);
                return ::rename(from, to);
            },
        };
    }

    bool allClosed() const { return m_open.empty(); }

private:
    Fault next()
    {
        // An interruption is only ever a single one in a row, as in life.
        Fault fault = m_step < m_plan.size() ? faultOf(m_plan[m_step]) : Fault::None;
        ++m_step;
        if (fault == Fault::Interrupt && m_lastInterrupted)
            fault = Fault::None;
        m_lastInterrupted = fault == Fault::Interrupt;
        return fault;
    }

    static int failWith(int error)
    {
        errno = error;
        return -1;
    }

    std::vector<std::uint8_t> m_plan;
    std::size_t m_step = 0;
    bool m_lastInterrupted = false;
    std::set<int> m_open;
};

// A name that is a plain file name the file system takes.
bool isPlainName(const std::string &name)
{
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos && decodeUtf8(name).has_value()
        && name.size() + kExtensionBytes <= kMaxNameBytesOnDisk;
}

std::string expectedFileBytes(const TResultsRecord &record)
{
    std::string bytes;
    for (const auto &line : record.lines()) {
        const auto encoded = encodeCp1251(line);
        check(encoded.has_value(), "the record holds a line the code page cannot hold");
        check(encoded->size() <= kMaxRecordLineBytes, "the record holds an over-long line");
        check(encoded->find_first_of("\r\n") == std::string::npos, "a record line holds a line break");
        check(decodeCp1251(*encoded) == line, "a record line does not survive the code page");
        bytes += *encoded + "\r\n";
    }
    return bytes;
}

// What may stand where the file goes, as in a user's folder. The last
// value is kMaxValue, for FuzzedDataProvider::ConsumeEnum.
enum class Obstacle { None, EarlierFile, folder, ReadOnlyFile, link, kMaxValue = link };

// Puts something in the way of the file.
void prepareTarget(FuzzedDataProvider &input, Obstacle obstacle, const std::string &name)
{
    if (!isPlainName(name))
        return;  // never create anything from a name that could leave the folder
    const fs::path target = g_program + name + ".lst";
    std::error_code ignored;
    fs::remove_all(target, ignored);
    switch (obstacle) {
    case Obstacle::EarlierFile: {  // not necessarily one of ours
        std::ofstream(target, std::ios::binary) << input.ConsumeRandomLengthString(kMaxFieldBytes);
        break;
    }
    case Obstacle::folder:
        fs::create_directory(target, ignored);
        break;
    case Obstacle::ReadOnlyFile:
        std::ofstream(target, std::ios::binary) << "read-only\r\n";
        fs::permissions(target, fs::perms::owner_read, ignored);
        break;
    case Obstacle::link:  // it would lead out of the folder if it were followed
        fs::create_symlink("../outside.txt", target, ignored);
        break;
    case Obstacle::None:  // whatever the earlier saves left
        break;
    }
}

// How one save goes, read from the input before the texts: integers come
// from the input's end and the texts from its front, so short inputs still
// steer every decision.
struct SavePlan
{
    bool keepLastName = false;  // else the name is the name field, as in the window
    Obstacle obstacle = Obstacle::None;
    std::size_t stretchedField = 0;  // kFieldCount: none
    std::size_t stretchTimes = 1;
    std::vector<std::uint8_t> faults;
};

SavePlan readPlan(FuzzedDataProvider &input)
{
    SavePlan plan;
    plan.keepLastName = input.ConsumeBool();
    plan.obstacle = input.ConsumeEnum<Obstacle>();
    plan.stretchedField = input.ConsumeIntegralInRange<std::size_t>(0, kFieldCount);
    plan.stretchTimes = input.ConsumeIntegralInRange<std::size_t>(1, kMaxStretchedBytes);
    const auto faults = input.ConsumeIntegralInRange<std::size_t>(0, kMaxFaults);
    for (std::size_t i = 0; i < faults; ++i)
        plan.faults.push_back(input.ConsumeIntegral<std::uint8_t>());
    return plan;
}

// Stretches a field towards and past the line limit.
std::string stretched(const std::string &text, std::size_t times)
{
    std::string out;
    while (times-- > 0 && out.size() + text.size() <= kMaxStretchedBytes)
        out += text;
    return out;
}

void oneSave(FuzzedDataProvider &input, TResultsRecord &record, std::string &name)
{
    SavePlan plan = readPlan(input);
    std::string fields[kFieldCount];
    for (auto &field : fields)
        field = input.ConsumeRandomLengthString(kMaxFieldBytes);
    if (plan.stretchedField < kFieldCount)
        fields[plan.stretchedField] = stretched(fields[plan.stretchedField], plan.stretchTimes);
    if (!plan.keepLastName)
        name = fields[0];
    prepareTarget(input, plan.obstacle, name);

    const auto linesBefore = record.lines();
    const Outcome appended = record.AppendBlock(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    if (!appended.ok()) {
        check(record.lines() == linesBefore, "a refused block changed the record");
        check(decodeUtf8(appended.message()).has_value() && appended.message().back() == '.',
              "a refusal message is not a finished sentence");
        return;  // the window writes nothing after a refusal
    }
    check(record.lines().size() == linesBefore.size() + kBlockLineCount, "a block is not seven lines");

    const bool faultless = plan.faults.empty();
    FaultyCalls faulty(std::move(plan.faults));
    const auto before = snapshot();
    const Outcome saved = WriteRecordFile(record, g_program, name, faulty.calls());
    const auto after = snapshot();

    check(faulty.allClosed(), "a file was left open");
    check(fs::directory_iterator(g_sandbox) != fs::directory_iterator()
              && std::next(fs::directory_iterator(g_sandbox)) == fs::directory_iterator(),
          "something was written beside the program folder");
    const std::string fileName = name + ".lst";
    // A folder or a read-only file of that name is never replaced.
    const auto existing = before.find(fileName);
    const bool blocked = existing != before.end() && !existing->second.starts_with(kFileEntry);
    if (saved.ok()) {
        check(isPlainName(name), "a name that is no plain file name was saved");
        check(!blocked, "a folder or a read-only file was replaced");
        auto expected = before;
        expected[fileName] = kFileEntry + expectedFileBytes(record);
        check(after == expected, "a good save left other bytes than the record's, or debris");
    } else {
        check(after == before, "a failed save changed the program folder");
        check(saved.message() == "Stream write error"
                  || saved.message() == "Cannot create file " + replaceInvalidUtf8(g_program + fileName),
              "an unexpected failure message");
        check(decodeUtf8(saved.message()).has_value(), "a failure message is not UTF-8");
        check(!(faultless && isPlainName(name) && !blocked), "a plain save without faults failed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::string pattern = (fs::temp_directory_path() / "velarin-fuzz-XXXXXX").string();
    check(mkdtemp(pattern.data()) != nullptr, "cannot make the sandbox");
    g_sandbox = pattern;
    g_program = g_sandbox + "/program/";
    fs::create_directory(g_program);
    std::atexit(removeSandbox);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    emptyProgramFolder();
    TResultsRecord record;
    std::string name;
    const int saves = input.ConsumeIntegralInRange(1, kMaxSaves);
    for (int i = 0; i < saves; ++i)
        oneSave(input, record, name);
    return 0;
}
