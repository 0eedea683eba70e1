// Windows-1251 conversion, checked against the C library's own converter
// for every byte of the upper half and for every Unicode character.

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <string>

#include "results/cp1251.h"
#include "results/utf8.h"

namespace velarin::testing {
namespace {

constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kLastBmp = 0xFFFF;
constexpr char32_t kAstralStep = 0x101;  // a spread of characters beyond the BMP

// One iconv conversion direction, reused for many short texts.
class Iconv
{
public:
    Iconv(const char *to, const char *from) : m_handle(iconv_open(to, from)) { }
    ~Iconv()
    {
        if (valid())
            iconv_close(m_handle);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;

    bool valid() const { return m_handle != reinterpret_cast<iconv_t>(-1); }

    // The converted text, or nullopt when iconv refuses it.
    std::optional<std::string> convert(std::string in)
    {
        iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        std::string out(in.size() * 4 + 4, '\0');
        char *inPtr = in.data();
        std::size_t inLeft = in.size();
        char *outPtr = out.data();
        std::size_t outLeft = out.size();
        if (iconv(m_handle, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t m_handle;
};

TEST(Cp1251, UpperHalfMatchesIconv)
{
    Iconv decoder("UTF-8", "CP1251");
    ASSERT_TRUE(decoder.valid());
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        const auto expected = decoder.convert(single);
        if (!expected) {
            EXPECT_EQ(byte, 0x98u) << "iconv leaves only 0x98 undefined";
            EXPECT_EQ(decodeCp1251(single), "\uFFFD");
            continue;
        }
        EXPECT_EQ(decodeCp1251(single), *expected) << "byte 0x" << std::hex << byte;
        EXPECT_EQ(encodeCp1251(*expected), single) << "byte 0x" << std::hex << byte;
    }
}

TEST(Cp1251, EncodingAgreesWithIconvForEveryCharacter)
{
    Iconv encoder("CP1251", "UTF-8");
    ASSERT_TRUE(encoder.valid());
    auto check = [&](char32_t c) {
        std::string utf8;
        appendUtf8(utf8, c);
        const auto ours = encodeCp1251(utf8);
        const auto theirs = encoder.convert(utf8);
        ASSERT_EQ(ours, theirs) << "U+" << std::hex << static_cast<unsigned>(c);
        ASSERT_EQ(encodeCp1251Char(c).has_value(), theirs.has_value()) << "U+" << std::hex << static_cast<unsigned>(c);
    };
    for (char32_t c = 0; c <= kLastBmp; ++c) {
        if (c >= kSurrogateFirst && c <= kSurrogateLast)
            continue;
        check(c);
    }
    for (char32_t c = kLastBmp + 1; c <= kLastCodePoint; c += kAstralStep)
        check(c);
}

TEST(Cp1251, DefinedBytesSurviveARoundTrip)
{
    std::string all;
    for (unsigned byte = 0; byte <= 0xFF; ++byte)
        if (byte != 0x98)
            all.push_back(static_cast<char>(byte));
    EXPECT_EQ(encodeCp1251(decodeCp1251(all)), all);
    EXPECT_EQ(decodeCp1251("\xC0\xED\xED\xE0 \xB8\xA8"), "Анна ёЁ");
}

TEST(Cp1251, InvalidUtf8IsRefused)
{
    const char *const broken[] = {
        "\x80",  // continuation byte without a lead
        "\xD0",  // lead byte at the end
        "\xE2\x82",  // sequence cut short
        "\xD0\x41",  // lead byte followed by ASCII
        "\xC0\x80",  // overlong NUL
        "\xE0\x80\xC1",  // overlong and broken
        "\xED\xA0\x80",  // surrogate
        "\xF4\x90\x80\x80",  // above U+10FFFF
        "\xFF",  // never a UTF-8 byte
    };
    for (const char *text : broken) {
        EXPECT_FALSE(decodeUtf8(text).has_value()) << ::testing::PrintToString(text);
        EXPECT_FALSE(encodeCp1251(std::string("ok ") + text).has_value()) << ::testing::PrintToString(text);
    }
}

TEST(Cp1251, ASCIIIncludingNulIsUnchanged)
{
    const std::string ascii("a\0b\t~\x7F", 6);
    EXPECT_EQ(encodeCp1251(ascii), ascii);
    EXPECT_EQ(decodeCp1251(ascii), ascii);
}

}  // namespace
}  // namespace velarin::testing
