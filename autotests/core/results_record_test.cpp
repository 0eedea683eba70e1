// The record's lines, and the blocks it refuses because the file could
// not hold them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "results/results_record.h"

namespace velarin {
namespace {

using TLines = std::vector<std::string>;

std::string Repeat(const std::string &piece, std::size_t times)
{
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(ResultsRecord, StartsEmptyAndAppendsTheSevenLabelledLines)
{
    TResultsRecord record;
    EXPECT_TRUE(record.Lines().empty());
    ASSERT_TRUE(record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").Ok());
    EXPECT_EQ(record.Lines(),
              (TLines{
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
    ASSERT_TRUE(record.AppendBlock("", "", "", "", "0", "0 из 100 баллов").Ok());
    ASSERT_TRUE(record.AppendBlock("  Иван ", " 30", "м\t", "«инженер» №1", "20", "100 из 100 баллов").Ok());
    ASSERT_EQ(record.Lines().size(), 14u);
    EXPECT_EQ(record.Lines()[0], "Name ");
    EXPECT_EQ(record.Lines()[1], "Age  ");
    EXPECT_EQ(record.Lines()[3], "Job  ");
    EXPECT_EQ(record.Lines()[7], "Name   Иван ");
    EXPECT_EQ(record.Lines()[8], "Age   30");
    EXPECT_EQ(record.Lines()[9], "Sex  м\t");
    EXPECT_EQ(record.Lines()[10], "Job  «инженер» №1");
    EXPECT_EQ(record.Lines()[13], "Total     100 из 100 баллов");
}

// The longest values that still fit: a line holds 4095 Windows-1251 bytes,
// so a Cyrillic letter counts once although UTF-8 needs two bytes for it.
TEST(ResultsRecord, AcceptsLinesOfExactly4095Bytes)
{
    TResultsRecord record;
    const std::string name = Repeat("Я", 4090);
    const std::string score = Repeat("9", 4085);
    ASSERT_TRUE(record.AppendBlock(name, "1", "ж", "врач", "1", score).Ok());
    EXPECT_EQ(record.Lines()[0], "Name " + name);
    EXPECT_EQ(record.Lines()[6], "Total     " + score);
}

struct TRefusalCase
{
    const char *Description;
    std::size_t Field;  // 0 name, 1 age, 2 sex, 3 profession, 4 correct, 5 score text
    std::string Value;
    const char *Expected;  // in the message
};

void PrintTo(const TRefusalCase &c, std::ostream *out)
{
    *out << c.Description;
}

class RefusedBlocks : public testing::TestWithParam<TRefusalCase>
{ };

TEST_P(RefusedBlocks, NameTheFieldAndLeaveTheRecordUnchanged)
{
    const auto &c = GetParam();
    TResultsRecord record;
    ASSERT_TRUE(record.AppendBlock("Анна", "25", "ж", "врач", "14", "56 из 100 баллов").Ok());
    const TLines before = record.Lines();

    std::array<std::string, 6> fields{"Борис", "40", "м", "учитель", "12", "48 из 100 баллов"};
    fields[c.Field] = c.Value;
    const TOutcome outcome = record.AppendBlock(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);

    EXPECT_FALSE(outcome.Ok());
    EXPECT_NE(outcome.Message().find(c.Expected), std::string::npos) << outcome.Message();
    EXPECT_EQ(outcome.Message().back(), '.') << outcome.Message();
    EXPECT_EQ(record.Lines(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedBlocks,
    testing::Values(
        TRefusalCase{"emoji_in_name", 0, "Анна 😀", "Поле «Имя» содержит знак «😀» (U+1F600)"},
        TRefusalCase{"polish_letter_in_sex", 2, "ą", "Поле «Пол» содержит знак «ą» (U+0105)"},
        TRefusalCase{"chinese_in_profession", 3, "врач 中", "«Профессия»"},
        TRefusalCase{"invalid_utf8_in_age", 1, "2\xFF", "Поле «Возраст» содержит испорченный текст"},
        TRefusalCase{"line_feed_in_score", 5, "56\nиз 100",
                     "Поле «Оценка ваших знаний» содержит управляющий знак U+000A"},
        TRefusalCase{"carriage_return_in_name", 0, "Ан\rна", "«Имя» содержит управляющий знак U+000D"},
        TRefusalCase{"nul_in_profession", 3, std::string("вр\0ач", 9), "«Профессия» содержит управляющий знак U+0000"},
        TRefusalCase{"name_one_byte_too_long", 0, Repeat("Я", 4091), "Поле «Имя» слишком длинное"},
        TRefusalCase{"profession_far_too_long", 3, Repeat("x", 100000), "«Профессия» слишком длинное"},
        TRefusalCase{"correct_one_byte_too_long", 4, Repeat("1", 4086), "Поле «Правильных ответов» слишком длинное"}),
    [](const testing::TestParamInfo<TRefusalCase> &info) { return std::string(info.param.Description); });

TEST(ResultsRecord, LengthMessageGivesTheLimitAndTheLength)
{
    TResultsRecord record;
    const TOutcome outcome = record.AppendBlock("a", "1", "ж", Repeat("ж", 4091), "1", "4 из 100 баллов");
    ASSERT_FALSE(outcome.Ok());
    EXPECT_NE(outcome.Message().find("4095"), std::string::npos) << outcome.Message();
    EXPECT_NE(outcome.Message().find("4096"), std::string::npos) << outcome.Message();
    EXPECT_TRUE(record.Lines().empty());
}

}  // namespace
}  // namespace velarin
