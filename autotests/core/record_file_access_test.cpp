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

#include "results/record_file.h"
#include "results/record_file_calls.h"
#include "autotests/core/temp_folder.h"

namespace velarin {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Root = 0;
constexpr gid_t RootGroup = 0;
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
constexpr gid_t SharedGroup = 4321;  // need not exist
constexpr mode_t ModeBits = 07777;
const std::string EarlierBytes = "earlier\r\n";

// Who may do what with a file.
struct TAccess
{
    mode_t Mode;
    uid_t Owner;
    gid_t Group;

    bool operator==(const TAccess &) const = default;
};

void PrintTo(const TAccess &access, std::ostream *out)
{
    char text[64];
    std::snprintf(text, sizeof text, "mode %04o, owner %u, group %u", static_cast<unsigned>(access.Mode),
                  static_cast<unsigned>(access.Owner), static_cast<unsigned>(access.Group));
    *out << text;
}

TAccess AccessOf(const struct stat &info)
{
    return {static_cast<mode_t>(info.st_mode & ModeBits), info.st_uid, info.st_gid};
}

struct stat StatOf(const fs::path &file)
{
    struct stat info = {};
    EXPECT_EQ(stat(file.c_str(), &info), 0) << file;
    return info;
}

class RecordFileAccess : public testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != Root)
            GTEST_SKIP() << "giving files to other users needs root";
        ASSERT_TRUE(m_record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").Ok());
    }

    fs::path Target() const { return m_folder.Program() / "Анна.lst"; }

    void MakeEarlier(const TAccess &access)
    {
        TTempFolder::WriteBytes(Target(), EarlierBytes);
        ASSERT_EQ(chown(Target().c_str(), access.Owner, access.Group), 0);
        ASSERT_EQ(chmod(Target().c_str(), access.Mode), 0);
    }

    TOutcome Save(const TRecordFileCalls &calls = SystemRecordFileCalls())
    {
        return WriteRecordFile(m_record, m_folder.Program(), "Анна", calls);
    }

    TTempFolder m_folder;
    TResultsRecord m_record;
};

class KeptAccess : public RecordFileAccess, public testing::WithParamInterface<TAccess>
{ };

TEST_P(KeptAccess, FromBeforeTheFirstByte)
{
    const TAccess earlier = GetParam();
    MakeEarlier(earlier);
    std::optional<TAccess> atFirstWrite;
    TRecordFileCalls calls = SystemRecordFileCalls();
    calls.Write = [&atFirstWrite](int fd, const void *data, size_t size) {
        struct stat info = {};
        if (!atFirstWrite && fstat(fd, &info) == 0)
            atFirstWrite = AccessOf(info);
        return ::write(fd, data, size);
    };
    const TOutcome outcome = Save(calls);
    ASSERT_TRUE(outcome.Ok()) << outcome.Message();
    EXPECT_EQ(atFirstWrite, earlier) << "the content went into a file open to others";
    EXPECT_EQ(AccessOf(StatOf(Target())), earlier);
    EXPECT_NE(TTempFolder::ReadBytes(Target()), EarlierBytes);
    EXPECT_EQ(TTempFolder::Entries(m_folder.Program()), std::set<std::string>{"Анна.lst"});
}

INSTANTIATE_TEST_SUITE_P(Table, KeptAccess,
                         testing::Values(TAccess{0600, Nobody, NoGroup},  // another user's private record
                                         TAccess{0640, Nobody, RootGroup}, TAccess{0660, Root, SharedGroup},
                                         TAccess{0604, Root, RootGroup},
                                         // Changing the owner clears these: it must come first.
                                         TAccess{06770, Nobody, SharedGroup}),
                         [](const testing::TestParamInfo<TAccess> &info) {
                             char name[64];
                             std::snprintf(name, sizeof name, "mode_%04o_owner_%u_group_%u",
                                           static_cast<unsigned>(info.param.Mode),
                                           static_cast<unsigned>(info.param.Owner),
                                           static_cast<unsigned>(info.param.Group));
                             return std::string(name);
                         });

