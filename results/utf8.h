#pragma once
// Strict UTF-8 reading and writing for the toolkit-free core. Texts are
// held as UTF-8 inside the program; the record and the code page
// conversion need them one character at a time.

#include <optional>
#include <string>
#include <string_view>

namespace velarin {

// The characters of a UTF-8 text, or nullopt when the bytes are not valid
// UTF-8 (stray or missing continuation bytes, overlong forms, surrogates,
// values above U+10FFFF).
std::optional<std::u32string> decodeUtf8(std::string_view utf8);

// Bytes that should be UTF-8 but need not be (a path on disk), as valid
// UTF-8 text the way the toolkit shows them: every byte that is not part
// of a valid character becomes one U+FFFD REPLACEMENT CHARACTER, so a
// cut three-byte sequence shows two. Valid text comes back unchanged.
std::string replaceInvalidUtf8(std::string_view bytes);

// Appends one character (a Unicode scalar value) in UTF-8.
void appendUtf8(std::string &out, char32_t codePoint);

}  // namespace velarin
