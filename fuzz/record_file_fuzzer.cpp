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

constexpr int MaxSaves = 4;
constexpr std::size_t MaxFieldBytes = 48;
constexpr std::size_t MaxStretchedBytes = 12000;  // enough to pass the 4095-byte line limit
constexpr std::size_t MaxFaults = 10;
constexpr std::size_t MaxNameBytesOnDisk = 255;
constexpr std::size_t ExtensionBytes = 4;  // ".lst"
constexpr std::size_t FieldCount = 6;  // name, age, sex, profession, correct, score
constexpr std::size_t BlockLineCount = 7;

// Shares of the 256 values of a fault byte: most calls go through.
constexpr std::uint8_t FirstFailing = 160;
constexpr std::uint8_t FirstShort = 200;
constexpr std::uint8_t FirstInterrupted = 225;
constexpr std::uint8_t FirstWithoutProgress = 245;

// What one call of the writer does, decided by one byte of the input.
enum class TFault { None, Fail, Short, Interrupt, NoProgress };

TFault FaultOf(std::uint8_t byte)
{
    if (byte < FirstFailing)
        return TFault::None;
    if (byte < FirstShort)
        return TFault::Fail;
    if (byte < FirstInterrupted)
        return TFault::Short;
    if (byte < FirstWithoutProgress)
        return TFault::Interrupt;
    return TFault::NoProgress;
}

void Check(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "record file fuzzer: %s\n", what);
    std::abort();
}

// Kinds of entries in a snapshot of the program folder.
const std::string FileEntry = "file:";
const std::string ReadOnlyFileEntry = "read-only file:";
const std::string FolderEntry = "folder";
const std::string LinkEntry = "link";

std::string g_sandbox;  // holds the program folder and nothing else
std::string g_program;  // the program folder, with its separator

std::string ReadBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// No write bit at all: read-only, even for a root user.
bool IsReadOnly(const fs::path &file)
{
    const auto writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (fs::status(file).permissions() & writeBits) == fs::perms::none;
}

// Every entry of the program folder with what it holds: its kind, and a
// file's bytes after the kind.
std::map<std::string, std::string> Snapshot()
{
    std::map<std::string, std::string> entries;
    for (const auto &entry : fs::directory_iterator(g_program)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink())
            entries[name] = LinkEntry;
        else if (entry.is_directory())
            entries[name] = FolderEntry;
        else
            entries[name] = (IsReadOnly(entry.path()) ? ReadOnlyFileEntry : FileEntry) + ReadBytes(entry.path());
    }
    return entries;
}

void EmptyProgramFolder()
{
    for (const auto &entry : fs::directory_iterator(g_program)) {
        std::error_code ignored;
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(entry.path());
    }
}

void RemoveSandbox()
{
    fs::remove_all(g_sandbox);
}

// A path the writer hands to the system must be the program folder or an
// entry directly in it.
bool InsideProgramFolder(const char *path)
{
    const std::string p(path);
    if (p == g_program)
        return true;
    return p.size() > g_program.size() && p.compare(0, g_program.size(), g_program) == 0
        && p.find('/', g_program.size()) == std::string::npos;
}

// The writer's system calls with the faults of one save played in order.
class TFaultyCalls
{
public:
    explicit TFaultyCalls(std::vector<std::uint8_t> plan) : m_plan(std::move(plan)) { }

