// Any double and precision: never a crash; the text has the general layout's shape, its digits
// are the C library's exact 18 digits cut to the precision, and it reads back within the
// precision's rounding.

#include "numtext/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// Turns nine bytes into a double and a precision, formats them and aborts when the text breaks a
// rule. NaN, the infinities and zero are compared with fixed words. For other values
// ReferenceDigits gives the digits and exponent that decide the expected layout, and last the text
// is read back and its error bounded.
void Check(bool condition) {
    if (!condition) std::abort();
}

// The significant digits and decimal exponent of value cut to precision, from "%.17e".
void ReferenceDigits(double value, int precision, std::string& digits, int& exponent) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17e", std::fabs(value));
    digits = std::string(1, text[0]) + std::string(text + 2, 17);
    // The digits are read as 0.DIGITS, so the exponent is one above the printed one: 1.5 prints
    // e+00 and gives 1.
    exponent = std::atoi(std::strchr(text, 'e') + 1) + 1;
    // At precision 18 the index equals the length, where std::string yields a null character, so
    // nothing rounds up.
    const bool up = digits[static_cast<std::size_t>(precision)] >= '5';
    digits.resize(static_cast<std::size_t>(precision));
    if (up) {
        int i = precision - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        // All kept digits were 9: 9.996 at precision 3 becomes "1" and the exponent goes from 1 to
        // 2.
        if (i < 0) {
            digits = "1";
            ++exponent;
        } else {
            ++digits[static_cast<std::size_t>(i)];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    menzar::FixNumberMarks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int precision = static_cast<std::int8_t>(data[8]);
    const std::string text = menzar::FormatGeneral(value, precision);
    // The signed byte also gives precisions outside 2 to 18, which must format like the nearest
    // limit.
    const int p = std::clamp(precision, 2, 18);

    if (std::isnan(value) || std::isinf(value) || value == 0) {
        Check(text == (std::isnan(value) ? "NAN" : value == 0 ? "0" : value < 0 ? "-INF" : "INF"));
        return 0;
    }

    std::string digits;
    int exponent = 0;
    ReferenceDigits(value, p, digits, exponent);
    std::string body = text;
    Check((body[0] == '-') == (value < 0));
    if (value < 0) body.erase(0, 1);
    const std::size_t e = body.find('E');
    // The exponent after rounding decides: at precision 6, 999999.9 becomes 0.1 times 10^7 and
    // needs an E.
    const bool fixed = exponent >= -3 && exponent <= p;
    Check((e == std::string::npos) == fixed);
    std::string mantissa = body.substr(0, e);
    if (!fixed) {
        const std::string power = body.substr(e + 1);
        const std::string magnitude = power[0] == '-' ? power.substr(1) : power;
        Check(magnitude.size() >= 3 &&
              magnitude.find_first_not_of("0123456789") == std::string::npos);
        Check(std::atoi(power.c_str()) == exponent - 1);
        Check(power[0] != '-' || exponent - 1 < 0);
    }
    const std::size_t mark = mantissa.find('.');
    Check(mark == std::string::npos || (mark + 1 < mantissa.size() && mantissa.back() != '0'));
    std::string shown = mantissa;
    shown.erase(std::remove(shown.begin(), shown.end(), '.'), shown.end());
    shown.erase(0, std::min(shown.find_first_not_of('0'), shown.size()));
    // The reference lost its trailing zeros: 1200 has digits "12" and exponent 4, so two are put
    // back.
    if (fixed && exponent > static_cast<int>(digits.size()))
        Check(shown ==
              digits + std::string(static_cast<std::size_t>(exponent) - digits.size(), '0'));
    else
        Check(shown == digits);

    const long double back = std::strtold(text.c_str(), nullptr);
    const long double error = std::fabs(back - static_cast<long double>(value));
    // Half a unit of the last kept digit is at most this share of the value; 1e-17 covers the
    // reference's own rounding to 18 digits.
    const long double allowed =
        std::fabs(static_cast<long double>(value)) * (0.5L * std::pow(10.0L, 1 - p) + 1e-17L) +
        std::numeric_limits<double>::denorm_min();
    Check(error <= allowed);
    return 0;
}
