// Saving over an earlier record must not open it up to more people: the
// new file has the earlier one's mode before any content goes in, and its
// owner and group where the system allows. A new record gets the default
// mode. Giving files to other users needs root, as these tests run.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "autotests/support/temp_folder.h"
#include "results/record_file.h"
#include "results/record_file_calls.h"

namespace velarin::testing {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kRoot = 0;
constexpr gid_t kRootGroup = 0;
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
constexpr gid_t kSharedGroup = 4321;  // need not exist
constexpr mode_t kModeBits = 07777;
const std::string kEarlierBytes = "earlier\r\n";

// Who may do what with a file.
struct Access
{
    mode_t mode;
    uid_t owner;
    gid_t group;

    bool operator==(const Access &) const = default;
};

void PrintTo(const Access &access, std::ostream *out)
{
    char text[64];
    std::snprintf(text, sizeof text, "mode %04o, owner %u, group %u", static_cast<unsigned>(access.mode),
                  static_cast<unsigned>(access.owner), static_cast<unsigned>(access.group));
    *out << text;
}

Access accessOf(const struct stat &info)
{
    return {static_cast<mode_t>(info.st_mode & kModeBits), info.st_uid, info.st_gid};
}

struct stat statOf(const fs::path &file)
{
    struct stat info = {};
    EXPECT_EQ(stat(file.c_str(), &info), 0) << file;
    return info;
}

class RecordFileAccess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != kRoot)
            GTEST_SKIP() << "giving files to other users needs root";
        ASSERT_TRUE(m_record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").ok());
    }

    fs::path target() const { return m_folder.program() / "Анна.lst"; }

    void makeEarlier(const Access &access)
    {
        TempFolder::writeBytes(target(), kEarlierBytes);
        ASSERT_EQ(chown(target().c_str(), access.owner, access.group), 0);
        ASSERT_EQ(chmod(target().c_str(), access.mode), 0);
    }

    Outcome save(const RecordFileCalls &calls = systemRecordFileCalls())
    {
        return WriteRecordFile(m_record, m_folder.program(), "Анна", calls);
    }

    TempFolder m_folder;
    TResultsRecord m_record;
};

class KeptAccess : public RecordFileAccess, public ::testing::WithParamInterface<Access>
{ };

TEST_P(KeptAccess, FromBeforeTheFirstByte)
{
    const Access earlier = GetParam();
    makeEarlier(earlier);
    std::optional<Access> atFirstWrite;
    RecordFileCalls calls = systemRecordFileCalls();
    calls.write = [&atFirstWrite](int fd, const void *data, size_t size) {
        struct stat info = {};
        if (!atFirstWrite && fstat(fd, &info) == 0)
            atFirstWrite = accessOf(info);
        return ::write(fd, data, size);
    };
    const Outcome outcome = save(calls);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_EQ(atFirstWrite, earlier) << "the content went into a file open to others";
    EXPECT_EQ(accessOf(statOf(target())), earlier);
    EXPECT_NE(TempFolder::readBytes(target()), kEarlierBytes);
    EXPECT_EQ(TempFolder::entries(m_folder.program()), std::set<std::string>{"Анна.lst"});
}

INSTANTIATE_TEST_SUITE_P(Table, KeptAccess,
                         ::testing::Values(Access{0600, kNobody, kNoGroup},  // another user's private record
                                           Access{0640, kNobody, kRootGroup}, Access{0660, kRoot, kSharedGroup},
                                           Access{0604, kRoot, kRootGroup},
                                           // Changing the owner clears these: it must come first.
                                           Access{06770, kNobody, kSharedGroup}),
                         [](const ::testing::TestParamInfo<Access> &info) {
                             char name[64];
                             std::snprintf(name, sizeof name, "mode_%04o_owner_%u_group_%u",
                                           static_cast<unsigned>(info.param.mode),
                                           static_cast<unsigned>(info.param.owner),
                                           static_cast<unsigned>(info.param.group));
                             return std::string(name);
                         });

