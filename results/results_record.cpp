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
constexpr std::string_view kNameLabel = "Name ";
constexpr std::string_view kAgeLabel = "Age  ";
constexpr std::string_view kSexLabel = "Sex  ";
constexpr std::string_view kJobLabel = "Job  ";
constexpr std::string_view kHeaderLine = "==========TEST RESULTS==========  ";
constexpr std::string_view kCorrectLabel = "True      ";
constexpr std::string_view kScoreLabel = "Total     ";
constexpr std::size_t kBlockLineCount = 7;

constexpr char32_t kTab = U'\t';
constexpr char32_t kLastC0Control = 0x1F;
constexpr char32_t kDelete = 0x7F;

// One labelled line of the block, with the field's caption as the results
// window shows it, for the refusal messages.
struct FieldLine
{
    std::string_view label;
    const char *caption;
    const std::string &value;
};

std::string line(std::string_view label, const std::string &value)
{
    return std::string(label) + value;
}

std::string quoted(const char *caption)
{
    return std::string("«") + caption + "»";
}

std::string codePointName(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Line breaks and other control characters would split or garble the
// line in the file.
bool isControl(char32_t c)
{
    return (c <= kLastC0Control && c != kTab) || c == kDelete;
}

// Why this field cannot go into the file, or nullopt when it can.
std::optional<std::string> refusal(const FieldLine &field)
{
    const std::string caption = quoted(field.caption);
    const auto characters = decodeUtf8(field.value);
    if (!characters)
        return "Поле " + caption
            + " содержит испорченный текст (неверная последовательность UTF-8). "
              "Исправьте поле и сохраните снова.";
    for (const char32_t c : *characters) {
        if (isControl(c))
            return "Поле " + caption + " содержит управляющий знак " + codePointName(c)
                + " (например, перевод строки), который нельзя записать в строку файла результатов. "
                  "Уберите его и сохраните снова.";
        if (!encodeCp1251Char(c)) {
            std::string shown;
            appendUtf8(shown, c);
            return "Поле " + caption + " содержит знак «" + shown + "» (" + codePointName(c)
                + "), которого нет в кодировке Windows-1251, поэтому его нельзя записать в файл "
                  "результатов. Уберите его и сохраните снова.";
        }
    }
    // Every character is one Windows-1251 byte.
    const std::size_t lineBytes = field.label.size() + characters->size();
    if (lineBytes > kMaxRecordLineBytes)
        return "Поле " + caption + " слишком длинное: строка файла результатов может занимать не больше "
            + std::to_string(kMaxRecordLineBytes) + " байт, а с этим полем заняла бы " + std::to_string(lineBytes)
            + ". Сократите его и сохраните снова.";
    return std::nullopt;
}

}  // namespace

Outcome TResultsRecord::AppendBlock(const std::string &name, const std::string &age, const std::string &sex,
                                    const std::string &job, const std::string &correct, const std::string &scoreText)
{
    const std::array<FieldLine, 6> fields{{
        {kNameLabel, "Имя", name},
        {kAgeLabel, "Возраст", age},
        {kSexLabel, "Пол", sex},
        {kJobLabel, "Профессия", job},
        {kCorrectLabel, "Правильных ответов", correct},
        {kScoreLabel, "Оценка ваших знаний", scoreText},
    }};
    // Check the whole block first, so a refused save appends nothing.
    for (const auto &field : fields) {
        if (auto refused = refusal(field))
            return Outcome::failure(std::move(*refused));
    }
    std::array<std::string, kBlockLineCount> block{
        line(kNameLabel, name),   line(kAgeLabel, age),         line(kSexLabel, sex),         line(kJobLabel, job),
        std::string(kHeaderLine), line(kCorrectLabel, correct), line(kScoreLabel, scoreText),
    };
    // Reserve first: moving the lines in then cannot fail halfway.
    m_lines.reserve(m_lines.size() + block.size());
    for (auto &line : block)
        m_lines.push_back(std::move(line));
    return Outcome::success();
}

}  // namespace velarin
