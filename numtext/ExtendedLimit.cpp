#include "numtext/ExtendedLimit.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace menzar::numtext {
namespace {

// The decimal digits of 2^exponent, from base-10^9 limbs doubled 29 bits at a time.
std::string PowerOfTwoDigits(int exponent) {
    constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint64_t> limbs{1}; // least significant first
    while (exponent > 0) {
        const int step = exponent < 29 ? exponent : 29;
        exponent -= step;
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const std::uint64_t v = (limb << step) + carry;
            limb = v % kBase;
            carry = v / kBase;
        }
        if (carry != 0) limbs.push_back(carry);
    }
    std::string digits = std::to_string(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
        char group[16];
        std::snprintf(group, sizeof group, "%09llu", static_cast<unsigned long long>(*it));
        digits += group;
    }
    return digits;
}

} // namespace

bool ReachesExtendedLimit(std::string_view digits, std::int64_t exponent) {
    if (exponent != kExtendedLimitExponent) return exponent > kExtendedLimitExponent;
    // Computed once, and only for a number that agrees with the limit in its decimal exponent.
    static const std::string limit = PowerOfTwoDigits(16384);
    const std::size_t length = std::max(digits.size(), limit.size());
    for (std::size_t i = 0; i < length; ++i) {
        const char a = i < digits.size() ? digits[i] : '0';
        const char b = i < limit.size() ? limit[i] : '0';
        if (a != b) return a > b;
    }
    return true;
}

} // namespace menzar::numtext
