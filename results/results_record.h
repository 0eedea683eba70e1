#pragma once
// The results record: the lines the results window writes to the record
// file. It starts empty, is never cleared, and grows by one block of seven
// lines per save, so every save writes all earlier blocks again.

#include <cstddef>
#include <string>
#include <vector>

#include "results/outcome.h"

namespace velarin {

// The longest record line, in Windows-1251 bytes, without its line break.
inline constexpr std::size_t kMaxRecordLineBytes = 4095;

class TResultsRecord
{
public:
    // Appends the block of one save: name, age, sex and profession as the
    // user typed them, the number of correct answers and the score text.
    // Every field must make a line the file can hold: Windows-1251 text
    // without control characters, at most kMaxRecordLineBytes per line.
    // Otherwise the block is refused with a message naming the field, and
    // the record stays as it was.
    Outcome AppendBlock(const std::string &name, const std::string &age, const std::string &sex, const std::string &job,
                        const std::string &correct, const std::string &scoreText);

    // The lines in order, UTF-8, without line breaks.
    const std::vector<std::string> &lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

}  // namespace velarin
