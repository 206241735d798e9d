#pragma once
// The grammar of a typed number: blanks, sign, digits, decimal mark, digits, exponent, blanks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace menzar::numtext {

struct TDecimalText {
    bool Negative = false;
    std::string_view IntegerDigits;
    std::string_view FractionDigits;
    int Exponent = 0; // as written, at most 4999 in magnitude
};

// The parts of text when it is a number, else nothing. Only the blank (code 32) is skipped; the
// exponent's digits are read while their running value stays below 500.
std::optional<TDecimalText> ScanDecimalText(std::string_view text, char decimalMark);

// The digits between the first and the last non-zero digit of the integer and fraction digits.
std::string SignificantDigits(const TDecimalText& text);

} // namespace menzar::numtext
