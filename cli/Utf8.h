#pragma once
// UTF-8 text as code points and back, for the command line's name matching and JSON output.

#include <string>
#include <string_view>

namespace menzar {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// The code points of the text. A byte that does not begin a well-formed sequence (a stray
// continuation byte, a truncated, overlong or surrogate sequence, a value beyond U+10FFFF) gives
// one ReplacementCharacter, and decoding goes on with the next byte.
std::u32string DecodeUtf8(std::string_view text);

// Appends the code point's UTF-8 sequence; a surrogate or a value beyond U+10FFFF appends
// ReplacementCharacter's.
void AppendUtf8(std::string& text, char32_t codePoint);

} // namespace menzar
