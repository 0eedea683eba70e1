/*
 * Converts text between UTF-8 and Windows-1251 by way of single Unicode code points. Both
 * directions split the bytes into the same three ranges: ASCII as it is, the letters from 0xC0 by
 * arithmetic, and 0x80 to 0xBF through one shared table. Encoding fails as a whole when one
 * character does not fit, whereas decoding accepts any byte.
 */
#include "results/cp1251.h"

#include <array>

#include "results/utf8.h"

namespace velarin {
namespace {

constexpr char32_t kUndefined = 0;  // marks 0x98, which has no character
constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned kFirstUpperByte = 0x80;
constexpr unsigned kFirstLetterByte = 0xC0;  // А..я follow in Unicode order
constexpr char32_t kFirstLetter = 0x0410;  // А
constexpr unsigned kLetterCount = 64;

// 0x80..0xBF: punctuation, the letters of the other Cyrillic alphabets,
// Ё and ё.
constexpr std::array<char32_t, kFirstLetterByte - kFirstUpperByte> UpperPunctuation{{
    0x0402,     0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC,     0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452,     0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    kUndefined, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0,     0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401,     0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0,     0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451,     0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
}};

// The parameter is unsigned because a signed char would bring 0xC0 in as -64 and spoil the
// arithmetic. For byte 0xFF the result is 0x0410 + 0x3F = 0x044F, я.
char32_t characterOf(unsigned char byte)
{
    if (byte < kFirstUpperByte)
        return byte;
    if (byte >= kFirstLetterByte)
        return kFirstLetter + (byte - kFirstLetterByte);
    const char32_t c = UpperPunctuation[byte - kFirstUpperByte];
    return c == kUndefined ? kReplacement : c;
}

}  // namespace

// The reverse of characterOf, except that U+FFFD gives nullopt and not 0x98. The table is searched
// from the start, and the index found is the distance from 0x80.
std::optional<char> encodeCp1251Char(char32_t codePoint)
{
    if (codePoint < kFirstUpperByte)
        return static_cast<char>(codePoint);
    if (codePoint >= kFirstLetter && codePoint < kFirstLetter + kLetterCount)
        return static_cast<char>(kFirstLetterByte + (codePoint - kFirstLetter));
    for (std::size_t i = 0; i < UpperPunctuation.size(); ++i) {
        // The marked slot is skipped, so no code point is ever encoded as 0x98.
        if (UpperPunctuation[i] != kUndefined && UpperPunctuation[i] == codePoint)
            return static_cast<char>(kFirstUpperByte + i);
    }
    return std::nullopt;
}

std::optional<std::string> encodeCp1251(std::string_view utf8)
{
    const auto characters = decodeUtf8(utf8);
    if (!characters)
        return std::nullopt;
    std::string bytes;
    // Each character becomes exactly one byte, so this size is exact.
    bytes.reserve(characters->size());
    for (const char32_t c : *characters) {
        const auto byte = encodeCp1251Char(c);
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string decodeCp1251(std::string_view bytes)
{
    std::string utf8;
    // Two bytes fit a Cyrillic letter. Characters such as the dashes take three, and the string
    // then grows by itself.
    utf8.reserve(bytes.size() * 2);
    for (const char byte : bytes)
        appendUtf8(utf8, characterOf(static_cast<unsigned char>(byte)));
    return utf8;
}

}  // namespace velarin
