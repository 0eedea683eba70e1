// The record file: its exact bytes, what repeated saves write, the names
// and places it refuses without touching anything, and program folders
// whose names are not UTF-8.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "autotests/support/temp_folder.h"
#include "results/record_file.h"

namespace velarin::testing {
namespace {

namespace fs = std::filesystem;

// The Анна example in Windows-1251, written out byte by byte.
const std::string kAnnaBytes = "Name \xC0\xED\xED\xE0\r\n"
                               "Age  25\r\n"
                               "Sex  \xE6\r\n"
                               "Job  \xE2\xF0\xE0\xF7\r\n"
                               "==========TEST RESULTS==========  \r\n"
                               "True      14\r\n"
                               "Total     56 \xE8\xE7 100 \xE1\xE0\xEB\xEB\xEE\xE2\r\n";

// The arguments are UTF-8, and with the default name the block must come out as kAnnaBytes.
// ASSERT_TRUE needs a void function and on failure leaves just this helper, so the calling test
// still runs on to its own checks.
void appendAnna(TResultsRecord &record, const std::string &name = "Анна")
{
    ASSERT_TRUE(record.AppendBlock(name, "25", "ж", "врач", "14", "56 из 100 баллов").ok());
}

// Folder and name are joined as strings, not with the "/" operator of fs::path: that operator
// drops its left side when the right one is absolute, so "/tmp/absolute" would lose the folder the
// message has to show.
std::string cannotCreate(const fs::path &folder, const std::string &name)
{
    return "Cannot create file " + folder.string() + "/" + name + ".lst";
}

// gtest builds a new fixture object per test, so each starts with an empty record and its own
// folder. Within a test the record grows by one block with each appendAnna call.
class RecordFile : public ::testing::Test
{
protected:
    TempFolder m_folder;
    TResultsRecord m_record;
};

TEST_F(RecordFile, WritesTheAnnaExampleByteForByte)
{
    appendAnna(m_record);
    const Outcome outcome = WriteRecordFile(m_record, m_folder.program(), "Анна");
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    // Comparing the whole sandbox instead of the one file also catches a leftover temporary file
    // or anything written beside the program folder.
    EXPECT_EQ(m_folder.snapshot(),
              (std::map<std::string, std::string>{
                  {"program", "<folder>"},
                  {"program/Анна.lst", kAnnaBytes},
              }));
}

TEST_F(RecordFile, ConfirmsWithTheFileName)
{
    EXPECT_EQ(confirmationText("Иван"), "Ваши результаты сохранены в файле Иван.lst в папке программы");
    EXPECT_EQ(confirmationText(""), "Ваши результаты сохранены в файле .lst в папке программы");
}

// A save writes the whole record, not just the newest block. The second file therefore holds two
// blocks; if the save added to the end of the first file, there would be three.
TEST_F(RecordFile, SavingTwiceWritesTheBlockTwice)
{
    appendAnna(m_record);
    ASSERT_TRUE(WriteRecordFile(m_record, m_folder.program(), "Анна").ok());
    appendAnna(m_record);
    ASSERT_TRUE(WriteRecordFile(m_record, m_folder.program(), "Анна").ok());
    EXPECT_EQ(TempFolder::readBytes(m_folder.program() / "Анна.lst"), kAnnaBytes + kAnnaBytes);
    EXPECT_EQ(TempFolder::entries(m_folder.program()), (std::set<std::string>{"Анна.lst"}));
}

TEST_F(RecordFile, ReplacesALongerEarlierFileWhole)
{
    // The old file has 10000 bytes and the new one 117, so writing over it without cutting its
    // length would leave a tail of x bytes.
    TempFolder::writeBytes(m_folder.program() / "Анна.lst", std::string(10000, 'x'));
    appendAnna(m_record);
    ASSERT_TRUE(WriteRecordFile(m_record, m_folder.program(), "Анна").ok());
    EXPECT_EQ(TempFolder::readBytes(m_folder.program() / "Анна.lst"), kAnnaBytes);
}

// A refused save must not empty the record: its block waits there and goes out first with the next
// save that succeeds, under that save's file name.
TEST_F(RecordFile, AFailedSaveKeepsItsBlockForTheNextGoodOne)
{
    appendAnna(m_record, "../Анна");
    const Outcome failed = WriteRecordFile(m_record, m_folder.program(), "../Анна");
    EXPECT_EQ(failed.message(), cannotCreate(m_folder.program(), "../Анна"));
    EXPECT_EQ(TempFolder::entries(m_folder.program()), std::set<std::string>{});

    appendAnna(m_record);
    ASSERT_TRUE(WriteRecordFile(m_record, m_folder.program(), "Анна").ok());
    std::string firstBlock = kAnnaBytes;
    // The first 9 bytes are "Name " (5) plus the four one-byte letters of the name, so the line
    // end after them stays. The block keeps the name it was appended with, "../" included,
    // although the file is named otherwise.
    firstBlock.replace(0, 9, "Name ../\xC0\xED\xED\xE0");
    EXPECT_EQ(TempFolder::readBytes(m_folder.program() / "Анна.lst"), firstBlock + kAnnaBytes);
}

TEST_F(RecordFile, ProgramFolderMayEndWithASeparator)
{
    appendAnna(m_record);
    const std::string withSlash = m_folder.program().string() + "/";
    ASSERT_TRUE(WriteRecordFile(m_record, withSlash, "Анна").ok());
    EXPECT_EQ(TempFolder::readBytes(m_folder.program() / "Анна.lst"), kAnnaBytes);
    // The expected text is built from the folder without its slash, so a doubled "//" in the
    // message would fail here.
    EXPECT_EQ(WriteRecordFile(m_record, withSlash, "a/b").message(), cannotCreate(m_folder.program(), "a/b"));
}

class RefusedNames : public ::testing::TestWithParam<std::string>
{ };

TEST_P(RefusedNames, FailAsCannotCreateAndTouchNothing)
{
    TempFolder folder;
    TResultsRecord record;
    appendAnna(record);
    // Taken after the record is filled and just before the save, so any difference afterwards
    // comes from the refused save.
    const auto before = folder.snapshot();
    const std::string name = GetParam();
    EXPECT_EQ(WriteRecordFile(record, folder.program(), name).message(), cannotCreate(folder.program(), name));
    EXPECT_EQ(folder.snapshot(), before);
}

// Backslashes and "C:" are ordinary characters in a Linux file name, yet they must be refused like
// "/". The explicit length 13 (8 bytes of letters, the zero byte, 4 of ".txt") keeps the zero byte
// inside the name; without it the string would end there.
INSTANTIATE_TEST_SUITE_P(Table, RefusedNames,
                         ::testing::Values("a/b", "../outside", "/tmp/absolute", "a\\b", "..\\outside", "C:x",
                                           "C:", std::string("Анна\0.txt", 13),
                                           std::string(252, 'n'),  // one byte over the file system's limit with ".lst"
                                           std::string(600, 'n')));

// A name that is not UTF-8 never comes from the name field, but its
// message must still be text.
TEST_F(RecordFile, NameThatIsNotUtf8IsRefusedAndShownReadably)
{
    appendAnna(m_record);
    const auto before = m_folder.snapshot();
    // The byte FF occurs nowhere in valid UTF-8, so it alone is replaced and the text around it
    // stays.
    EXPECT_EQ(WriteRecordFile(m_record, m_folder.program(), "bad \xFF utf-8").message(),
              cannotCreate(m_folder.program(), "bad \uFFFD utf-8"));
    EXPECT_EQ(m_folder.snapshot(), before);
}

// Odd names that are still plain file names in the program folder.
class AcceptedNames : public ::testing::TestWithParam<std::string>
{ };

// The suffix is what makes dots harmless: ".." becomes "...lst", an ordinary name, not the parent
// folder. The snapshot proves that the file landed inside the program folder under exactly that
// name.
TEST_P(AcceptedNames, StayInTheProgramFolder)
{
    TempFolder folder;
    TResultsRecord record;
    appendAnna(record);
    const std::string name = GetParam();
    const Outcome outcome = WriteRecordFile(record, folder.program(), name);
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    EXPECT_EQ(folder.snapshot(),
              (std::map<std::string, std::string>{
                  {"program", "<folder>"},
                  {"program/" + name + ".lst", kAnnaBytes},
              }));
}

// The longest name has 251 bytes, which with the 4 of ".lst" makes 255, the usual Linux limit for
// one file name.
INSTANTIATE_TEST_SUITE_P(Table, AcceptedNames,
                         ::testing::Values("", ".", "..", "...", " ", "-rf", "*?<>|\"", std::string(251, 'n')));

// Places where the file cannot be created or replaced: each is refused as
// cannot-create and leaves the whole sandbox exactly as it was.
class RecordFilePlaces : public RecordFile
{
protected:
    // Callers must prepare the place first, since the snapshot taken here is the state that has to
    // survive. The name and the record are good, so the refusal can come just from the place.
    void expectRefused(const fs::path &folder, const std::string &name)
    {
        appendAnna(m_record);
        const auto before = m_folder.snapshot();
        EXPECT_EQ(WriteRecordFile(m_record, folder, name).message(), cannotCreate(folder, name));
        EXPECT_EQ(m_folder.snapshot(), before);
    }
};

// The save must not create the folder on its own; a new "missing" entry would show in the
// snapshot.
TEST_F(RecordFilePlaces, MissingFolder)
{
    expectRefused(m_folder.program() / "missing", "Анна");
}

TEST_F(RecordFilePlaces, FolderThatIsAFile)
{
    TempFolder::writeBytes(m_folder.program() / "plain", "x");
    expectRefused(m_folder.program() / "plain", "Анна");
}

TEST_F(RecordFilePlaces, FolderOfTheFilesName)
{
    fs::create_directory(m_folder.program() / "Анна.lst");
    expectRefused(m_folder.program(), "Анна");
}

// Renaming a new file over an old one needs write permission on the folder, not on the old file,
// so the system alone would let such a replacement through. The file's own read-only mode has to
// count as well.
TEST_F(RecordFilePlaces, ReadOnlyFile)
{
    TempFolder::writeBytes(m_folder.program() / "Анна.lst", "earlier\r\n");
    fs::permissions(m_folder.program() / "Анна.lst",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    expectRefused(m_folder.program(), "Анна");
}

TEST_F(RecordFilePlaces, ReadOnlyFolder)
{
    // Read and execute rights stay so that the snapshot can still list and enter the folder;
    // without the write right no entry can be created in it. Root passes such mode bits by, so
    // this needs an ordinary user.
    fs::permissions(m_folder.program(), fs::perms::owner_read | fs::perms::owner_exec);
    expectRefused(m_folder.program(), "Анна");
}

// Two wrong results would show in the snapshot: writing through the link changes outside.txt, and
// replacing the link turns its entry into a file.
TEST_F(RecordFilePlaces, LinkLeadingOutOfTheFolder)
{
    TempFolder::writeBytes(m_folder.sandbox() / "outside.txt", "not yours\r\n");
    fs::create_symlink(m_folder.sandbox() / "outside.txt", m_folder.program() / "Анна.lst");
    expectRefused(m_folder.program(), "Анна");
}

TEST_F(RecordFilePlaces, emptyProgramFolder)
{
    appendAnna(m_record);
    // Spelled out because cannotCreate would put a "/" before the name even for an empty folder.
    EXPECT_EQ(WriteRecordFile(m_record, fs::path(), "Анна").message(), "Cannot create file Анна.lst");
}

// Program folders named in other bytes than UTF-8, as old archives
// unpack: the folder is a byte path to the system, and text only in
// messages, where each byte that is not UTF-8 shows as U+FFFD.
struct ByteFolder
{
    // Doubles as the test case's name, so it must be unique and made of ASCII letters, digits and
    // underscores.
    const char *description;
    std::string bytes;
    std::string shown;
};

// gtest finds this by argument type, so it has to stay in the namespace of ByteFolder; otherwise a
// failure would dump the object's raw memory.
void PrintTo(const ByteFolder &c, std::ostream *out)
{
    *out << c.description;
}

class ByteNamedFolders : public ::testing::TestWithParam<ByteFolder>
{
protected:
    void SetUp() override
    {
        fs::create_directory(folder());
        appendAnna(m_record);
    }
    // On POSIX systems a path built from a std::string keeps its bytes unconverted, so the folder
    // on disk gets exactly these.
    fs::path folder() const { return m_folder.program() / GetParam().bytes; }

    TempFolder m_folder;
    TResultsRecord m_record;
};

TEST_P(ByteNamedFolders, TakeTheRecord)
{
    const Outcome outcome = WriteRecordFile(m_record, folder(), "Анна");
    ASSERT_TRUE(outcome.ok()) << outcome.message();
    // From here on this string hides the folder() method, so the save above has to come first. The
    // keys use the raw bytes, not the shown text.
    const std::string folder = "program/" + GetParam().bytes;
    EXPECT_EQ(m_folder.snapshot(),
              (std::map<std::string, std::string>{
                  {"program", "<folder>"},
                  {folder, "<folder>"},
                  {folder + "/Анна.lst", kAnnaBytes},
              }));
}

TEST_P(ByteNamedFolders, ShowInMessagesAsText)
{
    // Taking the write right away forces the error whose text is under test.
    fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
    const auto before = m_folder.snapshot();
    EXPECT_EQ(WriteRecordFile(m_record, folder(), "Ольга").message(),
              cannotCreate(m_folder.program() / GetParam().shown, "Ольга"));
    EXPECT_EQ(m_folder.snapshot(), before);
}

const std::string kReplacementText = "\uFFFD";

// Replacement goes byte by byte: the four Windows-1251 bytes give four marks. D1 is the first half
// of a two-byte letter and gives one mark when its second half is cut off. The valid UTF-8 row
// must pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, ByteNamedFolders,
    ::testing::Values(ByteFolder{"windows_1251", "\xD2\xE5\xF1\xF2",
                                 kReplacementText + kReplacementText + kReplacementText + kReplacementText},  // Тест
                      ByteFolder{"latin_1", "caf\xE9", "caf" + kReplacementText},
                      ByteFolder{"utf_8_cut_by_a_byte_limit", "Тес\xD1", "Тес" + kReplacementText},
                      ByteFolder{"utf_8", "Тест", "Тест"}),
    [](const ::testing::TestParamInfo<ByteFolder> &info) { return std::string(info.param.description); });

}  // namespace
}  // namespace velarin::testing
