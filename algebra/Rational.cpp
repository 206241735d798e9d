#include "algebra/Rational.h"

#include "algebra/AlgebraError.h"
#include "platform/Exception.h"

#include <bit>
#include <cmath>
#include <utility>

namespace menzar::algebra {
namespace {

constexpr int SignificandBits = 53;
constexpr int LowestBitExponent = -1074; // of the smallest subnormal double

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of text from `at` on, appended to `value`; returns where they end.
std::size_t ReadDigits(std::string_view text, std::size_t at, TBigInteger& value, int& count) {
    for (; at < text.size() && IsDigit(text[at]); ++at, ++count)
        value = value * 10 + (text[at] - '0');
    return at;
}

} // namespace

TRational::TRational(std::int64_t integer) : numerator_(integer) {}

TRational::TRational(TBigInteger numerator, TBigInteger denominator) {
    if (denominator.IsZero()) throw EZeroDivide();
    if (denominator.IsNegative()) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // The denominator is not zero, so neither is the divisor. For a zero numerator it equals the
    // denominator, which makes every zero 0/1; the defaulted == depends on such unique forms.
    const TBigInteger common = TBigInteger::Gcd(numerator, denominator);
    numerator_ = TBigInteger::Divide(numerator, common).Quotient;
    denominator_ = TBigInteger::Divide(denominator, common).Quotient;
}

TRational TRational::FromDouble(double value) {
    if (!std::isfinite(value)) throw EInvalidOp();
    int exponent = 0;
    // The significand as a 53-bit integer; the value is that times 2^(exponent - 53).
    const double fraction = std::frexp(value, &exponent);
    // The fraction has at most 53 significant bits, so scaling gives a whole number without loss.
    // For 1.0 it is 0.5 with exponent 1, hence 2^52 and then the exponent -52.
    const auto significand = static_cast<std::int64_t>(std::ldexp(fraction, SignificandBits));
    exponent -= SignificandBits;
    if (exponent >= 0) return TRational(TBigInteger(significand) << exponent, 1);
    return TRational(significand, TBigInteger(1) << -exponent);
}

TRational TRational::Decimal(std::string_view text) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    TBigInteger digits;
    int whole = 0, fraction = 0;
    at = ReadDigits(text, at, digits, whole);
    if (at < text.size() && text[at] == '.') at = ReadDigits(text, at + 1, digits, fraction);
    int exponent = 0;
    if (whole + fraction > 0 && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const bool negativeExponent = at + 1 < text.size() && text[at + 1] == '-';
        TBigInteger magnitude;
        int count = 0;
        at = ReadDigits(text, at + (negativeExponent ? 2 : 1), magnitude, count);
        // Four digits at most, leading zeros included, which bounds the power of ten to be built.
        // A "+" is no digit, so "e+3" ends here too.
        if (count == 0 || count > 4)
            throw EAlgebraError("not a decimal number: " + std::string(text));
        exponent = static_cast<int>(magnitude.Magnitude64()) * (negativeExponent ? -1 : 1);
    }
    if (whole + fraction == 0 || at != text.size())
        throw EAlgebraError("not a decimal number: " + std::string(text));
    // Digits on both sides of the point were read into one integer, and the exponent makes up for
    // it: "12.5e-3" is 125 × 10^(-3 - 1).
    return TRational(negative ? -digits : digits, 1) * TRational(10).Power(exponent - fraction);
}

const TRational& TRational::Pi() {
    static const TRational pi = Decimal("3.14159265358979323846264338327950288419716939937510");
    return pi;
}

TRational TRational::operator-() const {
    TRational negated = *this;
    negated.numerator_ = -numerator_;
    return negated;
}

TRational operator+(const TRational& a, const TRational& b) {
    return TRational(a.numerator_ * b.denominator_ + b.numerator_ * a.denominator_,
                     a.denominator_ * b.denominator_);
}

TRational operator-(const TRational& a, const TRational& b) {
    return a + -b;
}

TRational operator*(const TRational& a, const TRational& b) {
    return TRational(a.numerator_ * b.numerator_, a.denominator_ * b.denominator_);
}

TRational operator/(const TRational& a, const TRational& b) {
    return TRational(a.numerator_ * b.denominator_, a.denominator_ * b.numerator_);
}

TRational TRational::Power(int exponent) const {
    const auto magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    const TBigInteger top = TBigInteger::Power(numerator_, magnitude);
    const TBigInteger bottom = TBigInteger::Power(denominator_, magnitude);
    // A negative exponent swaps the two parts; the constructor then moves the sign back to the
    // top, so -2 to the power -3 is 1/-8, stored as -1/8.
    return exponent < 0 ? TRational(bottom, top) : TRational(top, bottom);
}

// The quotient is formed with one or two bits beyond the significand, the remainder telling
// whether anything lies beyond those; that decides the rounding exactly.
double TRational::ToDouble() const {
    if (IsZero()) return 0;
    const TBigInteger numerator = numerator_.IsNegative() ? -numerator_ : numerator_;
    // 2^(shift) × |value| lies in [2^53, 2^55).
    const int shift = SignificandBits + 1 - (numerator.BitLength() - denominator_.BitLength());
    // The shift goes to whichever side keeps its count from being negative.
    const auto [quotient, remainder] = shift >= 0
                                           ? TBigInteger::Divide(numerator << shift, denominator_)
                                           : TBigInteger::Divide(numerator, denominator_ << -shift);
    const std::uint64_t scaled = quotient.Magnitude64();
    // The quotient has 54 or 55 bits, so this is 1 or 2.
    int dropped = std::bit_width(scaled) - SignificandBits;
    // The last bit kept weighs 2^(dropped - shift). Where that would fall below the smallest
    // subnormal, more bits are dropped, so subnormals are also rounded just once.
    if (-shift + dropped < LowestBitExponent) dropped = LowestBitExponent + shift;
    const double sign = numerator_.IsNegative() ? -1.0 : 1.0;
    // Returning here also keeps the shifts below within the width of the type; a negative value
    // gives -0.0.
    if (dropped >= 64) return sign * 0.0; // far below half the smallest subnormal
    std::uint64_t significand = scaled >> dropped;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    // An exact tie goes to the even neighbour, but a remainder means the value lies above the tie.
    // For 2^53 + 1, `rest` and `half` are both 2, nothing remains and the significand 2^52 is
    // even, so the result is 2^53.
    if (rest > half || (rest == half && (!remainder.IsZero() || (significand & 1) != 0)))
        ++significand;
    // Rounding up may carry the significand to 2^53, which a double still holds exactly.
    const double result = std::ldexp(static_cast<double>(significand), dropped - shift);
    if (std::isinf(result)) throw EOverflow();
    return sign * result;
}

} // namespace menzar::algebra
