// The general layout: fixed notation while the rounded exponent allows it, else "1.23457E006".

#include "numtext/DigitString.h"
#include "numtext/NumberText.h"

#include <algorithm>
#include <cstring>

namespace menzar::numtext {
namespace {

// Copies without the terminating zero; callers rely on the returned length.
int WriteText(char* out, const char* text) {
    const int length = static_cast<int>(std::strlen(text));
    std::memcpy(out, text, static_cast<std::size_t>(length));
    return length;
}

// |exponent| with at least three digits.
int WriteExponent(char* out, int exponent) {
    char reversed[8];
    int count = 0;
    // Runs until three digits exist even once the exponent is used up: 6 yields 6, 0, 0 and is
    // written as "006".
    for (; exponent != 0 || count < 3; exponent /= 10)
        reversed[count++] = static_cast<char>('0' + exponent % 10);
    for (int i = 0; i < count; ++i)
        out[i] = reversed[count - 1 - i];
    return count;
}

} // namespace

// Expects digits already cut to the precision, which here only chooses between the layouts. The
// text gets no terminating zero.
int WriteGeneral(char* out, const TDigitString& digits, int precision, char decimalMark) {
    if (digits.Exponent == TDecimalDigits::NaNExponent) return WriteText(out, "NAN");
    if (digits.Exponent == TDecimalDigits::InfinityExponent)
        return WriteText(out, digits.Negative ? "-INF" : "INF");
    char* p = out;
    if (digits.Negative) *p++ = '-';
    const int exponent = digits.Exponent;
    // Zero has no digits to lay out, so it is settled before the layouts that read them; the sign
    // already written stays.
    if (digits.Count == 0) {
        *p++ = '0';
    } else if (exponent >= -3 && exponent <= precision) {
        if (exponent >= 1) {
            for (int i = 0; i < exponent; ++i)
                *p++ = i < digits.Count ? digits.Digits[i] : '0';
            // The mark appears only when digits are left for the fraction: "15" with Exponent 4
            // becomes "1500", with Exponent 1 "1.5".
            if (digits.Count > exponent) {
                *p++ = decimalMark;
                for (int i = exponent; i < digits.Count; ++i)
                    *p++ = digits.Digits[i];
            }
        } else {
            *p++ = '0';
            *p++ = decimalMark;
            // One zero for each step of Exponent below 0: "12" with Exponent -3 becomes "0.00012".
            for (int i = exponent; i < 0; ++i)
                *p++ = '0';
            for (int i = 0; i < digits.Count; ++i)
                *p++ = digits.Digits[i];
        }
    } else {
        *p++ = digits.Digits[0];
        if (digits.Count > 1) {
            *p++ = decimalMark;
            for (int i = 1; i < digits.Count; ++i)
                *p++ = digits.Digits[i];
        }
        *p++ = 'E';
        // The digits stand for 0.d1d2..., but here one digit precedes the mark, so the written
        // exponent is one lower: Exponent 7 gives "E006".
        if (exponent - 1 < 0) *p++ = '-';
        p += WriteExponent(p, exponent - 1 < 0 ? 1 - exponent : exponent - 1);
    }
    return static_cast<int>(p - out);
}

} // namespace menzar::numtext

namespace menzar {
namespace {

// Writes the general layout of value into out (room for 32 characters); returns the length. The
// precision is clamped to fewest..18.
int WriteGeneralValue(char* out, double value, int precision, int fewest) {
    // The cut comes before the layout is chosen, since rounding can raise the exponent: 999999.5
    // at precision 6 becomes 0.1 × 10^7, and 7 > 6 makes it "1E006".
    precision = std::clamp(precision, fewest, numtext::TDigitString::Capacity);
    numtext::TDigitString digits = numtext::ExactDigits(value);
    numtext::CutDigits(digits, precision);
    return numtext::WriteGeneral(out, digits, precision, NumberMarks().DecimalMark);
}

} // namespace

std::string FormatGeneral(double value, int precision) {
    // The longest text takes 25 characters: sign, 18 digits, mark, "E", exponent sign and three
    // exponent digits.
    char text[32];
    return std::string(text,
                       static_cast<std::size_t>(WriteGeneralValue(text, value, precision, 2)));
}

std::string FormatResultLine(double value, std::string_view description, int digits) {
    char text[32];
    // The lower bound is 1 here, not 2 as in FormatGeneral: 25 with one digit gives "3E001", where
    // FormatGeneral would write "25".
    const auto length = static_cast<std::size_t>(WriteGeneralValue(text, value, digits, 1));
    std::string line;
    line.reserve(length + 1 + description.size());
    line.append(text, length).append(1, ' ').append(description);
    return line;
}

} // namespace menzar
