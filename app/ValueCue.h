#pragma once
// The cue a window gives for value text that is not a number: the converter still converts it as
// 0 and shows no message; the box is tinted and its tooltip and accessible description say why. A
// number too large for a double is a number: its result lines say so themselves.

#include <string_view>

namespace menzar {

// The tooltip and accessible description of a value box whose text is not a number.
inline constexpr char NotANumberNote[] = "Not a number: converted as 0";

// Whether the value text is read as a number.
bool ReadsAsNumber(std::string_view valueText);

} // namespace menzar