    TRecordFileCalls Calls()
    {
        return TRecordFileCalls{
            [this](const char *path, int flags, mode_t mode) {
                Check(InsideProgramFolder(path), "opened a path outside the program folder");
                if (Next() != TFault::None)
                    return FailWith(EACCES);
                const int fd = ::open(path, flags, mode);
                if (fd >= 0)
                    m_open.insert(fd);
                return fd;
            },
            // Owner and mode: refused as for an ordinary user, or by the file system.
            [this](int fd, uid_t owner, gid_t group) {
                Check(m_open.count(fd) == 1, "changed the owner of a file it did not open");
                return Next() == TFault::None ? ::fchown(fd, owner, group) : FailWith(EPERM);
            },
            [this](int fd, mode_t mode) {
                Check(m_open.count(fd) == 1, "changed the mode of a file it did not open");
                return Next() == TFault::None ? ::fchmod(fd, mode) : FailWith(EPERM);
            },
            [this](int fd, const void *data, size_t size) -> ssize_t {
                Check(m_open.count(fd) == 1, "wrote to a file it did not open");
                switch (Next()) {
                case TFault::None:
                    return ::write(fd, data, size);
                case TFault::Fail:
                    return FailWith(ENOSPC);
                case TFault::Short:
                    return ::write(fd, data, size / 2);
                case TFault::Interrupt:
                    return FailWith(EINTR);
                case TFault::NoProgress:
                    return 0;
                }
                return 0;
            },
            [this](int fd) {
                Check(m_open.count(fd) == 1, "flushed a file it did not open");
                // A real flush only slows the fuzzer down; its failure is what matters.
                return Next() == TFault::None ? 0 : FailWith(EIO);
            },
            [this](int fd) {
                Check(m_open.erase(fd) == 1, "closed a file it did not open");
                ::close(fd);  // the descriptor is gone even when close reports an error
                return Next() == TFault::None ? 0 : FailWith(EIO);
            },
            [this](const char *from, const char *to) {
                Check(InsideProgramFolder(from) && InsideProgramFolder(to), "renamed outside the program folder");
                if (Next() != TFault::None)
                    return FailWith(EXDEV);
                return ::rename(from, to);
            },
        };
    }

    bool AllClosed() const { return m_open.empty(); }

private:
    TFault Next()
    {
        // An interruption is only ever a single one in a row, as in life.
        TFault fault = m_step < m_plan.size() ? FaultOf(m_plan[m_step]) : TFault::None;
        ++m_step;
        if (fault == TFault::Interrupt && m_lastInterrupted)
            fault = TFault::None;
        m_lastInterrupted = fault == TFault::Interrupt;
        return fault;
    }

