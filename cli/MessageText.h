#pragma once
// The texts of menzar-convert's messages, as a terminal shows them.

#include <cstddef>
#include <string>
#include <string_view>

namespace menzar {

// The text with each byte that begins no well-formed UTF-8 sequence written as "\xff" (two
// lower-case hexadecimal digits); everything else, control characters too, as it is.
std::string EscapedText(std::string_view text);

// The most of a name a message quotes: a name may be a line of 64 KiB.
inline constexpr std::size_t MaxQuotedBytes = 64;

// The name in single quotes, as messages name what they are about: "'Meterz'". A name longer than
// MaxQuotedBytes is cut to the characters that fit in them, "..." marking the cut inside the
// quotes; a byte that begins no UTF-8 sequence counts as a character of its own.
std::string Quoted(std::string_view name);

} // namespace menzar
