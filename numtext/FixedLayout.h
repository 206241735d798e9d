#pragma once
// Fixed notation with a count of decimals ("%f"), from the 18-digit decomposition.

#include <string>

namespace menzar::numtext {

// The value rounded to `decimals` decimals, half away from zero on its 18 significant digits: "-"
// only when it stays non-zero, at least one integer digit, decimalMark, no grouping. Magnitudes
// that round to 10^18 or more, infinities and NaNs take the general layout with 18 digits, since
// fixed notation would show digits the decomposition does not have.
std::string FixedText(double value, int decimals, char decimalMark);

} // namespace menzar::numtext
