#pragma once
// The value box's up/down spinner, for any window toolkit: its range, and where a step goes. A
// step moves from the number in the box, as the converter reads it, to the next whole number in
// the step's direction, stopping at the ends (no wrap-around): 2 and 2.5 step up to 3, 2.5 down
// to 2 and 2 down to 1.

#include <string>
#include <string_view>

namespace menzar {

inline constexpr int SpinnerMinimum = -32000;
inline constexpr int SpinnerMaximum = 32000;
inline constexpr int SpinnerIncrement = 1;

// The next whole number from `from` in the direction of delta (+1 up, -1 down), within the range.
int NextWholeNumber(double from, int delta);

// The text a step writes into the box, as a plain whole number ("-12", "0", "1000"): text that
// is no number steps from 0, a number too large for a double from the end of its sign.
std::string SteppedValueText(std::string_view boxText, int delta);

} // namespace menzar
