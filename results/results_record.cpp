#include "results/results_record.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "results/cp1251.h"
#include "results/utf8.h"

namespace velarin {
namespace {

// Labels with their blanks: the personal ones are 5 characters wide, the
// result ones 10.
constexpr std::string_view NameLabel = "Name ";
constexpr std::string_view AgeLabel = "Age  ";
constexpr std::string_view SexLabel = "Sex  ";
constexpr std::string_view JobLabel = "Job  ";
constexpr std::string_view HeaderLine = "==========TEST RESULTS==========  ";
constexpr std::string_view CorrectLabel = "True      ";
constexpr std::string_view ScoreLabel = "Total     ";
constexpr std::size_t BlockLineCount = 7;

constexpr char32_t Tab = U'\t';
constexpr char32_t LastC0Control = 0x1F;
constexpr char32_t Delete = 0x7F;

// One labelled line of the block, with the field's caption as the results
// window shows it, for the refusal messages.
struct TFieldLine
{
    std::string_view Label;
    const char *Caption;
    const std::string &Value;
};

std::string Line(std::string_view label, const std::string &value)
{
    return std::string(label) + value;
}

std::string Quoted(const char *caption)
{
    return std::string("«") + caption + "»";
}

std::string CodePointName(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Line breaks and other control characters would split or garble the
// line in the file.
bool IsControl(char32_t c)
{
    return (c <= LastC0Control && c != Tab) || c == Delete;
}

// Why this field cannot go into the file, or nullopt when it can.
std::optional<std::string> Refusal(const TFieldLine &field)
{
    const std::string caption = Quoted(field.Caption);
    const auto characters = DecodeUtf8(field.Value);
    if (!characters)
        return "Поле " + caption
            + " содержит испорченный текст (неверная последовательность UTF-8). "
              "Исправьте поле и сохраните снова.";
    for (const char32_t c : *characters) {
        if (IsControl(c))
            return "Поле " + caption + " содержит управляющий знак " + CodePointName(c)
                + " (например, перевод строки), который нельзя записать в строку файла результатов. "
                  "Уберите его и сохраните снова.";
        if (!EncodeCp1251Char(c)) {
            std::string shown;
            AppendUtf8(shown, c);
            return "Поле " + caption + " содержит знак «" + shown + "» (" + CodePointName(c)
                + "), которого нет в кодировке Windows-1251, поэтому его нельзя записать в файл "
                  "результатов. Уберите его и сохраните снова.";
        }
    }
    // Every character is one Windows-1251 byte.
    const std::size_t lineBytes = field.Label.size() + characters->size();
    if (lineBytes > MaxRecordLineBytes)
        return "Поле " + caption + " слишком длинное: строка файла результатов может занимать не больше "
            + std::to_string(MaxRecordLineBytes) + " байт, а с этим полем заняла бы " + std::to_string(lineBytes)
            + ". Сократите его и сохраните снова.";
    return std::nullopt;
}

}  // namespace

TOutcome TResultsRecord::AppendBlock(const std::string &name, const std::string &age, const std::string &sex,
                                     const std::string &job, const std::string &correct, const std::string &scoreText)
{
    const std::array<TFieldLine, 6> fields{{
        {NameLabel, "Имя", name},
        {AgeLabel, "Возраст", age},
        {SexLabel, "Пол", sex},
        {JobLabel, "Профессия", job},
        {CorrectLabel, "Правильных ответов", correct},
        {ScoreLabel, "Оценка ваших знаний", scoreText},
    }};
    // Check the whole block first, so a refused save appends nothing.
    for (const auto &field : fields) {
        if (auto refusal = Refusal(field))
            return TOutcome::Failure(std::move(*refusal));
    }
    std::array<std::string, BlockLineCount> block{
        Line(NameLabel, name),   Line(AgeLabel, age),         Line(SexLabel, sex),         Line(JobLabel, job),
        std::string(HeaderLine), Line(CorrectLabel, correct), Line(ScoreLabel, scoreText),
    };
    // Reserve first: moving the lines in then cannot fail halfway.
    m_lines.reserve(m_lines.size() + block.size());
    for (auto &line : block)
        m_lines.push_back(std::move(line));
    return TOutcome::Success();
}

}  // namespace velarin
