#include "numtext/NearestDouble.h"

#include "numtext/BigNatural.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

namespace menzar::numtext {
namespace {

// A midpoint between two doubles has at most 768 significant digits, so the first 800 digits of
// the text and whether any non-zero digit follows decide every comparison with one.
constexpr std::size_t kDecidingDigits = 800;

// Both sides of a comparison stay below 2^2800: 800 digits are under 2^2658, and the other side
// is scaled to the same magnitude.
using TNatural = TBigNatural<100>;

// m × 2^e.
struct TBinary {
    std::uint64_t M;
    int E;
};

TBinary Binary(double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((1ull << 52) - 1);
    return biased == 0 ? TBinary{fraction, -1074} : TBinary{fraction | (1ull << 52), biased - 1075};
}

// The next double up; past the largest double, 2^1024.
TBinary Successor(double v) {
    return v == DBL_MAX ? TBinary{1ull << 53, 971}
                        : Binary(std::nextafter(v, std::numeric_limits<double>::infinity()));
}

TBinary Midpoint(TBinary low, TBinary high) { // low.E <= high.E <= low.E + 1
    return TBinary{low.M + (high.M << (high.E - low.E)), low.E - 1};
}

// The decimal value s × 10^e10 (plus something below one unit of s when sticky) against m × 2^e2.
class TDecimalValue {
public:
    TDecimalValue(std::string_view digits, std::int64_t exponent) : integer_(0) {
        const std::size_t taken = std::min(digits.size(), kDecidingDigits);
        for (std::size_t i = 0; i < taken; i += 9) {
            std::uint32_t chunk = 0, scale = 1;
            for (std::size_t j = i; j < std::min(i + 9, taken); ++j) {
                chunk = chunk * 10 + static_cast<std::uint32_t>(digits[j] - '0');
                scale *= 10;
            }
            integer_.MultiplyBy(scale);
            integer_.Add(chunk);
        }
        exponent_ = static_cast<int>(exponent - static_cast<std::int64_t>(taken));
        sticky_ = digits.size() > taken;
    }

    int CompareWith(TBinary b) const {
        TNatural left = integer_;
        TNatural right(b.M);
        if (exponent_ >= 0)
            left.MultiplyByPowerOf(5, exponent_);
        else
            right.MultiplyByPowerOf(5, -exponent_);
        const int shift = exponent_ - b.E; // 10^e = 5^e × 2^e
        if (shift >= 0)
            left.ShiftLeft(shift);
        else
            right.ShiftLeft(-shift);
        const int c = Compare(left, right);
        return c == 0 && sticky_ ? 1 : c;
    }

private:
    TNatural integer_;
    int exponent_ = 0;
    bool sticky_ = false;
};

} // namespace

double NearestDouble(std::string_view digits, std::int64_t exponent, double guess) {
    const TDecimalValue value(digits, exponent);
    const double candidate = std::min(guess, DBL_MAX);
    const TBinary at = Binary(candidate);
    const bool odd = (at.M & 1) != 0;
    const int above = value.CompareWith(Midpoint(at, Successor(candidate)));
    if (above > 0 || (above == 0 && odd))
        return std::nextafter(candidate, std::numeric_limits<double>::infinity());
    if (candidate > 0) {
        const double below = std::nextafter(candidate, 0.0);
        const int under = value.CompareWith(Midpoint(Binary(below), at));
        if (under < 0 || (under == 0 && odd)) return below;
    }
    return candidate;
}

} // namespace menzar::numtext
