#pragma once
// Turns the user's ticks into the four results the results window shows.

#include <array>
#include <string>

#include "test/statement_bank.h"

namespace velarin {

// One tick state per statement, in bank order; true means ticked.
using TAnswerSet = std::array<bool, kStatementCount>;

struct TEvaluation
{
    int Correct = 0;  // statements answered as the key expects, 0..20
    int Incorrect = 0;  // always 20 - Correct
    int Points = 0;  // Correct plus one per double-weight statement answered right, 0..25
    int Score = 0;  // 4 * Points, 0..100
    std::string ScoreText;  // e.g. "56 из 100 баллов"
    std::string Grade;  // one of the five grade texts
};

// Pure: reads only its argument and the statement bank.
TEvaluation Evaluate(const TAnswerSet &answers);

}  // namespace velarin