    static int FailWith(int error)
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
bool IsPlainName(const std::string &name)
{
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos && DecodeUtf8(name).has_value()
        && name.size() + ExtensionBytes <= MaxNameBytesOnDisk;
}

std::string ExpectedFileBytes(const TResultsRecord &record)
{
    std::string bytes;
    for (const auto &line : record.Lines()) {
        const auto encoded = EncodeCp1251(line);
        Check(encoded.has_value(), "the record holds a line the code page cannot hold");
        Check(encoded->size() <= MaxRecordLineBytes, "the record holds an over-long line");
        Check(encoded->find_first_of("\r\n") == std::string::npos, "a record line holds a line break");
        Check(DecodeCp1251(*encoded) == line, "a record line does not survive the code page");
        bytes += *encoded + "\r\n";
    }
    return bytes;
}

// What may stand where the file goes, as in a user's folder. The last
// value is kMaxValue, for FuzzedDataProvider::ConsumeEnum.
enum class TObstacle { None, EarlierFile, Folder, ReadOnlyFile, Link, kMaxValue = Link };

// Puts something in the way of the file.
void PrepareTarget(FuzzedDataProvider &input, TObstacle obstacle, const std::string &name)
{
    if (!IsPlainName(name))
        return;  // never create anything from a name that could leave the folder
    const fs::path target = g_program + name + ".lst";
    std::error_code ignored;
    fs::remove_all(target, ignored);
    switch (obstacle) {
    case TObstacle::EarlierFile: {  // not necessarily one of ours
        std::ofstream(target, std::ios::binary) << input.ConsumeRandomLengthString(MaxFieldBytes);
        break;
    }
    case TObstacle::Folder:
        fs::create_directory(target, ignored);
        break;
    case TObstacle::ReadOnlyFile:
        std::ofstream(target, std::ios::binary) << "read-only\r\n";
        fs::permissions(target, fs::perms::owner_read, ignored);
        break;
    case TObstacle::Link:  // it would lead out of the folder if it were followed
        fs::create_symlink("../outside.txt", target, ignored);
        break;
    case TObstacle::None:  // whatever the earlier saves left
        break;
    }
}

// How one save goes, read from the input before the texts: integers come
// from the input's end and the texts from its front, so short inputs still
// steer every decision.
struct TSavePlan
{
    bool KeepLastName = false;  // else the name is the name field, as in the window
    TObstacle Obstacle = TObstacle::None;
    std::size_t StretchedField = 0;  // FieldCount: none
    std::size_t StretchTimes = 1;
    std::vector<std::uint8_t> Faults;
};

TSavePlan ReadPlan(FuzzedDataProvider &input)
{
    TSavePlan plan;
    plan.KeepLastName = input.ConsumeBool();
    plan.Obstacle = input.ConsumeEnum<TObstacle>();
    plan.StretchedField = input.ConsumeIntegralInRange<std::size_t>(0, FieldCount);
    plan.StretchTimes = input.ConsumeIntegralInRange<std::size_t>(1, MaxStretchedBytes);
    const auto faults = input.ConsumeIntegralInRange<std::size_t>(0, MaxFaults);
    for (std::size_t i = 0; i < faults; ++i)
        plan.Faults.push_back(input.ConsumeIntegral<std::uint8_t>());
    return plan;
}

// Stretches a field towards and past the line limit.
std::string Stretched(const std::string &text, std::size_t times)
{
    std::string out;
    while (times-- > 0 && out.size() + text.size() <= MaxStretchedBytes)
        out += text;
    return out;
}

void OneSave(FuzzedDataProvider &input, TResultsRecord &record, std::string &name)
{
    TSavePlan plan = ReadPlan(input);
    std::string fields[FieldCount];
    for (auto &field : fields)
        field = input.ConsumeRandomLengthString(MaxFieldBytes);
    if (plan.StretchedField < FieldCount)
        fields[plan.StretchedField] = Stretched(fields[plan.StretchedField], plan.StretchTimes);
    if (!plan.KeepLastName)
        name = fields[0];
    PrepareTarget(input, plan.Obstacle, name);

    const auto linesBefore = record.Lines();
    const TOutcome appended = record.AppendBlock(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    if (!appended.Ok()) {
        Check(record.Lines() == linesBefore, "a refused block changed the record");
        Check(DecodeUtf8(appended.Message()).has_value() && appended.Message().back() == '.',
              "a refusal message is not a finished sentence");
        return;  // the window writes nothing after a refusal
    }
    Check(record.Lines().size() == linesBefore.size() + BlockLineCount, "a block is not seven lines");

    const bool faultless = plan.Faults.empty();
    TFaultyCalls faulty(std::move(plan.Faults));
    const auto before = Snapshot();
    const TOutcome saved = WriteRecordFile(record, g_program, name, faulty.Calls());
    const auto after = Snapshot();

    Check(faulty.AllClosed(), "a file was left open");
    Check(fs::directory_iterator(g_sandbox) != fs::directory_iterator()
              && std::next(fs::directory_iterator(g_sandbox)) == fs::directory_iterator(),
          "something was written beside the program folder");
    const std::string fileName = name + ".lst";
    // A folder or a read-only file of that name is never replaced.
    const auto existing = before.find(fileName);
    const bool blocked = existing != before.end() && !existing->second.starts_with(FileEntry);
    if (saved.Ok()) {
        Check(IsPlainName(name), "a name that is no plain file name was saved");
        Check(!blocked, "a folder or a read-only file was replaced");
        auto expected = before;
        expected[fileName] = FileEntry + ExpectedFileBytes(record);
        Check(after == expected, "a good save left other bytes than the record's, or debris");
    } else {
        Check(after == before, "a failed save changed the program folder");
        Check(saved.Message() == "Stream write error"
                  || saved.Message() == "Cannot create file " + ReplaceInvalidUtf8(g_program + fileName),
              "an unexpected failure message");
        Check(DecodeUtf8(saved.Message()).has_value(), "a failure message is not UTF-8");
        Check(!(faultless && IsPlainName(name) && !blocked), "a plain save without faults failed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::string pattern = (fs::temp_directory_path() / "velarin-fuzz-XXXXXX").string();
    Check(mkdtemp(pattern.data()) != nullptr, "cannot make the sandbox");
    g_sandbox = pattern;
    g_program = g_sandbox + "/program/";
    fs::create_directory(g_program);
    std::atexit(RemoveSandbox);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    EmptyProgramFolder();
    TResultsRecord record;
    std::string name;
    const int saves = input.ConsumeIntegralInRange(1, MaxSaves);
    for (int i = 0; i < saves; ++i)
        OneSave(input, record, name);
    return 0;
}
