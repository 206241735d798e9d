#pragma once
// The working form of the decimal decomposition: the digits in a fixed buffer, so that writing a
// result line needs no allocation beyond the line itself.

#include <cstdint>

namespace menzar::numtext {

struct TDigitString {
    static constexpr int Capacity = 18;
    char Digits[Capacity] = {};
    int Count = 0;    // significant digits held, without trailing zeros; 0 for zero, INF, NAN
    int Exponent = 0; // magnitude = 0.d1...dCount × 10^Exponent, or the special exponents
    bool Negative = false;
};

// The 18 significant digits of the value's exact magnitude, rounded to nearest with ties to even,
// with the special exponents of TDecimalDigits for infinities and NaNs.
TDigitString ExactDigits(double value);

// Keeps the first `keep` digits (keep >= 0), adding one unit to the last kept digit when the next
// one is '5' or more: ties are decided on the digits held and move away from zero. A carry out of
// the first digit leaves "1" and raises Exponent; keeping nothing may leave zero (Count 0).
void CutDigits(TDigitString& digits, int keep);

// The general layout of digits already cut to `precision` significant digits, written to `out`
// (room for 32 characters); returns the count written.
int WriteGeneral(char* out, const TDigitString& digits, int precision, char decimalMark);

} // namespace menzar::numtext
