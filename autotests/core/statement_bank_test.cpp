// The statement bank: size, key and weights, and the details of the texts
// that are easy to get wrong when they are typed in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/cp1251.h"
#include "test/statement_bank.h"

namespace velarin {
namespace {

TEST(StatementBank, HoldsTwentyStatementsWithTheKeyAndWeights)
{
    const auto &bank = StatementBank();
    ASSERT_EQ(bank.size(), 20u);
    std::vector<int> ticked;
    std::vector<int> doubled;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        if (bank[i].ExpectTicked)
            ticked.push_back(static_cast<int>(i) + 1);
        if (bank[i].DoubleWeight)
            doubled.push_back(static_cast<int>(i) + 1);
    }
    EXPECT_EQ(ticked, (std::vector<int>{1, 2, 4, 5, 8, 10, 12, 16, 17, 18, 20}));
    EXPECT_EQ(ticked.size(), 11u);
    EXPECT_EQ(doubled, (std::vector<int>{2, 3, 8, 14, 20}));
}

TEST(StatementBank, OnlyStatementTwoHasTrailingBlanksAndItHasThree)
{
    const auto &bank = StatementBank();
    const std::string &two = bank[1].Text;
    EXPECT_TRUE(two.ends_with("мужчину   ")) << two;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const std::string &text = bank[i].Text;
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ') << "No. " << i + 1;
        if (i != 1) {
            EXPECT_NE(text.back(), ' ') << "No. " << i + 1;
        }
    }
}

TEST(StatementBank, DashesAreHyphenMinusAndYoIsKept)
{
    const auto &bank = StatementBank();
    for (const std::size_t i : {1u, 8u, 13u})
        EXPECT_NE(bank[i].Text.find(" - "), std::string::npos) << "No. " << i + 1;
    for (const auto &statement : bank) {
        EXPECT_EQ(statement.Text.find("–"), std::string::npos) << statement.Text;
        EXPECT_EQ(statement.Text.find("—"), std::string::npos) << statement.Text;
    }
    struct TYo
    {
        std::size_t Index;
        const char *Word;
    };
    for (const TYo yo : {TYo{0, "влюблённости"}, TYo{1, "привлечёт"}, TYo{5, "влюблённость"}, TYo{19, "тренажёрном"}})
        EXPECT_NE(bank[yo.Index].Text.find(yo.Word), std::string::npos) << "No. " << yo.Index + 1;
}

TEST(StatementBank, EveryTextFitsTheCodePage)
{
    for (const auto &statement : StatementBank())
        EXPECT_TRUE(EncodeCp1251(statement.Text).has_value()) << statement.Text;
}

}  // namespace
}  // namespace velarin
