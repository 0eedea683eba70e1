// Scoring: the edge cases one by one, and every one of the 2^20 answer sets
// against a separate reading of the rules.

#include <gtest/gtest.h>

#include <bitset>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "test/scoring.h"

namespace velarin::testing {
namespace {

// Statements (1-based) the key expects ticked, and those that weigh double.
const std::vector<int> kTickedByKey{1, 2, 4, 5, 8, 10, 12, 16, 17, 18, 20};
// Statements 2, 8 and 20 are also ticked by the key, while 3 and 14 must stay unticked. Five
// doubles raise the maximum from 20 to 25 points, which is why a point is worth 4 out of 100.
const std::vector<int> kDoubleWeighted{2, 3, 8, 14, 20};

// Statement n becomes bit n - 1, so {1, 2, 4} gives binary 1011. Numbers must start at 1, as 0
// would shift by a negative amount. Duplicates do no harm.
std::uint32_t maskOf(const std::vector<int> &numbers)
{
    std::uint32_t mask = 0;
    for (const int n : numbers)
        mask |= 1u << (n - 1);
    return mask;
}

// The inverse direction: bit 0 is the first statement. Bits beyond the size of the answer set are
// ignored.
TAnswerSet answersFromMask(std::uint32_t mask)
{
    TAnswerSet answers{};
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i] = (mask >> i) & 1u;
    return answers;
}

// The key with the first `singles` single-weight and the first `doubles`
// double-weight statements answered the other way.
TAnswerSet keyWithWrong(int singles, int doubles)
{
    // Starting from the key, flipping a bit makes that answer wrong whether the key wants it
    // ticked or not.
    std::uint32_t mask = maskOf(kTickedByKey);
    const std::uint32_t doubleMask = maskOf(kDoubleWeighted);
    for (int bit = 0; bit < 20; ++bit) {
        const bool isDouble = (doubleMask >> bit) & 1u;
        // A reference to the parameter itself, so the countdown below uses up the right allowance.
        // There are 15 single and 5 double statements, and asking for more just flips all of that
        // kind.
        int &left = isDouble ? doubles : singles;
        if (left > 0) {
            mask ^= 1u << bit;
            --left;
        }
    }
    return answersFromMask(mask);
}

// Holds only the independent results; the number of wrong answers and the score are worked out
// from these in the test body.
struct ScoringCase
{
    const char *description;
    TAnswerSet answers;
    int Correct;
    int Points;
    const char *ScoreText;
    const char *Grade;
};

void PrintTo(const ScoringCase &c, std::ostream *out)
{
    *out << c.description;
}

class ScoringEdgeCases : public ::testing::TestWithParam<ScoringCase>
{ };

TEST_P(ScoringEdgeCases, GiveTheExpectedResults)
{
    const auto &c = GetParam();
    const TEvaluation e = Evaluate(c.answers);
    EXPECT_EQ(e.Correct, c.Correct);
    EXPECT_EQ(e.Incorrect, 20 - c.Correct);
    EXPECT_EQ(e.Points, c.Points);
    EXPECT_EQ(e.Score, 4 * c.Points);
    EXPECT_EQ(e.ScoreText, c.ScoreText);
    EXPECT_EQ(e.Grade, c.Grade);
}

// The first two rows follow from the key. With nothing ticked, the 9 statements to be left blank
// are right, and 3 and 14 count twice: 11 points. With everything ticked, 11 are right and 2, 8
// and 20 count twice: 14 points. The "points" rows sit on both sides of each grade border. For
// example, 14 singles and 2 doubles wrong leave 20 - 16 = 4 correct and 25 - 14 - 4 = 7 points.
INSTANTIATE_TEST_SUITE_P(
    Table, ScoringEdgeCases,
    ::testing::Values(
        ScoringCase{"nothing ticked", answersFromMask(0), 9, 11, "44 из 100 баллов", "ПЛОХО"},
        ScoringCase{"everything ticked", answersFromMask(0xFFFFF), 11, 14, "56 из 100 баллов", "УДОВЛЕТВОРИТЕЛЬНО"},
        ScoringCase{"exactly the key", keyWithWrong(0, 0), 20, 25, "100 из 100 баллов", "ОТЛИЧНО!"},
        ScoringCase{"the opposite of the key", keyWithWrong(15, 5), 0, 0, "0 из 100 баллов", "ОЧЕНЬ ПЛОХО"},
        ScoringCase{"only the doubles wrong", keyWithWrong(0, 5), 15, 15, "60 из 100 баллов", "УДОВЛЕТВОРИТЕЛЬНО"},
        ScoringCase{"points 7", keyWithWrong(14, 2), 4, 7, "28 из 100 баллов", "ОЧЕНЬ ПЛОХО"},
        ScoringCase{"points 8", keyWithWrong(15, 1), 4, 8, "32 из 100 баллов", "ПЛОХО"},
        ScoringCase{"points 12", keyWithWrong(13, 0), 7, 12, "48 из 100 баллов", "ПЛОХО"},
        ScoringCase{"points 13", keyWithWrong(12, 0), 8, 13, "52 из 100 баллов", "УДОВЛЕТВОРИТЕЛЬНО"},
        ScoringCase{"points 17", keyWithWrong(8, 0), 12, 17, "68 из 100 баллов", "УДОВЛЕТВОРИТЕЛЬНО"},
        ScoringCase{"points 18", keyWithWrong(7, 0), 13, 18, "72 из 100 баллов", "ХОРОШО"},
        ScoringCase{"points 21", keyWithWrong(4, 0), 16, 21, "84 из 100 баллов", "ХОРОШО"},
        ScoringCase{"points 22", keyWithWrong(3, 0), 17, 22, "88 из 100 баллов", "ОТЛИЧНО!"}),
    [](const ::testing::TestParamInfo<ScoringCase> &info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so "points 7"
        // becomes "points_7". The cast matters because isalnum is undefined for negative char
        // values.
        std::string name;
        for (const char *p = info.param.description; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// The grade by points, as the table of bands reads.
std::string gradeForPoints(int points)
{
    // Each limit is the last point total of its band, and the order of the checks supplies the
    // lower limit: 8 fails the first and is caught by the second.
    if (points <= 7)
        return "ОЧЕНЬ ПЛОХО";
    if (points <= 12)
        return "ПЛОХО";
    if (points <= 17)
        return "УДОВЛЕТВОРИТЕЛЬНО";
    if (points <= 21)
        return "ХОРОШО";
    return "ОТЛИЧНО!";
}

TEST(Scoring, AgreesWithTheRulesForEveryAnswerSet)
{
    const std::uint32_t key = maskOf(kTickedByKey);
    const std::uint32_t doubles = maskOf(kDoubleWeighted);
    // Twenty one-bits, one per statement. The loop's counter has 32 bits, so it can step past this
    // value and end.
    const std::uint32_t all = (1u << 20) - 1;
    for (std::uint32_t mask = 0; mask <= all; ++mask) {
        // XOR marks the answers that differ from the key and the inversion turns that into
        // agreement. It also sets the 12 unused upper bits, which the final AND clears.
        const std::uint32_t agreeing = ~(mask ^ key) & all;
        const int correct = static_cast<int>(std::bitset<20>(agreeing).count());
        // An agreeing double statement is already counted once in correct, so adding it once more
        // gives it weight two.
        const int points = correct + static_cast<int>(std::bitset<20>(agreeing & doubles).count());
        const TEvaluation e = Evaluate(answersFromMask(mask));
        // All the checks are folded into one flag, so each of the million or so masks costs a
        // single assertion, and the first mismatch ends the test instead of flooding the log.
        const bool same = e.Correct == correct && e.Incorrect == 20 - correct && e.Points == points
            && e.Score == 4 * points && e.ScoreText == std::to_string(4 * points) + " из 100 баллов"
            && e.Grade == gradeForPoints(points);
        // The mask is printed in hexadecimal; std::hex stays in force on a stream, so std::dec has
        // to follow before the counts.
        ASSERT_TRUE(same) << "answer mask 0x" << std::hex << mask << ": got " << std::dec << e.Correct << "/"
                          << e.Incorrect << "/" << e.Points << "/" << e.ScoreText << "/" << e.Grade;
    }
}

TEST(Scoring, NothingCarriesOverBetweenEvaluations)
{
    // Four wrong answers, one of them double. The evaluation in between uses quite different
    // answers, so any total left over from it would show in the second result.
    const TAnswerSet first = keyWithWrong(3, 1);
    const TEvaluation before = Evaluate(first);
    (void)Evaluate(answersFromMask(0xFFFFF));
    const TEvaluation after = Evaluate(first);
    EXPECT_EQ(after.Correct, before.Correct);
    EXPECT_EQ(after.Incorrect, before.Incorrect);
    EXPECT_EQ(after.Points, before.Points);
    EXPECT_EQ(after.ScoreText, before.ScoreText);
    EXPECT_EQ(after.Grade, before.Grade);
    // A fixed value, 20 - 4, so that two equal but meaningless results cannot pass.
    EXPECT_EQ(before.Correct, 16);
}

}  // namespace
}  // namespace velarin::testing
