#pragma once
// The texts of menzar-convert's messages, as a terminal shows them.

#include <string>
#include <string_view>

namespace menzar {

// The text with each byte that begins no well-formed UTF-8 sequence written as "\xff" (two
// lower-case hexadecimal digits); everything else, control characters too, as it is.
std::string EscapedText(std::string_view text);

} // namespace menzar
