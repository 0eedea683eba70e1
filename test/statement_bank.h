#pragma once
// The twenty statements of the quiz with the answer key. Toolkit-free:
// texts are UTF-8; the windows convert them for display, the record
// writer for the file.

#include <array>
#include <cstddef>
#include <string>

namespace velarin {

struct TStatement
{
    std::string Text;  // exactly as shown, trailing blanks included
    bool ExpectTicked;  // true when a knowledgeable reader agrees
    bool DoubleWeight;  // true for the five statements that count twice
};

inline constexpr std::size_t kStatementCount = 20;

// The bank in display order; index 0 is statement No. 1.
const std::array<TStatement, kStatementCount> &statementBank();

}  // namespace velarin
