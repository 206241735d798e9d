/*
 * Rounds a value's decimal digit string at the requested decimal, then builds the text by reading
 * digits by position; values without a fixed form go to the general layout.
 */
#include "numtext/FixedLayout.h"

#include "numtext/DigitString.h"
#include "numtext/NumberText.h"

namespace menzar::numtext {

std::string FixedText(double value, int decimals, char decimalMark) {
    TDigitString digits = ExactDigits(value);
    if (digits.Exponent > TDigitString::Capacity ||
        digits.Exponent == TDecimalDigits::NaNExponent) {
        char text[32];
        return std::string(text, static_cast<std::size_t>(WriteGeneral(
                                     text, digits, TDigitString::Capacity, decimalMark)));
    }
    // Significant digits to retain. A negative count means the first digit lies beyond the
    // rounding position: 0.004 with one decimal gives -2 + 1 = -1, hence zero.
    const int keep = digits.Exponent + decimals;
    if (keep < 0)
        digits.Count = 0;
    else
        CutDigits(digits, keep);
    if (digits.Count == 0) digits.Exponent = 0;

    // Positions outside the held digits read as '0': 0.05 has Exponent -1, so its two decimals are
    // positions -1 and 0, giving "05".
    auto digit = [&digits](int i) { return i >= 0 && i < digits.Count ? digits.Digits[i] : '0'; };
    std::string text;
    text.reserve(static_cast<std::size_t>(TDigitString::Capacity + decimals + 3));
    if (digits.Negative && digits.Count > 0) text += '-';
    if (digits.Exponent <= 0) text += '0';
    for (int i = 0; i < digits.Exponent; ++i)
        text += digit(i);
    if (decimals > 0) {
        text += decimalMark;
        for (int i = 0; i < decimals; ++i)
            text += digit(digits.Exponent + i);
    }
    return text;
}

} // namespace menzar::numtext