TEST_F(RecordFileAccess, ModeThatCannotBeKeptFailsTheSaveAndKeepsTheEarlierFile)
{
    const TAccess earlier{0600, Nobody, NoGroup};
    MakeEarlier(earlier);
    const ino_t earlierFile = StatOf(Target()).st_ino;
    TRecordFileCalls calls = SystemRecordFileCalls();
    calls.ChangeMode = [](int, mode_t) {
        errno = EPERM;
        return -1;
    };
    EXPECT_EQ(Save(calls).Message(), "Cannot create file " + Target().string());
    EXPECT_EQ(StatOf(Target()).st_ino, earlierFile);
    EXPECT_EQ(AccessOf(StatOf(Target())), earlier);
    EXPECT_EQ(TTempFolder::ReadBytes(Target()), EarlierBytes);
    EXPECT_EQ(TTempFolder::Entries(m_folder.Program()), std::set<std::string>{"Анна.lst"});
}

// Owner-writable is writable, but without any write bit a record is
// read-only even for root, and is not replaced.
TEST_F(RecordFileAccess, ReadOnlyPrivateRecordIsNotReplaced)
{
    const TAccess earlier{0400, Nobody, NoGroup};
    MakeEarlier(earlier);
    const auto before = m_folder.Snapshot();
    EXPECT_EQ(Save().Message(), "Cannot create file " + Target().string());
    EXPECT_EQ(m_folder.Snapshot(), before);
    EXPECT_EQ(AccessOf(StatOf(Target())), earlier);
}

// An ordinary user cannot give a file away, and can only give it a group
// they belong to: the save keeps what it may and still succeeds.
struct TOrdinaryUser
{
    const char *Description;
    std::vector<gid_t> Groups;  // besides their own
    TAccess Earlier;
    TAccess Kept;
};

void PrintTo(const TOrdinaryUser &c, std::ostream *out)
{
    *out << c.Description;
}

class OrdinaryUser : public RecordFileAccess, public testing::WithParamInterface<TOrdinaryUser>
{ };

TEST_P(OrdinaryUser, KeepsWhatTheSystemAllows)
{
    const TOrdinaryUser &c = GetParam();
    MakeEarlier(c.Earlier);
    // Let the user reach the program folder and write in it.
    fs::permissions(m_folder.Sandbox(), fs::perms::others_exec, fs::perm_options::add);
    ASSERT_EQ(chown(m_folder.Program().c_str(), Nobody, NoGroup), 0);

    constexpr int Saved = 0;
    constexpr int SaveFailed = 1;
    constexpr int NoSuchUser = 2;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (setgroups(c.Groups.size(), c.Groups.data()) != 0 || setgid(NoGroup) != 0 || setuid(Nobody) != 0)
            _exit(NoSuchUser);
        _exit(Save().Ok() ? Saved : SaveFailed);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), Saved);
    EXPECT_EQ(AccessOf(StatOf(Target())), c.Kept);
    EXPECT_NE(TTempFolder::ReadBytes(Target()), EarlierBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OrdinaryUser,
    testing::Values(
        TOrdinaryUser{"keeps_a_group_of_theirs", {SharedGroup}, {0664, Root, SharedGroup}, {0664, Nobody, SharedGroup}},
        TOrdinaryUser{"keeps_the_mode_alone", {}, {0666, Root, RootGroup}, {0666, Nobody, NoGroup}}),
    [](const testing::TestParamInfo<TOrdinaryUser> &info) { return std::string(info.param.Description); });

// A record that did not exist gets 0666 narrowed by the umask, as any new
// file of the user's.
class NewRecord : public testing::TestWithParam<mode_t>
{ };

TEST_P(NewRecord, GetsTheDefaultMode)
{
    TTempFolder folder;
    TResultsRecord record;
    ASSERT_TRUE(record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").Ok());
    const mode_t mask = GetParam();
    const mode_t previous = umask(mask);
    const TOutcome outcome = WriteRecordFile(record, folder.Program(), "Анна");
    umask(previous);
    ASSERT_TRUE(outcome.Ok()) << outcome.Message();
    EXPECT_EQ(AccessOf(StatOf(folder.Program() / "Анна.lst")),
              (TAccess{static_cast<mode_t>(0666 & ~mask), geteuid(), getegid()}));
}

INSTANTIATE_TEST_SUITE_P(Umasks, NewRecord, testing::Values(022, 077, 002),
                         [](const testing::TestParamInfo<mode_t> &info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "umask_%03o", static_cast<unsigned>(info.param));
                             return std::string(name);
                         });

}  // namespace
}  // namespace velarin
