/*
 * Arithmetic on signed integers kept as a sign and a magnitude, a vector of 32-bit limbs. The free
 * functions work on bare magnitudes; the class's operators work out the sign, pass the magnitudes
 * down and wrap what comes back. They share one rule: a magnitude has no zero limbs on top, so
 * zero is the empty vector and a longer vector is a larger number. Division serves Divide and
 * DecimalText, while Gcd gets by with shifts and subtractions until the native operation can
 * finish.
 */
#include "algebra/BigInteger.h"

#include "platform/Exception.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <utility>

namespace menzar::algebra {
namespace {

using TLimbs = std::vector<std::uint32_t>;

// Restores the one form of each number that the other functions count on. Untrimmed, {5, 0} would
// rank above {7} by its length alone, and a zero would not be seen as empty.
void Trim(TLimbs& limbs) {
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

int CompareMagnitudes(const TLimbs& a, const TLimbs& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // The test comes before the decrement, so the unsigned index runs from the top limb down to 0
    // without wrapping, and two empty magnitudes compare equal.
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

TLimbs AddMagnitudes(const TLimbs& a, const TLimbs& b) {
    const TLimbs& longer = a.size() >= b.size() ? a : b;
    const TLimbs& shorter = a.size() >= b.size() ? b : a;
    // The extra limb takes the last carry: {0xFFFFFFFF} + {1} gives {0, 1}. Trim removes it when
    // nothing was carried.
    TLimbs sum(longer.size() + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        carry += static_cast<std::uint64_t>(longer[i]) + (i < shorter.size() ? shorter[i] : 0);
        sum[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    sum.back() = static_cast<std::uint32_t>(carry);
    Trim(sum);
    return sum;
}

// a - b, where a >= b.
TLimbs SubtractMagnitudes(const TLimbs& a, const TLimbs& b) {
    TLimbs difference(a.size());
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The difference is signed and may be negative; it then borrows 2^32 from the next limb.
        // For 0 - 1, d is -1, the limb becomes 0xFFFFFFFF and the borrow 1. Since a >= b, no
        // borrow is left after the top limb.
        std::int64_t d = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = d < 0 ? 1 : 0;
        difference[i] = static_cast<std::uint32_t>(d + (borrow << 32));
    }
    Trim(difference);
    return difference;
}

TLimbs MultiplyMagnitudes(const TLimbs& a, const TLimbs& b) {
    if (a.empty() || b.empty()) return {};
    TLimbs product(a.size() + b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // This cannot overflow: (2^32 - 1)^2 plus the old limb and the carry, each at most
            // 2^32 - 1, is exactly 2^64 - 1 at the worst.
            carry += static_cast<std::uint64_t>(a[i]) * b[j] + product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        // Earlier rows reached no further than the limb below this one, so the carry is stored,
        // not added.
        product[i + b.size()] = static_cast<std::uint32_t>(carry);
    }
    Trim(product);
    return product;
}

int BitLengthOf(const TLimbs& limbs) {
    // The limbs below the top one count in full: {0, 1} has 32 + 1 = 33 bits.
    return limbs.empty() ? 0
                         : static_cast<int>(32 * (limbs.size() - 1)) + std::bit_width(limbs.back());
}

TLimbs ShiftedLeft(const TLimbs& a, int bits) {
    if (a.empty()) return {};
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    const int part = bits % 32;
    TLimbs shifted(a.size() + whole + 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t moved = static_cast<std::uint64_t>(a[i]) << part;
        // The low half is or-ed in because the limb before may have left its high half here.
        // Shifting {0x80000000} by 33 moves it one whole limb and one bit, which gives {0, 0, 1}.
        shifted[i + whole] |= static_cast<std::uint32_t>(moved);
        shifted[i + whole + 1] |= static_cast<std::uint32_t>(moved >> 32);
    }
    Trim(shifted);
    return shifted;
}

TLimbs ShiftedRight(const TLimbs& a, int bits) {
    const std::size_t whole = static_cast<std::size_t>(bits / 32);
    if (whole >= a.size()) return {};
    const int part = bits % 32;
    TLimbs shifted(a.size() - whole);
    for (std::size_t i = 0; i < shifted.size(); ++i) {
        // Two neighbouring limbs form a 64-bit window, so that the bits coming down from the upper
        // limb fill the gap. A `part` of 0 needs no special case this way.
        std::uint64_t window = a[i + whole];
        if (i + whole + 1 < a.size()) window |= static_cast<std::uint64_t>(a[i + whole + 1]) << 32;
        shifted[i] = static_cast<std::uint32_t>(window >> part);
    }
    Trim(shifted);
    return shifted;
}

// The magnitude must not be zero: the scan for a set bit has no other end.
int TrailingZeroBits(const TLimbs& a) {
    std::size_t i = 0;
    while (a[i] == 0)
        ++i;
    return static_cast<int>(32 * i) + std::countr_zero(a[i]);
}

// Most numbers met here fit in 64 bits; those are divided natively.
bool FitsIn64(const TLimbs& a) {
    return a.size() <= 2;
}

std::uint64_t Value64(const TLimbs& a) {
    return a.empty() ? 0 : a.size() == 1 ? a[0] : (static_cast<std::uint64_t>(a[1]) << 32) | a[0];
}

TLimbs Limbs64(std::uint64_t value) {
    TLimbs limbs{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    Trim(limbs);
    return limbs;
}

// a = 2a + bit, in place.
void DoubleAndAdd(TLimbs& a, std::uint32_t bit) {
    std::uint32_t carry = bit;
    for (std::uint32_t& limb : a) {
        const std::uint32_t out = limb >> 31;
        limb = (limb << 1) | carry;
        carry = out;
    }
    // The number grows by a limb only when its top bit was shifted out.
    if (carry != 0) a.push_back(carry);
}

// a -= b, in place, where a >= b.
void SubtractFrom(TLimbs& a, const TLimbs& b) {
    std::int64_t borrow = 0;
    // Once b is used up and nothing is borrowed, the remaining limbs of a stay as they are, so the
    // loop may stop early.
    for (std::size_t i = 0; i < a.size() && (i < b.size() || borrow != 0); ++i) {
        const std::int64_t d = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = d < 0 ? 1 : 0;
        a[i] = static_cast<std::uint32_t>(d + (borrow << 32));
    }
    Trim(a);
}

// Long division one bit at a time: the remainder starts with the dividend's leading bits that
// are sure to stay below the divisor, then takes one more bit per quotient bit. A divisor of one
// limb is divided limb by limb.
std::pair<TLimbs, TLimbs> DivideMagnitudes(const TLimbs& dividend, const TLimbs& divisor) {
    // The divisor must not be zero here or below; Divide checks that before it calls.
    if (FitsIn64(dividend) && FitsIn64(divisor))
        return {Limbs64(Value64(dividend) / Value64(divisor)),
                Limbs64(Value64(dividend) % Value64(divisor))};
    if (divisor.size() == 1) {
        TLimbs quotient(dividend.size());
        std::uint64_t rest = 0;
        for (std::size_t i = dividend.size(); i-- > 0;) {
            // `rest` is below the divisor before each step, so the quotient of this two-limb
            // number fits in one limb. Dividing {0, 0, 1} by 3 gives the limbs 0, 0x55555555 and
            // 0x55555555 from the top, and the remainder 1.
            rest = (rest << 32) | dividend[i];
            quotient[i] = static_cast<std::uint32_t>(rest / divisor[0]);
            rest %= divisor[0];
        }
        Trim(quotient);
        return {quotient, Limbs64(rest)};
    }
    const int dividendBits = BitLengthOf(dividend);
    const int divisorBits = BitLengthOf(divisor);
    if (dividendBits < divisorBits) return {{}, dividend};
    const int quotientBits = dividendBits - divisorBits + 1;
    // This leaves divisorBits - 1 bits, hence a number below the divisor. With 100 bits by 70, the
    // quotient has up to 31 bits and the remainder starts with the top 69.
    TLimbs remainder = ShiftedRight(dividend, quotientBits);
    TLimbs quotient(static_cast<std::size_t>(quotientBits + 31) / 32);
    for (int bit = quotientBits - 1; bit >= 0; --bit) {
        DoubleAndAdd(remainder, (dividend[static_cast<std::size_t>(bit / 32)] >> (bit % 32)) & 1);
        // The remainder was below the divisor, so after doubling and adding a bit it is below
        // twice the divisor: one subtraction is enough, and the quotient digit is 0 or 1.
        if (CompareMagnitudes(remainder, divisor) >= 0) {
            SubtractFrom(remainder, divisor);
            quotient[static_cast<std::size_t>(bit / 32)] |= 1u << (bit % 32);
        }
    }
    Trim(quotient);
    return {quotient, remainder};
}

} // namespace

TBigInteger::TBigInteger(std::int64_t value) : negative_(value < 0) {
    // The magnitude of the most negative value is formed without overflow.
    const std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    // Both halves are stored whatever the value; Trim then leaves one limb for a small number and
    // none for zero.
    magnitude_ = {static_cast<std::uint32_t>(magnitude),
                  static_cast<std::uint32_t>(magnitude >> 32)};
    Trim(magnitude_);
}

// A zero loses its sign here, so callers may pass any sign with an empty result; otherwise the
// defaulted == would tell -0 from 0. The test reads magnitude_, which is declared first and so
// already filled.
TBigInteger::TBigInteger(TLimbs magnitude, bool negative)
    : magnitude_(std::move(magnitude)), negative_(negative && !magnitude_.empty()) {}

// Squares the base for each bit of the exponent and multiplies in the squares whose bit is set: 13
// = 8 + 4 + 1 takes base^1, base^4 and base^8. An exponent of 0 gives 1, even for a zero base.
TBigInteger TBigInteger::Power(TBigInteger base, unsigned exponent) {
    TBigInteger result = 1;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1) result = result * base;
        // The last round skips the squaring, which would be the largest one and is not used.
        if (exponent > 1) base = base * base;
    }
    return result;
}

int TBigInteger::BitLength() const {
    return BitLengthOf(magnitude_);
}

std::uint64_t TBigInteger::Magnitude64() const {
    std::uint64_t value = 0;
    for (std::size_t i = std::min<std::size_t>(magnitude_.size(), 2); i-- > 0;)
        value = (value << 32) | magnitude_[i];
    return value;
}

// Splits off nine digits per division by a billion, writes them last digit first and reverses the
// whole text at the end.
std::string TBigInteger::DecimalText() const {
    std::string digits;
    TLimbs rest = magnitude_;
    const TLimbs billion = {1000000000};
    do {
        auto [quotient, remainder] = DivideMagnitudes(rest, billion);
        std::uint32_t chunk = remainder.empty() ? 0 : remainder[0];
        // A chunk with more above it is padded to nine digits, while the top chunk ends at its
        // leading digit. 5000000012 splits into 12, written as "210000000", and then 5. The test
        // for i == 0 makes zero print as "0".
        for (int i = 0; i < 9 && (chunk != 0 || !quotient.empty() || i == 0); ++i) {
            digits.push_back(static_cast<char>('0' + chunk % 10));
            chunk /= 10;
        }
        rest = std::move(quotient);
    } while (!rest.empty());
    if (negative_) digits.push_back('-');
    std::ranges::reverse(digits);
    return digits;
}

TBigInteger TBigInteger::operator-() const {
    return TBigInteger(magnitude_, !negative_);
}

TBigInteger operator+(const TBigInteger& a, const TBigInteger& b) {
    if (a.negative_ == b.negative_)
        return TBigInteger(AddMagnitudes(a.magnitude_, b.magnitude_), a.negative_);
    // With opposite signs the smaller magnitude is taken from the larger, whose sign wins: 5 + -7
    // is 7 - 5 with the sign of -7. This order also keeps SubtractMagnitudes within its
    // precondition.
    if (CompareMagnitudes(a.magnitude_, b.magnitude_) >= 0)
        return TBigInteger(SubtractMagnitudes(a.magnitude_, b.magnitude_), a.negative_);
    return TBigInteger(SubtractMagnitudes(b.magnitude_, a.magnitude_), b.negative_);
}

TBigInteger operator-(const TBigInteger& a, const TBigInteger& b) {
    return a + -b;
}

TBigInteger operator*(const TBigInteger& a, const TBigInteger& b) {
    return TBigInteger(MultiplyMagnitudes(a.magnitude_, b.magnitude_), a.negative_ != b.negative_);
}

TBigInteger operator<<(const TBigInteger& a, int bits) {
    return TBigInteger(ShiftedLeft(a.magnitude_, bits), a.negative_);
}

TBigInteger operator>>(const TBigInteger& a, int bits) {
    return TBigInteger(ShiftedRight(a.magnitude_, bits), a.negative_);
}

std::strong_ordering operator<=>(const TBigInteger& a, const TBigInteger& b) {
    if (a.negative_ != b.negative_)
        return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    const int magnitudes = CompareMagnitudes(a.magnitude_, b.magnitude_);
    // Between two negative numbers the larger magnitude is the smaller number, hence the flip.
    return (a.negative_ ? -magnitudes : magnitudes) <=> 0;
}

TBigInteger::TDivision TBigInteger::Divide(const TBigInteger& dividend,
                                           const TBigInteger& divisor) {
    if (divisor.IsZero()) throw EZeroDivide();
    auto [quotient, remainder] = DivideMagnitudes(dividend.magnitude_, divisor.magnitude_);
    return {TBigInteger(std::move(quotient), dividend.negative_ != divisor.negative_),
            TBigInteger(std::move(remainder), dividend.negative_)};
}

// Stein's binary method, only shifts and subtractions, until both fit in 64 bits.
TBigInteger TBigInteger::Gcd(TBigInteger a, TBigInteger b) {
    TLimbs u = std::move(a.magnitude_);
    TLimbs v = std::move(b.magnitude_);
    if (u.empty()) return TBigInteger(std::move(v), false);
    if (v.empty()) return TBigInteger(std::move(u), false);
    // The twos that both numbers share are set aside here and put back by the final shift. For 12
    // and 18 that is one: u becomes 3, v stays 18, their divisor is 3, and shifting gives 6.
    const int common = std::min(TrailingZeroBits(u), TrailingZeroBits(v));
    u = ShiftedRight(u, TrailingZeroBits(u));
    while (!(FitsIn64(u) && FitsIn64(v))) {
        if (v.empty()) return TBigInteger(ShiftedLeft(u, common), false);
        // u is odd at this point, so twos in v are no part of the divisor and can go. Both are
        // then odd and their difference is even, so the next round has a bit to remove.
        v = ShiftedRight(v, TrailingZeroBits(v));
        if (CompareMagnitudes(u, v) > 0) std::swap(u, v);
        SubtractFrom(v, u);
    }
    return TBigInteger(ShiftedLeft(Limbs64(std::gcd(Value64(u), Value64(v))), common), false);
}

} // namespace menzar::algebra
