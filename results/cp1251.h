#pragma once
// Windows-1251, the code page of every text the program writes: the
// results record file is stored in it, and the error box sorts a
// message's last character by it.

#include <optional>
#include <string>
#include <string_view>

namespace velarin {

// The Windows-1251 byte of one character, or nullopt when the code page
// has no such character.
std::optional<char> encodeCp1251Char(char32_t codePoint);

// The Windows-1251 bytes of a UTF-8 text, or nullopt when the text is not
// valid UTF-8 or holds a character the code page cannot represent.
std::optional<std::string> encodeCp1251(std::string_view utf8);

// The UTF-8 text of Windows-1251 bytes. The one byte the code page leaves
// undefined, 0x98, reads as U+FFFD REPLACEMENT CHARACTER.
std::string decodeCp1251(std::string_view bytes);

}  // namespace velarin
