// Reading a typed number. Its value is the integer of all its digits times a power of ten, rounded
// once to a double: always the correctly rounded double (ties to even), since a doubly rounded
// extended product would be one unit off near the midpoints between doubles. Up to 19
// significant digits with a scale within 10^±27 (and more where 128 bits still hold the product)
// are converted exactly in integer arithmetic; any other text gets an extended-precision guess
// from its first 19 digits, settled by exact comparison with the midpoints around it. The range
// decisions are made exactly on the decimal exponent, so a text of a million digits costs one pass.

#include "numtext/DecimalText.h"
#include "numtext/ExtendedLimit.h"
#include "numtext/NearestDouble.h"
#include "numtext/NumberText.h"
#include "numtext/Powers.h"
#include "platform/Exception.h"
#include "platform/Extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace menzar {
namespace {

using u128 = unsigned __int128;
using ext::Extended;
using numtext::Powers;

constexpr int kHeldDigits = 19; // every 19-digit integer fits in 64 bits

// Decimal exponents D (10^(D-1) <= magnitude < 10^D) outside which no double need be computed:
// from 10^309 on the value is beyond the largest double, below 10^-324 it is below half the
// smallest subnormal and rounds to zero.
constexpr std::int64_t kOverflowExponent = 309;
constexpr std::int64_t kUnderflowExponent = -323;

constexpr auto kExactDoublePowersOfTen = Powers<double, 23>(10);     // 10^0 .. 10^22
constexpr auto kExactExtendedPowersOfTen = Powers<Extended, 28>(10); // 10^0 .. 10^27
constexpr auto kPowersOfFive = Powers<u128, 56>(5);                  // 5^0 .. 5^55
constexpr Extended kExtendedPowersOfTenBy28[] = {1e0L,   1e28L,  1e56L,  1e84L,  1e112L,
                                                 1e140L, 1e168L, 1e196L, 1e224L, 1e252L,
                                                 1e280L, 1e308L, 1e336L}; // correctly rounded

// The digits of the text, read once: the first 19 from the first non-zero digit, whether a
// non-zero digit follows them, and the decimal exponent of the integer all the digits form.
struct TSignificand {
    std::uint64_t Leading = 0;
    int HeldCount = 0;
    bool Sticky = false;
    std::int64_t DigitsExponent = 0;
};

TSignificand ReadSignificand(const numtext::TDecimalText& text) {
    TSignificand s;
    auto fold = [&s](std::string_view run) {
        for (const char c : run) {
            if (s.DigitsExponent == 0 && c == '0') continue; // a leading zero
            ++s.DigitsExponent;
            if (s.HeldCount < kHeldDigits) {
                s.Leading = s.Leading * 10 + static_cast<std::uint64_t>(c - '0');
                ++s.HeldCount;
            } else if (c != '0') {
                s.Sticky = true;
            }
        }
    };
    fold(text.IntegerDigits);
    fold(text.FractionDigits);
    if (!s.Sticky)
        for (; s.HeldCount > 0 && s.Leading % 10 == 0; --s.HeldCount)
            s.Leading /= 10;
    return s;
}

int BitLength(u128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// leading × 10^scale rounded once to a double, when integer arithmetic holds it exactly. The
// conversions from 128 bits round to nearest, ties to even; the binary scaling is exact because
// every result here is a normal double.
std::optional<double> ExactMagnitude(std::uint64_t leading, int scale) {
    if (leading <= (1ull << 53) && std::abs(scale) <= 22) // both operands exact doubles
        return scale >= 0 ? static_cast<double>(leading) * kExactDoublePowersOfTen[scale]
                          : static_cast<double>(leading) / kExactDoublePowersOfTen[-scale];
    if (scale >= 0 && scale < static_cast<int>(kPowersOfFive.size()) &&
        BitLength(leading) + BitLength(kPowersOfFive[scale]) <= 128)
        return std::ldexp(static_cast<double>(leading * kPowersOfFive[scale]), scale);
    if (scale < 0 && scale >= -27) { // 5^27 < 2^63: the quotient keeps at least 64 bits
        const auto divisor = static_cast<std::uint64_t>(kPowersOfFive[-scale]);
        const int shift = std::countl_zero(leading) + 63;
        const u128 dividend = static_cast<u128>(leading) << shift;
        u128 quotient = dividend / divisor;
        if (dividend % divisor != 0) quotient |= 1; // sticky: far below the rounding position
        return std::ldexp(static_cast<double>(quotient), scale - shift);
    }
    return std::nullopt;
}

Extended ExtendedPowerOfTen(int n) {
    return kExtendedPowersOfTenBy28[n / 28] * kExactExtendedPowersOfTen[n % 28];
}

// Within 2^-59 of the value: the first 19 digits (the rest adds less than 10^-18) and at most
// three roundings in the extended format. As a double it is at most one unit from the nearest.
double Guess(const TSignificand& s, int scale) {
    const auto leading = static_cast<Extended>(s.Leading);
    const Extended power = ExtendedPowerOfTen(std::abs(scale));
    return static_cast<double>(scale >= 0 ? leading * power : leading / power);
}

double Magnitude(const numtext::TDecimalText& text, const TSignificand& s, std::int64_t exponent) {
    if (exponent > kOverflowExponent) throw EOverflow();
    if (exponent < kUnderflowExponent) return 0.0;
    const int scale = static_cast<int>(exponent) - s.HeldCount;
    if (!s.Sticky)
        if (const auto exact = ExactMagnitude(s.Leading, scale)) return *exact;
    const double nearest =
        numtext::NearestDouble(numtext::SignificantDigits(text), exponent, Guess(s, scale));
    if (std::isinf(nearest)) throw EOverflow();
    return nearest;
}

// The integer of the digits, or the scaled value, at or beyond 2^16384: the larger decimal
// exponent of the two decides, on the same digits.
bool BeyondExtendedRange(const numtext::TDecimalText& text, std::int64_t digitsExponent,
                         std::int64_t exponent) {
    const std::int64_t larger = std::max(digitsExponent, exponent);
    if (larger < numtext::kExtendedLimitExponent) return false;
    return numtext::ReachesExtendedLimit(numtext::SignificantDigits(text), larger);
}

} // namespace

std::optional<double> TryParseNumber(std::string_view text) {
    const auto number = numtext::ScanDecimalText(text, NumberMarks().DecimalMark);
    if (!number) return std::nullopt;
    const TSignificand s = ReadSignificand(*number);
    if (s.HeldCount == 0) return number->Negative ? -0.0 : 0.0;
    const std::int64_t exponent = s.DigitsExponent + number->Exponent -
                                  static_cast<std::int64_t>(number->FractionDigits.size());
    if (BeyondExtendedRange(*number, s.DigitsExponent, exponent)) return std::nullopt;
    const double magnitude = Magnitude(*number, s, exponent);
    return number->Negative ? -magnitude : magnitude;
}

double ParseNumber(std::string_view text, double defaultValue) {
    return TryParseNumber(text).value_or(defaultValue);
}

} // namespace menzar