TEST_F(RecordFileAccess, ModeThatCannotBeKeptFailsTheSaveAndKeepsTheEarlierFile)
{
    const Access earlier{0600, kNobody, kNoGroup};
    makeEarlier(earlier);
    const ino_t earlierFile = statOf(target()).st_ino;
    RecordFileCalls calls = systemRecordFileCalls();
    calls.changeMode = [](int, mode_t) {
        errno = EPERM;
        return -1;
    };
    EXPECT_EQ(save(calls).message(), "Cannot create file " + target().string());
    EXPECT_EQ(statOf(target()).st_ino, earlierFile);
    EXPECT_EQ(accessOf(statOf(target())), earlier);
    EXPECT_EQ(TempFolder::readBytes(target()), kEarlierBytes);
    EXPECT_EQ(TempFolder::entries(m_folder.program()), std::set<std::string>{"Анна.lst"});
}

// Owner-writable is writable, but without any write bit a record is
// read-only even for root, and is not replaced.
TEST_F(RecordFileAccess, ReadOnlyPrivateRecordIsNotReplaced)
{
    const Access earlier{0400, kNobody, kNoGroup};
    makeEarlier(earlier);
    const auto before = m_folder.snapshot();
    EXPECT_EQ(save().message(), "Cannot create file " + target().string());
    EXPECT_EQ(m_folder.snapshot(), before);
    EXPECT_EQ(accessOf(statOf(target())), earlier);
}

// An ordinary user cannot give a file away, and can only give it a group
// they belong to: the save keeps what it may and still succeeds.
struct OrdinaryUserCase
{
    const char *description;
    std::vector<gid_t> groups;  // besides their own
    Access earlier;
    Access kept;
};

void PrintTo(const OrdinaryUserCase &c, std::ostream *out)
{
    *out << c.description;
}

class OrdinaryUser : public RecordFileAccess, public ::testing::WithParamInterface<OrdinaryUserCase>
{ };

TEST_P(OrdinaryUser, KeepsWhatTheSystemAllows)
{
    const OrdinaryUserCase &c = GetParam();
    makeEarlier(c.earlier);
    // Let the user reach the program folder and write in it.
    fs::permissions(m_folder.sandbox(), fs::perms::others_exec, fs::perm_options::add);
    ASSERT_EQ(chown(m_folder.program().c_str(), kNobody, kNoGroup), 0);

    constexpr int kSaved = 0;
    constexpr int kSaveFailed = 1;
    constexpr int kNoSuchUser = 2;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (setgroups(c.groups.size(), c.groups.data()) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0)
            _exit(kNoSuchUser);
        _exit(save().ok() ? kSaved : kSaveFailed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kSaved);
    EXPECT_EQ(accessOf(statOf(target())), c.kept);
    EXPECT_NE(TempFolder::readBytes(target()), kEarlierBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OrdinaryUser,
    ::testing::Values(
        OrdinaryUserCase{
            "keeps_a_group_of_theirs", {kSharedGroup}, {0664, kRoot, kSharedGroup}, {0664, kNobody, kSharedGroup}},
        OrdinaryUserCase{"keeps_the_mode_alone", {}, {0666, kRoot, kRootGroup}, {0666, kNobody, kNoGroup}}),
    [](const ::testing::TestParamInfo<OrdinaryUserCase> &info) { return std::string(info.param.description); });

// A record that did not exist gets 0666 narrowed by the umask, as any new
// file of the user's.
class NewRecord : public ::testing::TestWithParam<mode_t>
{ };

TEST_P(NewRecord, GetsTheDefaultMode)
{
    TempFolder folder;
    TResultsRecord record;
    ASSERT_TRUE(record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").ok());
    const mode_t mask = GetParam();
    const mode_t previous = umask(mask);
    const Outcome outcome = WriteRecordFile(record, folder.program(), "Анна");
    umask(previous);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_EQ(accessOf(statOf(folder.program() / "Анна.lst")),
              (Access{static_cast<mode_t>(0666 & ~mask), geteuid(), getegid()}));
}

INSTANTIATE_TEST_SUITE_P(Umasks, NewRecord, ::testing::Values(022, 077, 002),
                         [](const ::testing::TestParamInfo<mode_t> &info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "umask_%03o", static_cast<unsigned>(info.param));
                             return std::string(name);
                         });

}  // namespace
}  // namespace velarin::testing
