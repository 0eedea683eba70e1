// The record file: its exact bytes, what repeated saves write, the names
// and places it refuses without touching anything, and program folders
// whose names are not UTF-8.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "results/record_file.h"
#include "autotests/core/temp_folder.h"

namespace velarin {
namespace {

namespace fs = std::filesystem;

// The Анна example in Windows-1251, written out byte by byte.
const std::string AnnaBytes = "Name \xC0\xED\xED\xE0\r\n"
                              "Age  25\r\n"
                              "Sex  \xE6\r\n"
                              "Job  \xE2\xF0\xE0\xF7\r\n"
                              "==========TEST RESULTS==========  \r\n"
                              "True      14\r\n"
                              "Total     56 \xE8\xE7 100 \xE1\xE0\xEB\xEB\xEE\xE2\r\n";

void AppendAnna(TResultsRecord &record, const std::string &name = "Анна")
{
    ASSERT_TRUE(record.AppendBlock(name, "25", "ж", "врач", "14", "56 из 100 баллов").Ok());
}

std::string CannotCreate(const fs::path &folder, const std::string &name)
{
    return "Cannot create file " + folder.string() + "/" + name + ".lst";
}

class RecordFile : public testing::Test
{
protected:
    TTempFolder m_folder;
    TResultsRecord m_record;
};

TEST_F(RecordFile, WritesTheAnnaExampleByteForByte)
{
    AppendAnna(m_record);
    const TOutcome outcome = WriteRecordFile(m_record, m_folder.Program(), "Анна");
    ASSERT_TRUE(outcome.Ok()) << outcome.Message();
    EXPECT_EQ(m_folder.Snapshot(),
              (std::map<std::string, std::string>{
                  {"program", "<folder>"},
                  {"program/Анна.lst", AnnaBytes},
              }));
}

TEST_F(RecordFile, ConfirmsWithTheFileName)
{
    EXPECT_EQ(ConfirmationText("Иван"), "Ваши результаты сохранены в файле Иван.lst в папке программы");
    EXPECT_EQ(ConfirmationText(""), "Ваши результаты сохранены в файле .lst в папке программы");
}

TEST_F(RecordFile, SavingTwiceWritesTheBlockTwice)
{
    AppendAnna(m_record);
    ASSERT_TRUE(WriteRecordFile(m_record, m_folder.Program(), "Анна").Ok());
    AppendAnna(m_record);
    ASSERT_TRUE(WriteRecordFile(m_record, m_folder.Program(), "Анна").Ok());
    EXPECT_EQ(TTempFolder::ReadBytes(m_folder.Program() / "Анна.lst"), AnnaBytes + AnnaBytes);
    EXPECT_EQ(TTempFolder::Entries(m_folder.Program()), (std::set<std::string>{"Анна.lst"}));
}

TEST_F(RecordFile, ReplacesALongerEarlierFileWhole)
{
    TTempFolder::WriteBytes(m_folder.Program() / "Анна.lst", std::string(10000, 'x'));
    AppendAnna(m_record);
    ASSERT_TRUE(WriteRecordFile(m_record, m_folder.Program(), "Анна").Ok());
    EXPECT_EQ(TTempFolder::ReadBytes(m_folder.Program() / "Анна.lst"), AnnaBytes);
}

TEST_F(RecordFile, AFailedSaveKeepsItsBlockForTheNextGoodOne)
{
    AppendAnna(m_record, "../Анна");
    const TOutcome failed = WriteRecordFile(m_record, m_folder.Program(), "../Анна");
    EXPECT_EQ(failed.Message(), CannotCreate(m_folder.Program(), "../Анна"));
    EXPECT_EQ(TTempFolder::Entries(m_folder.Program()), std::set<std::string>{});

    AppendAnna(m_record);
    ASSERT_TRUE(WriteRecordFile(m_record, m_folder.Program(), "Анна").Ok());
    std::string firstBlock = AnnaBytes;
    firstBlock.replace(0, 9, "Name ../\xC0\xED\xED\xE0");
    EXPECT_EQ(TTempFolder::ReadBytes(m_folder.Program() / "Анна.lst"), firstBlock + AnnaBytes);
}

TEST_F(RecordFile, ProgramFolderMayEndWithASeparator)
{
    AppendAnna(m_record);
    const std::string withSlash = m_folder.Program().string() + "/";
    ASSERT_TRUE(WriteRecordFile(m_record, withSlash, "Анна").Ok());
    EXPECT_EQ(TTempFolder::ReadBytes(m_folder.Program() / "Анна.lst"), AnnaBytes);
    EXPECT_EQ(WriteRecordFile(m_record, withSlash, "a/b").Message(), CannotCreate(m_folder.Program(), "a/b"));
}

class RefusedNames : public testing::TestWithParam<std::string>
{ };

TEST_P(RefusedNames, FailAsCannotCreateAndTouchNothing)
{
    TTempFolder folder;
    TResultsRecord record;
    AppendAnna(record);
    const auto before = folder.Snapshot();
    const std::string name = GetParam();
    EXPECT_EQ(WriteRecordFile(record, folder.Program(), name).Message(), CannotCreate(folder.Program(), name));
    EXPECT_EQ(folder.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedNames,
                         testing::Values("a/b", "../outside", "/tmp/absolute", "a\\b", "..\\outside", "C:x",
                                         "C:", std::string("Анна\0.txt", 13),
                                         std::string(252, 'n'),  // one byte over the file system's limit with ".lst"
                                         std::string(600, 'n')));

// A name that is not UTF-8 never comes from the name field, but its
// message must still be text.
TEST_F(RecordFile, NameThatIsNotUtf8IsRefusedAndShownReadably)
{
    AppendAnna(m_record);
    const auto before = m_folder.Snapshot();
    EXPECT_EQ(WriteRecordFile(m_record, m_folder.Program(), "bad \xFF utf-8").Message(),
              CannotCreate(m_folder.Program(), "bad \uFFFD utf-8"));
    EXPECT_EQ(m_folder.Snapshot(), before);
}

// Odd names that are still plain file names in the program folder.
class AcceptedNames : public testing::TestWithParam<std::string>
{ };

TEST_P(AcceptedNames, StayInTheProgramFolder)
{
    TTempFolder folder;
    TResultsRecord record;
    AppendAnna(record);
    const std::string name = GetParam();
    const TOutcome outcome = WriteRecordFile(record, folder.Program(), name);
    ASSERT_TRUE(outcome.Ok()) << outcome.Message();
    EXPECT_EQ(folder.Snapshot(),
              (std::map<std::string, std::string>{
                  {"program", "<folder>"},
                  {"program/" + name + ".lst", AnnaBytes},
              }));
}

INSTANTIATE_TEST_SUITE_P(Table, AcceptedNames,
                         testing::Values("", ".", "..", "...", " ", "-rf", "*?<>|\"", std::string(251, 'n')));

// Places where the file cannot be created or replaced: each is refused as
// cannot-create and leaves the whole sandbox exactly as it was.
class RecordFilePlaces : public RecordFile
{
protected:
    void ExpectRefused(const fs::path &folder, const std::string &name)
    {
        AppendAnna(m_record);
        const auto before = m_folder.Snapshot();
        EXPECT_EQ(WriteRecordFile(m_record, folder, name).Message(), CannotCreate(folder, name));
        EXPECT_EQ(m_folder.Snapshot(), before);
    }
};

TEST_F(RecordFilePlaces, MissingFolder)
{
    ExpectRefused(m_folder.Program() / "missing", "Анна");
}

TEST_F(RecordFilePlaces, FolderThatIsAFile)
{
    TTempFolder::WriteBytes(m_folder.Program() / "plain", "x");
    ExpectRefused(m_folder.Program() / "plain", "Анна");
}

TEST_F(RecordFilePlaces, FolderOfTheFilesName)
{
    fs::create_directory(m_folder.Program() / "Анна.lst");
    ExpectRefused(m_folder.Program(), "Анна");
}

TEST_F(RecordFilePlaces, ReadOnlyFile)
{
    TTempFolder::WriteBytes(m_folder.Program() / "Анна.lst", "earlier\r\n");
    fs::permissions(m_folder.Program() / "Анна.lst",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ExpectRefused(m_folder.Program(), "Анна");
}

TEST_F(RecordFilePlaces, ReadOnlyFolder)
{
    fs::permissions(m_folder.Program(), fs::perms::owner_read | fs::perms::owner_exec);
    ExpectRefused(m_folder.Program(), "Анна");
}

TEST_F(RecordFilePlaces, LinkLeadingOutOfTheFolder)
{
    TTempFolder::WriteBytes(m_folder.Sandbox() / "outside.txt", "not yours\r\n");
    fs::create_symlink(m_folder.Sandbox() / "outside.txt", m_folder.Program() / "Анна.lst");
    ExpectRefused(m_folder.Program(), "Анна");
}

TEST_F(RecordFilePlaces, EmptyProgramFolder)
{
    AppendAnna(m_record);
    EXPECT_EQ(WriteRecordFile(m_record, fs::path(), "Анна").Message(), "Cannot create file Анна.lst");
}

// Program folders named in other bytes than UTF-8, as old archives
// unpack: the folder is a byte path to the system, and text only in
// messages, where each byte that is not UTF-8 shows as U+FFFD.
struct TByteFolder
{
    const char *Description;
    std::string Bytes;
    std::string Shown;
};

void PrintTo(const TByteFolder &c, std::ostream *out)
{
    *out << c.Description;
}

class ByteNamedFolders : public testing::TestWithParam<TByteFolder>
{
protected:
    void SetUp() override
    {
        fs::create_directory(Folder());
        AppendAnna(m_record);
    }
    fs::path Folder() const { return m_folder.Program() / GetParam().Bytes; }

    TTempFolder m_folder;
    TResultsRecord m_record;
};

TEST_P(ByteNamedFolders, TakeTheRecord)
{
    const TOutcome outcome = WriteRecordFile(m_record, Folder(), "Анна");
    ASSERT_TRUE(outcome.Ok()) << outcome.Message();
    const std::string folder = "program/" + GetParam().Bytes;
    EXPECT_EQ(m_folder.Snapshot(),
              (std::map<std::string, std::string>{
                  {"program", "<folder>"},
                  {folder, "<folder>"},
                  {folder + "/Анна.lst", AnnaBytes},
              }));
}

TEST_P(ByteNamedFolders, ShowInMessagesAsText)
{
    fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto before = m_folder.Snapshot();
    EXPECT_EQ(WriteRecordFile(m_record, Folder(), "Ольга").Message(),
              CannotCreate(m_folder.Program() / GetParam().Shown, "Ольга"));
    EXPECT_EQ(m_folder.Snapshot(), before);
}

const std::string R = "\uFFFD";

INSTANTIATE_TEST_SUITE_P(Table, ByteNamedFolders,
                         testing::Values(TByteFolder{"windows_1251", "\xD2\xE5\xF1\xF2", R + R + R + R},  // Тест
                                         TByteFolder{"latin_1", "caf\xE9", "caf" + R},
                                         TByteFolder{"utf_8_cut_by_a_byte_limit", "Тес\xD1", "Тес" + R},
                                         TByteFolder{"utf_8", "Тест", "Тест"}),
                         [](const testing::TestParamInfo<TByteFolder> &info) {
                             return std::string(info.param.Description);
                         });

}  // namespace
}  // namespace velarin
