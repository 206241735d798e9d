#pragma once
// A signed integer of any size, for the exact factors of unit definitions. Small by design: the
// numbers met here have a few hundred bits (a prefix cubed, a power of an inch), so the plain
// schoolbook methods are fast enough and easy to trust.

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace menzar::algebra {

class TBigInteger {
public:
    TBigInteger() = default;
    TBigInteger(std::int64_t value); // NOLINT: integers take part in the arithmetic as they are

    // base^exponent.
    static TBigInteger Power(TBigInteger base, unsigned exponent);

    bool IsZero() const { return magnitude_.empty(); }
    bool IsNegative() const { return negative_; }
    bool IsOdd() const { return !magnitude_.empty() && (magnitude_[0] & 1) != 0; }
    // The number of bits of the magnitude; 0 for zero.
    int BitLength() const;
    // The magnitude, which must be below 2^64.
    std::uint64_t Magnitude64() const;
    // "-1234": the decimal digits, a minus sign before a negative number.
    std::string DecimalText() const;

    TBigInteger operator-() const;
    friend TBigInteger operator+(const TBigInteger& a, const TBigInteger& b);
    friend TBigInteger operator-(const TBigInteger& a, const TBigInteger& b);
    friend TBigInteger operator*(const TBigInteger& a, const TBigInteger& b);
    // The magnitude times 2^bits, or divided by 2^bits and rounded toward zero; the sign is kept.
    friend TBigInteger operator<<(const TBigInteger& a, int bits);
    friend TBigInteger operator>>(const TBigInteger& a, int bits);

    friend bool operator==(const TBigInteger& a, const TBigInteger& b) = default;
    friend std::strong_ordering operator<=>(const TBigInteger& a, const TBigInteger& b);

    struct TDivision;
    // The quotient rounded toward zero and the remainder with the dividend's sign, as C++ divides
    // integers. Raises EZeroDivide for a zero divisor.
    static TDivision Divide(const TBigInteger& dividend, const TBigInteger& divisor);
    // The greatest common divisor of the magnitudes; Gcd(0, 0) is 0.
    static TBigInteger Gcd(TBigInteger a, TBigInteger b);

private:
    using TLimbs = std::vector<std::uint32_t>; // least significant first, no leading zero limbs
    TBigInteger(TLimbs magnitude, bool negative);

    TLimbs magnitude_;
    bool negative_ = false; // never set for zero
};

struct TBigInteger::TDivision {
    TBigInteger Quotient;
    TBigInteger Remainder;
};

} // namespace menzar::algebra
