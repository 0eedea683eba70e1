/*
 * Converts between UTF-8 bytes and code points. One strict decoder, decodeCharacter, judges the
 * single character at the front of a view, and the two loops over it differ in what they do on
 * failure: decodeUtf8 gives up on the whole text, while replaceInvalidUtf8 puts in a marker and
 * moves on by one byte. appendUtf8 is the reverse step and supplies the marker's bytes.
 */
#include "results/utf8.h"

namespace velarin {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

struct Character
{
    char32_t value;
    std::size_t length;  // in bytes
};

// The character the bytes start with, or nullopt when they do not start
// with a whole, valid one.
std::optional<Character> decodeCharacter(std::string_view utf8)
{
    // Needs at least one byte: both loops call this only while i is below the size, so the view is
    // not empty.
    const auto lead = static_cast<unsigned char>(utf8[0]);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // below this the form is overlong
    if (lead < 0x80)
        return Character{lead, 1};
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop, so that utf8[k] stays inside the view.
    if (utf8.size() < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(utf8[k]);
        if (!isContinuation(byte))
            return std::nullopt;
        // Each continuation byte adds six bits: D0 9F starts as 0x10 and becomes 0x10 << 6 | 0x1F
        // = 0x41F.
        value = (value << 6) | (byte & 0x3F);
    }
    // C1 81 decodes to 0x41, below 0x80, and is refused. The upper test is needed because the
    // four-byte form can carry values up to 0x1FFFFF.
    if (value < smallest || value > kMaxCodePoint)
        return std::nullopt;
    if (value >= kSurrogateFirst && value <= kSurrogateLast)
        return std::nullopt;
    return Character{value, length};
}

}  // namespace

std::optional<std::u32string> decodeUtf8(std::string_view utf8)
{
    std::u32string out;
    // A character takes at least one byte, so this is room enough.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto character = decodeCharacter(utf8.substr(i));
        if (!character)
            return std::nullopt;
        out.push_back(character->value);
        i += character->length;
    }
    return out;
}

std::string replaceInvalidUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto character = decodeCharacter(bytes.substr(i));
        if (character) {
            out.append(bytes.substr(i, character->length));
            i += character->length;
        } else {
            // Only the first byte is given up: the next may start a
            // character, exactly as the toolkit decodes.
            appendUtf8(out, kReplacementCharacter);
            ++i;
        }
    }
    return out;
}

// Nothing is checked here, so the caller must pass a valid scalar value. U+FFFD falls in the
// three-byte range and becomes EF BF BD.
void appendUtf8(std::string &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace velarin
