// The decimal decomposition of a double. The 18 digits come from the double's exact value: a
// 128-bit computation covers the magnitudes a unit converter shows (about 1e-5 to 1e38); every
// other magnitude goes through exact big-number arithmetic.

#include "numtext/BigNatural.h"
#include "numtext/DigitString.h"
#include "numtext/NumberText.h"
#include "numtext/Powers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace menzar::numtext {
namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t kTenTo17 = 100000000000000000ull;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ull;

constexpr int kFastPowers = 23;
constexpr auto kPowersOfTen = Powers<u128, kFastPowers>(10); // 10^0 .. 10^22

// A magnitude m × 2^q (m < 2^53) multiplied by 10^(18 - D): the integer part and how the
// discarded fraction compares with one half.
struct TScaled {
    std::uint64_t Integer;
    int Half; // <0, 0, >0: the fraction is below, exactly, above one half
};

// The decimal exponent D with 10^(D-1) <= m × 2^q < 10^D, or one less: from the bit length.
int EstimateExponent(std::uint64_t m, int q) {
    const int bitLength = 64 - std::countl_zero(m) + q; // m × 2^q lies in [2^(bitLength-1), ...)
    return (((bitLength - 1) * 78913) >> 18) + 1;       // floor((bitLength-1) × log10(2)) + 1
}

int CompareWithHalf(u128 remainder, u128 divisor) {
    const u128 twice = remainder << 1; // remainder < divisor < 2^127
    return twice < divisor ? -1 : (twice == divisor ? 0 : 1);
}

// Exact in 128 bits when the scaled product fits: integers below 2^127, fractions needing at most
// 22 decimal shifts and 127 binary ones.
std::optional<TScaled> ScaleFast(std::uint64_t m, int q, int k) {
    if (q >= 0) {
        if (64 - std::countl_zero(m) + q > 127 || k < -(kFastPowers - 1)) return std::nullopt;
        const u128 integer = static_cast<u128>(m) << q;
        if (k >= 0) // integer < 10^18 here, so the product is exact and whole
            return TScaled{static_cast<std::uint64_t>(integer * kPowersOfTen[k]), -1};
        const u128 divisor = kPowersOfTen[-k];
        return TScaled{static_cast<std::uint64_t>(integer / divisor),
                       CompareWithHalf(integer % divisor, divisor)};
    }
    const int shift = -q;
    if (k >= kFastPowers || shift > 127) return std::nullopt;
    const u128 product = static_cast<u128>(m) * kPowersOfTen[k];
    const u128 mask = (static_cast<u128>(1) << shift) - 1;
    const u128 remainder = product & mask;
    const u128 half = static_cast<u128>(1) << (shift - 1);
    return TScaled{static_cast<std::uint64_t>(product >> shift),
                   remainder < half ? -1 : (remainder == half ? 0 : 1)};
}

// The general path: numerator / denominator = m × 2^q / 10^D in [0.1, 1), its 18 digits
// produced nine at a time. Neither side reaches 2^1140 (m × 10^323, or 10 × 2^1074).
using TDigitsNatural = TBigNatural<40>;

TScaled ScaleExact(std::uint64_t m, int q, int& exponent) {
    TDigitsNatural numerator(m);
    TDigitsNatural denominator(1);
    if (q > 0)
        numerator.ShiftLeft(q);
    else
        denominator.ShiftLeft(-q);
    if (exponent > 0)
        denominator.MultiplyByPowerOf(10, exponent);
    else
        numerator.MultiplyByPowerOf(10, -exponent);
    if (Compare(numerator, denominator) >= 0) {
        denominator.MultiplyBy(10);
        ++exponent;
    }
    std::uint64_t integer = 0;
    for (int group = 0; group < 2; ++group) { // 2 × 9 digits
        numerator.MultiplyBy(1000000000u);
        integer = integer * 1000000000u + numerator.TakeQuotient(denominator);
    }
    numerator.ShiftLeft(1);
    return TScaled{integer, Compare(numerator, denominator)};
}

// round(m × 2^q × 10^(18 - D)), ties to even, in [10^17, 10^18]; sets D.
std::uint64_t RoundedDigits(std::uint64_t m, int q, int& exponent) {
    exponent = EstimateExponent(m, q);
    std::optional<TScaled> scaled = ScaleFast(m, q, TDigitString::Capacity - exponent);
    if (scaled && scaled->Integer >= kTenTo18) {
        ++exponent;
        scaled = ScaleFast(m, q, TDigitString::Capacity - exponent);
    }
    const TScaled s = scaled ? *scaled : ScaleExact(m, q, exponent);
    const bool up = s.Half > 0 || (s.Half == 0 && (s.Integer & 1) != 0);
    return s.Integer + (up ? 1 : 0);
}

void WriteDigits(TDigitString& out, std::uint64_t integer) {
    for (int i = TDigitString::Capacity - 1; i >= 0; --i) {
        out.Digits[i] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    }
    out.Count = TDigitString::Capacity;
    while (out.Digits[out.Count - 1] == '0')
        --out.Count;
}

} // namespace

TDigitString ExactDigits(double value) {
    TDigitString out;
    if (std::isnan(value)) {
        out.Exponent = TDecimalDigits::NaNExponent;
        return out;
    }
    out.Negative = std::signbit(value);
    if (std::isinf(value)) {
        out.Exponent = TDecimalDigits::InfinityExponent;
        return out;
    }
    if (value == 0) {
        out.Negative = false;
        return out;
    }
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t m = bits & ((1ull << 52) - 1);
    int q = -1074;
    if (biased != 0) {
        m |= 1ull << 52;
        q = biased - 1075;
    }
    int exponent = 0;
    std::uint64_t integer = RoundedDigits(m, q, exponent);
    if (integer == kTenTo18) {
        integer = kTenTo17;
        ++exponent;
    }
    WriteDigits(out, integer);
    out.Exponent = static_cast<std::int16_t>(exponent);
    return out;
}

void CutDigits(TDigitString& digits, int keep) {
    if (keep >= digits.Count) return;
    if (digits.Digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && digits.Digits[i] == '9')
            --i;
        if (i < 0) {
            digits.Digits[0] = '1';
            digits.Count = 1;
            ++digits.Exponent;
        } else {
            ++digits.Digits[i];
            digits.Count = i + 1;
        }
        return;
    }
    digits.Count = keep;
    while (digits.Count > 0 && digits.Digits[digits.Count - 1] == '0')
        --digits.Count;
}

} // namespace menzar::numtext

namespace menzar {

TDecimalDigits DecimalDigits(double value, int precision) {
    numtext::TDigitString digits = numtext::ExactDigits(value);
    numtext::CutDigits(digits, std::clamp(precision, 2, numtext::TDigitString::Capacity));
    TDecimalDigits out;
    out.Exponent = static_cast<std::int16_t>(digits.Exponent);
    out.Negative = digits.Negative;
    out.Digits.assign(digits.Digits, static_cast<std::size_t>(digits.Count));
    return out;
}

} // namespace menzar
