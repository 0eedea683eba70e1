// The record's lines, and the blocks it refuses because the file could
// not hold them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "results/results_record.h"

namespace velarin::testing {
namespace {

using RecordLines = std::vector<std::string>;

// Works on whole strings, not characters: repeat("Я", 4090) is 8180 bytes of UTF-8 but only 4090
// bytes in Windows-1251. Zero times gives an empty string.
std::string repeat(const std::string &piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(ResultsRecord, StartsEmptyAndAppendsTheSevenLabelledLines)
{
    TResultsRecord record;
    EXPECT_TRUE(record.lines().empty());
    // ASSERT ends the test on a refusal, since the line comparison would then say nothing useful.
    ASSERT_TRUE(record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").ok());
    // Comparing the whole vector fixes order, count and padding at once. The first four labels are
    // padded to five characters, the two result labels to ten, and the heading line ends in two
    // blanks.
    EXPECT_EQ(record.lines(),
              (RecordLines{
                  "Name Анна",
                  "Age  25",
                  "Sex  ж",
                  "Job  врач",
                  "==========TEST RESULTS==========  ",
                  "True      14",
                  "Total     56 из 100 баллов",
              }));
}

TEST(ResultsRecord, KeepsFieldsVerbatimAndEarlierBlocks)
{
    TResultsRecord record;
    // Empty values are accepted, and each leaves its label standing with the padding intact.
    ASSERT_TRUE(record.AppendBlock("", "", "", "", "0", "0 из 100 баллов").ok());
    ASSERT_TRUE(record.AppendBlock("  Иван ", " 30", "м\t", "«инженер» №1", "20", "100 из 100 баллов").ok());
    // Must stop here if the count is off, because the indexes below go up to 13 and operator[]
    // does not check them. The second block starts at index 7.
    ASSERT_EQ(record.lines().size(), 14u);
    EXPECT_EQ(record.lines()[0], "Name ");
    EXPECT_EQ(record.lines()[1], "Age  ");
    EXPECT_EQ(record.lines()[3], "Job  ");
    // Three blanks after the label: one from the label's padding and two from the value, which
    // shows that nothing is trimmed.
    EXPECT_EQ(record.lines()[7], "Name   Иван ");
    EXPECT_EQ(record.lines()[8], "Age   30");
    EXPECT_EQ(record.lines()[9], "Sex  м\t");
    EXPECT_EQ(record.lines()[10], "Job  «инженер» №1");
    EXPECT_EQ(record.lines()[13], "Total     100 из 100 баллов");
}

// The longest values that still fit: a line holds 4095 Windows-1251 bytes,
// so a Cyrillic letter counts once although UTF-8 needs two bytes for it.
TEST(ResultsRecord, AcceptsLinesOfExactly4095Bytes)
{
    TResultsRecord record;
    // The label "Name " takes 5 bytes, so 5 + 4090 = 4095, exactly the limit.
    const std::string name = repeat("Я", 4090);
    // The label "Total     " takes 10 bytes, so 10 + 4085 = 4095.
    const std::string score = repeat("9", 4085);
    ASSERT_TRUE(record.AppendBlock(name, "1", "ж", "врач", "1", score).ok());
    EXPECT_EQ(record.lines()[0], "Name " + name);
    EXPECT_EQ(record.lines()[6], "Total     " + score);
}

// One bad value and the place it goes. The field number indexes an array of six, in the order of
// AppendBlock's arguments, so it must stay within 0 to 5.
struct RefusalCase
{
    const char *description;
    std::size_t field;  // 0 name, 1 age, 2 sex, 3 profession, 4 correct, 5 score text
    std::string value;
    const char *expected;  // in the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RefusalCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.description;
}

class RefusedBlocks : public ::testing::TestWithParam<RefusalCase>
{ };

TEST_P(RefusedBlocks, NameTheFieldAndLeaveTheRecordUnchanged)
{
    const auto &c = GetParam();
    TResultsRecord record;
    // The record starts with one block so that the last check catches both a half-added second
    // block and a loss of the first.
    ASSERT_TRUE(record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").ok());
    const RecordLines before = record.lines();

    // Six acceptable values, of which just one is replaced, so the refusal can only come from the
    // field under test.
    std::array<std::string, 6> fields{"Борис", "40", "м", "учитель", "12", "48 из 100 баллов"};
    fields[c.field] = c.value;
    const Outcome outcome = record.AppendBlock(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);

    EXPECT_FALSE(outcome.ok());
    // A substring search, so a row may give the whole start of the message or only the part that
    // matters to it.
    EXPECT_NE(outcome.message().find(c.expected), std::string::npos) << outcome.message();
    EXPECT_EQ(outcome.message().back(), '.') << outcome.message();
    EXPECT_EQ(record.lines(), before);
}

// The overlong rows pass the limit by one byte where they can: 5 + 4091 and 10 + 4086 both make
// 4096. The row with the NUL gives its length, 4 + 1 + 4 = 9 bytes, because a plain literal would
// end at the NUL. Descriptions serve directly as test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedBlocks,
    ::testing::Values(
        RefusalCase{"emoji_in_name", 0, "Анна 😀", "Поле «Имя» содержит знак «😀» (U+1F600)"},
        RefusalCase{"polish_letter_in_sex", 2, "ą", "Поле «Пол» содержит знак «ą» (U+0105)"},
        RefusalCase{"chinese_in_profession", 3, "врач 中", "«Профессия»"},
        RefusalCase{"invalid_utf8_in_age", 1, "2\xFF", "Поле «Возраст» содержит испорченный текст"},
        RefusalCase{"line_feed_in_score", 5, "56\nиз 100",
                    "Поле «Оценка ваших знаний» содержит управляющий знак U+000A"},
        RefusalCase{"carriage_return_in_name", 0, "Ан\rна", "«Имя» содержит управляющий знак U+000D"},
        RefusalCase{"nul_in_profession", 3, std::string("вр\0ач", 9), "«Профессия» содержит управляющий знак U+0000"},
        RefusalCase{"name_one_byte_too_long", 0, repeat("Я", 4091), "Поле «Имя» слишком длинное"},
        RefusalCase{"profession_far_too_long", 3, repeat("x", 100000), "«Профессия» слишком длинное"},
        RefusalCase{"correct_one_byte_too_long", 4, repeat("1", 4086), "Поле «Правильных ответов» слишком длинное"}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.description); });

TEST(ResultsRecord, LengthMessageGivesTheLimitAndTheLength)
{
    TResultsRecord record;
    // "Job  " and 4091 letters make 4096 bytes, one over the limit of 4095, and the message must
    // give both numbers. The three fields before the profession are fine, so the empty record
    // afterwards shows that their lines were not kept.
    const Outcome outcome = record.AppendBlock("a", "1", "ж", repeat("ж", 4091), "1", "4 из 100 баллов");
    ASSERT_FALSE(outcome.ok());
    EXPECT_NE(outcome.message().find("4095"), std::string::npos) << outcome.message();
    EXPECT_NE(outcome.message().find("4096"), std::string::npos) << outcome.message();
    EXPECT_TRUE(record.lines().empty());
}

}  // namespace
}  // namespace velarin::testing
