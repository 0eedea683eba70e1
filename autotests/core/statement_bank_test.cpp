// The statement bank: size, key and weights, and the details of the texts
// that are easy to get wrong when they are typed in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/cp1251.h"
#include "test/statement_bank.h"

namespace velarin::testing {
namespace {

TEST(statementBank, HoldsTwentyStatementsWithTheKeyAndWeights)
{
    const auto &bank = statementBank();
    // Both checks of the lists rest on this size, so a wrong count ends the test here.
    ASSERT_EQ(bank.size(), 20u);
    std::vector<int> ticked;
    std::vector<int> doubled;
    // The lists are gathered in ascending order with 1-based numbers, so comparing vectors catches
    // missing, extra and shifted statements alike.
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

TEST(statementBank, OnlyStatementTwoHasTrailingBlanksAndItHasThree)
{
    const auto &bank = statementBank();
    const std::string &two = bank[1].Text;
    // The letter before the blanks is part of the match, which makes this exactly three blanks and
    // not at least three.
    EXPECT_TRUE(two.ends_with("мужчину   ")) << two;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const std::string &text = bank[i].Text;
        // front() and back() are undefined on an empty string, so this one has to be an ASSERT.
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.front(), ' ') << "No. " << i + 1;
        if (i != 1) {
            EXPECT_NE(text.back(), ' ') << "No. " << i + 1;
        }
    }
}

TEST(statementBank, DashesAreHyphenMinusAndYoIsKept)
{
    const auto &bank = statementBank();
    // Zero-based indexes, that is statements 2, 9 and 14.
    for (const std::size_t i : {1u, 8u, 13u})
        EXPECT_NE(bank[i].Text.find(" - "), std::string::npos) << "No. " << i + 1;
    for (const auto &statement : bank) {
        EXPECT_EQ(statement.Text.find("–"), std::string::npos) << statement.Text;
        EXPECT_EQ(statement.Text.find("—"), std::string::npos) << statement.Text;
    }
    // "ё" and "е" are different characters, so a text typed with a plain "е" fails the search. The
    // index is zero-based, and the failure message adds one.
    struct Yo
    {
        std::size_t index;
        const char *word;
    };
    for (const Yo yo : {Yo{0, "влюблённости"}, Yo{1, "привлечёт"}, Yo{5, "влюблённость"}, Yo{19, "тренажёрном"}})
        EXPECT_NE(bank[yo.index].Text.find(yo.word), std::string::npos) << "No. " << yo.index + 1;
}

TEST(statementBank, EveryTextFitsTheCodePage)
{
    // An empty optional means that the text could not be encoded.
    for (const auto &statement : statementBank())
        EXPECT_TRUE(encodeCp1251(statement.Text).has_value()) << statement.Text;
}

}  // namespace
}  // namespace velarin::testing
