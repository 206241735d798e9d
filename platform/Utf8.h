#pragma once
// UTF-8 text as code points and back: the one reading and writing of UTF-8 sequences, for the
// command line's names and JSON and for the UTF-16 texts of registry files and version blocks.

#include <cstddef>
#include <string>
#include <string_view>

namespace menzar {

inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

// The well-formed sequence at the start of a text that is not empty: its code point and its length
// in bytes; length 0 when the first byte begins none (a stray continuation byte, a truncated,
// overlong or surrogate sequence, a value beyond U+10FFFF).
struct TUtf8Sequence {
    char32_t CodePoint = 0;
    std::size_t Length = 0;
};
TUtf8Sequence ReadUtf8Sequence(std::string_view text);

// Where the first byte that begins no well-formed sequence is; npos for well-formed UTF-8.
std::size_t FirstNonUtf8Byte(std::string_view text);

// The code points of the text. A byte that does not begin a well-formed sequence gives one
// ReplacementCharacter, and decoding goes on with the next byte.
std::u32string DecodeUtf8(std::string_view text);

// Appends the code point's UTF-8 sequence; a surrogate or a value beyond U+10FFFF appends
// ReplacementCharacter's.
void AppendUtf8(std::string& text, char32_t codePoint);

// Appends the UTF-8 bit pattern of a value up to U+10FFFF, a surrogate's included: how a lone
// surrogate of UTF-16 text is kept.
void AppendUtf8Pattern(std::string& text, char32_t value);

// The value that UTF-16 text begins with, given its first unit and the one after it (0 when there
// is none): the code point of a surrogate pair, in 2 units, or else the first unit itself, a lone
// surrogate's included.
struct TUtf16Value {
    char32_t Value = 0;
    std::size_t Units = 1;
};
TUtf16Value ReadUtf16Value(char32_t first, char32_t next);

} // namespace menzar
