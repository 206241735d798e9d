#pragma once
// Number text: reading the typed value as a number and writing converted values as text, under
// the process-wide number marks, plus the small printf-like formatter that the program's messages
// use ("%s", "%d", "%x", "%g", "%f" with "-", width and precision).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace menzar {

struct TNumberMarks {
    char DecimalMark;
    char GroupMark; // never written, never accepted
    bool FollowLocale;
};

// The process-wide marks: the user's regional settings until FixNumberMarks, then '.' and ','.
TNumberMarks& NumberMarks();
void FixNumberMarks();

// The value the text denotes, or defaultValue when it is not a number or lies beyond the extended
// range (2^16384 or more, judged on the integer of all its digits and on the scaled value). The
// text: blanks (code 32 only), an optional sign, digits with an optional DecimalMark (at least a
// digit or the mark), an optional exponent ("e" or "E", an optional sign, digits read while their
// value stays below 500), blanks, end. The result is the correctly rounded double; "-0" and "-."
// give negative zero, magnitudes below the doubles a subnormal or zero. Raises EOverflow for a
// number within the extended range that is too large for a double.
double ParseNumber(std::string_view text, double defaultValue);
// The same reading, telling "not a number" (or beyond the extended range) apart: nothing then.
std::optional<double> TryParseNumber(std::string_view text);

// ±0.d1d2...dk × 10^Exponent: the value's exact digits rounded to 18 significant digits (ties to
// even), then cut to the precision (2..18) with ties away from zero on the 18-digit string.
struct TDecimalDigits {
    static constexpr std::int16_t InfinityExponent = 32767;
    static constexpr std::int16_t NaNExponent = -32768;
    std::int16_t Exponent = 0;
    bool Negative = false;
    std::string Digits; // no leading or trailing '0'; empty for zero, infinities and NaNs
};
TDecimalDigits DecimalDigits(double value, int precision);

// General layout with precision significant digits (clamped to 2..18): fixed notation for
// -3 <= Exponent <= precision, else scientific as "1.23457E006"; "INF", "-INF", "NAN".
std::string FormatGeneral(double value, int precision);

// FormatGeneral(value, 6) + " " + description: one line of the results list ("%0.6g %s"). With
// `digits`, the general layout with that many significant digits (clamped to 1..18) instead.
std::string FormatResultLine(double value, std::string_view description, int digits = 6);

// One argument of Format.
using FormatArg = std::variant<std::string_view, std::int32_t, std::uint32_t, double>;

// Fills a format string. Directives: "%" [-] [width] [.precision] letter, letters s d x g f
// (either case); "%%" writes "%". The width pads with blanks on the left ("-": on the right); a
// leading "0" is part of the width. Widths and precisions count characters (a UTF-8 sequence is
// one) and count as at most 4096.
//   "%s"  string_view; a precision cuts it to that many characters.
//   "%d"  int32_t or uint32_t in decimal; a precision is the minimum count of digits.
//   "%x"  int32_t or uint32_t as unsigned 32-bit, upper-case hexadecimal; precision as for "%d".
//   "%g"  double, FormatGeneral with the precision (15 when missing or above 18).
//   "%f"  double in fixed notation with precision decimals (default 2) from the 18-digit
//         decomposition, rounding half away from zero; magnitudes that round to 10^18 or more,
//         infinities and NaNs take FormatGeneral(value, 18), as fixed notation would invent digits.
// A directive whose argument is missing or of another kind, or with an unknown letter, is written
// as it stands; a mismatched argument is used up all the same.
std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace menzar
