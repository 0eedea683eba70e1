#pragma once
// Success, or the text that says what went wrong. The record uses it to
// refuse a block and the writer to report a failed save; the window shows
// the text in its error box.

#include <string>
#include <utility>

namespace velarin {

class [[nodiscard]] Outcome
{
public:
    static Outcome success() { return Outcome{}; }
    static Outcome failure(std::string message)
    {
        Outcome outcome;
        outcome.m_ok = false;
        outcome.m_message = std::move(message);
        return outcome;
    }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    // Empty on success.
    const std::string &message() const { return m_message; }

private:
    bool m_ok = true;
    std::string m_message;
};

}  // namespace velarin
