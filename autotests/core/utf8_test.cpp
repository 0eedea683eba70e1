// Paths on disk shown as text: each byte that is not part of a valid
// UTF-8 character becomes one U+FFFD, as the toolkit shows file names.
// The expected texts are what QString::fromUtf8 and QFile::decodeName give
// for the same bytes.

#include <gtest/gtest.h>

#include <string>

#include "results/utf8.h"

namespace velarin {
namespace {

const std::string R = "\uFFFD";

struct TShownBytes
{
    const char *Description;
    std::string Bytes;
    std::string Shown;
};

void PrintTo(const TShownBytes &c, std::ostream *out)
{
    *out << c.Description;
}

class ReplaceInvalidUtf8Bytes : public testing::TestWithParam<TShownBytes>
{ };

TEST_P(ReplaceInvalidUtf8Bytes, ShowsThemAsTheToolkitDoes)
{
    const std::string shown = ReplaceInvalidUtf8(GetParam().Bytes);
    EXPECT_EQ(shown, GetParam().Shown);
    EXPECT_TRUE(DecodeUtf8(shown).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplaceInvalidUtf8Bytes,
    testing::Values(TShownBytes{"windows_1251_word", "/\xD2\xE5\xF1\xF2/", "/" + R + R + R + R + "/"},
                    TShownBytes{"latin_1_word", "caf\xE9", "caf" + R},
                    TShownBytes{"valid_text_unchanged", "Тест € \xF0\x9F\x98\x80 a", "Тест € \xF0\x9F\x98\x80 a"},
                    TShownBytes{"edges_of_the_valid_ranges", "\xE0\xA0\x80\xED\x9F\xBF\xF4\x8F\xBF\xBF",
                                "\xE0\xA0\x80\xED\x9F\xBF\xF4\x8F\xBF\xBF"},
                    // One replacement per byte, not one per cut sequence.
                    TShownBytes{"cut_three_bytes_at_the_end", "a\xE2\x82", "a" + R + R},
                    TShownBytes{"cut_three_bytes_before_ascii", "\xE2\x82x", R + R + "x"},
                    TShownBytes{"cut_four_bytes", "\xF0\x9F\x98", R + R + R},
                    TShownBytes{"cut_lead_before_a_whole_character", "\xE2\xE2\x82\xAC", R + "€"},
                    TShownBytes{"stray_continuations", "\xBF\x80-", R + R + "-"},
                    TShownBytes{"overlong_forms", "\xC0\x80\xE0\x80\xAF", R + R + R + R + R},
                    TShownBytes{"surrogate", "\xED\xA0\x80", R + R + R},
                    TShownBytes{"above_the_last_character", "\xF4\x90\x80\x80", R + R + R + R},
                    TShownBytes{"bytes_that_never_lead", "\xF8\x88\xFE\xFF", R + R + R + R},
                    // Inside a text the toolkit keeps these as characters.
                    TShownBytes{"byte_order_mark_and_noncharacter", "a\xEF\xBB\xBF\xEF\xBF\xBF", "a\uFEFF\uFFFF"},
                    TShownBytes{"empty", "", ""}),
    [](const testing::TestParamInfo<TShownBytes> &info) { return std::string(info.param.Description); });

}  // namespace
}  // namespace velarin
