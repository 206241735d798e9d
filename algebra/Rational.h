#pragma once
// An exact fraction, always in lowest terms with a positive denominator: the factor of a unit
// definition (psi is 0.45359237 × 9.80665 / 0.0254² Pa), multiplied, divided and raised to
// powers without error, and rounded to a double once at the end.

#include "algebra/BigInteger.h"

#include <string_view>

namespace menzar::algebra {

class TRational {
public:
    TRational(std::int64_t integer = 0); // NOLINT: an integer is a fraction as it is
    // numerator / denominator; raises EZeroDivide for a zero denominator.
    TRational(TBigInteger numerator, TBigInteger denominator);

    // The exact value of a finite double; raises EInvalidOp for an infinity or a NaN.
    static TRational FromDouble(double value);
    // The exact value of a decimal text as definitions write it: an optional "-", digits with an
    // optional "." among them, an optional exponent ("e-3"). Raises EAlgebraError otherwise.
    static TRational Decimal(std::string_view text);
    // π to 50 decimal places: as good as exact for anything rounded to a double.
    static const TRational& Pi();

    const TBigInteger& Numerator() const { return numerator_; }
    const TBigInteger& Denominator() const { return denominator_; }
    bool IsZero() const { return numerator_.IsZero(); }

    TRational operator-() const;
    friend TRational operator+(const TRational& a, const TRational& b);
    friend TRational operator-(const TRational& a, const TRational& b);
    friend TRational operator*(const TRational& a, const TRational& b);
    // Raises EZeroDivide for a zero divisor.
    friend TRational operator/(const TRational& a, const TRational& b);
    friend bool operator==(const TRational& a, const TRational& b) = default;

    // this^exponent; a negative exponent of zero raises EZeroDivide.
    TRational Power(int exponent) const;

    // The double nearest to the value, ties to even (subnormals included); raises EOverflow when
    // that lies beyond the largest double.
    double ToDouble() const;

private:
    TBigInteger numerator_;
    TBigInteger denominator_ = 1;
};

} // namespace menzar::algebra
