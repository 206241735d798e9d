#pragma once
// The last step of reading a number: from a guess within one unit in the last place to the
// double nearest to the decimal value, decided by exact comparison with the midpoints.

#include <cstdint>
#include <string_view>

namespace menzar::numtext {

// The double nearest to 0.digits × 10^exponent, ties to even, or +infinity when that rounds
// beyond the largest double. digits: significant digits without leading zeros, not empty, of any
// length; the value lies within 10^-324 .. 10^309. guess: a non-negative double (or +infinity)
// at most one unit in the last place from the nearest one.
double NearestDouble(std::string_view digits, std::int64_t exponent, double guess);

} // namespace menzar::numtext
