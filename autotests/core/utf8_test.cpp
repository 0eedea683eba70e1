// Paths on disk shown as text: each byte that is not part of a valid
// UTF-8 character becomes one U+FFFD, as the toolkit shows file names.
// The expected texts are what QString::fromUtf8 and QFile::decodeName give
// for the same bytes.

#include <gtest/gtest.h>

#include <string>

#include "results/utf8.h"

namespace velarin::testing {
namespace {

const std::string kReplacementText = "\uFFFD";

struct ShownBytes
{
    const char *description;
    std::string bytes;
    std::string shown;
};

void PrintTo(const ShownBytes &c, std::ostream *out)
{
    *out << c.description;
}

class ReplaceInvalidUtf8Bytes : public ::testing::TestWithParam<ShownBytes>
{ };

TEST_P(ReplaceInvalidUtf8Bytes, ShowsThemAsTheToolkitDoes)
{
    const std::string shown = replaceInvalidUtf8(GetParam().bytes);
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_TRUE(decodeUtf8(shown).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceInvalidUtf8Bytes,
    ::testing::Values(
        ShownBytes{"windows_1251_word", "/\xD2\xE5\xF1\xF2/",
                   "/" + kReplacementText + kReplacementText + kReplacementText + kReplacementText + "/"},
        ShownBytes{"latin_1_word", "caf\xE9", "caf" + kReplacementText},
        ShownBytes{"valid_text_unchanged", "Тест € \xF0\x9F\x98\x80 a", "Тест € \xF0\x9F\x98\x80 a"},
        ShownBytes{"edges_of_the_valid_ranges", "\xE0\xA0\x80\xED\x9F\xBF\xF4\x8F\xBF\xBF",
                   "\xE0\xA0\x80\xED\x9F\xBF\xF4\x8F\xBF\xBF"},
        // One replacement per byte, not one per cut sequence.
        ShownBytes{"cut_three_bytes_at_the_end", "a\xE2\x82", "a" + kReplacementText + kReplacementText},
        ShownBytes{"cut_three_bytes_before_ascii", "\xE2\x82x", kReplacementText + kReplacementText + "x"},
        ShownBytes{"cut_four_bytes", "\xF0\x9F\x98", kReplacementText + kReplacementText + kReplacementText},
        ShownBytes{"cut_lead_before_a_whole_character", "\xE2\xE2\x82\xAC", kReplacementText + "€"},
        ShownBytes{"stray_continuations", "\xBF\x80-", kReplacementText + kReplacementText + "-"},
        ShownBytes{"overlong_forms", "\xC0\x80\xE0\x80\xAF",
                   kReplacementText + kReplacementText + kReplacementText + kReplacementText + kReplacementText},
        ShownBytes{"surrogate", "\xED\xA0\x80", kReplacementText + kReplacementText + kReplacementText},
        ShownBytes{"above_the_last_character", "\xF4\x90\x80\x80",
                   kReplacementText + kReplacementText + kReplacementText + kReplacementText},
        ShownBytes{"bytes_that_never_lead", "\xF8\x88\xFE\xFF",
                   kReplacementText + kReplacementText + kReplacementText + kReplacementText},
        // Inside a text the toolkit keeps these as characters.
        ShownBytes{"byte_order_mark_and_noncharacter", "a\xEF\xBB\xBF\xEF\xBF\xBF", "a\uFEFF\uFFFF"},
        ShownBytes{"empty", "", ""}),
    [](const ::testing::TestParamInfo<ShownBytes> &info) { return std::string(info.param.description); });

}  // namespace
}  // namespace velarin::testing
