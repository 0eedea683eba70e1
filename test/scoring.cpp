/*
 * Compares each tick with the answer key in one pass, so leaving a statement unticked earns credit
 * where the key expects that. The counts give the points, the points the score, and the score its
 * text and grade.
 */
#include "test/scoring.h"

#include <cmath>

namespace velarin {
namespace {

constexpr int kMaxPoints = 25;

// Bands with strict bounds on both sides; a score is a multiple of 4, so
// the bounds themselves (30, 50, 70, 85) never occur.
const char *gradeFor(int score)
{
    if (score < 30)
        return "ОЧЕНЬ ПЛОХО";
    if (score > 30 && score < 50)
        return "ПЛОХО";
    if (score > 50 && score < 70)
        return "УДОВЛЕТВОРИТЕЛЬНО";
    if (score > 70 && score < 85)
        return "ХОРОШО";
    return "ОТЛИЧНО!";
}

}  // namespace

TEvaluation Evaluate(const TAnswerSet &answers)
{
    TEvaluation result;
    int bonus = 0;
    const auto &bank = statementBank();
    for (std::size_t i = 0; i < kStatementCount; ++i) {
        if (answers[i] != bank[i].ExpectTicked)
            continue;
        ++result.Correct;
        if (bank[i].DoubleWeight)
            ++bonus;
    }
    result.Incorrect = static_cast<int>(kStatementCount) - result.Correct;
    result.Points = result.Correct + bonus;
    // 14 points give 14 * 100 / 25.0 = 56. As 100 / 25 is whole, so is the result; another
    // kMaxPoints could let scores land on gradeFor's bounds.
    result.Score = static_cast<int>(std::lround(result.Points * 100 / static_cast<double>(kMaxPoints)));
    result.ScoreText = std::to_string(result.Score) + " из 100 баллов";
    result.Grade = gradeFor(result.Score);
    return result;
}

}  // namespace velarin
