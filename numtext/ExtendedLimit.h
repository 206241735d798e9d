#pragma once
// The edge of the extended range: 2^16384, about 1.19 × 10^4932, is the first magnitude beyond it.

#include <cstdint>
#include <string_view>

namespace menzar::numtext {

// Whether 0.digits × 10^exponent (digits without leading zeros, not empty) is 2^16384 or more.
bool ReachesExtendedLimit(std::string_view digits, std::int64_t exponent);

// The decimal exponent of 2^16384: it has this many digits.
inline constexpr std::int64_t kExtendedLimitExponent = 4933;

} // namespace menzar::numtext
