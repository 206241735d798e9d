#pragma once
// A natural number of fixed capacity for the exact decimal work on doubles: the digits of a value
// (DecimalDigits) and the comparison of a decimal text with the midpoint between two doubles
// (ParseNumber). Each user sizes its capacity for the largest number its arithmetic can form.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace menzar::numtext {

template <int Capacity> class TBigNatural {
public:
    explicit TBigNatural(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : 1;
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            carry += static_cast<std::uint64_t>(limbs_[i]) * factor;
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void Add(std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (int i = 0; i < size_ && carry != 0; ++i) {
            carry += limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyByPowerOf(std::uint32_t base, int exponent) {
        // The largest power of the base that fits one limb, then the rest.
        std::uint32_t step = base;
        int stepExponent = 1;
        while (step <= UINT32_MAX / base) {
            step *= base;
            ++stepExponent;
        }
        for (; exponent >= stepExponent; exponent -= stepExponent)
            MultiplyBy(step);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= base;
        MultiplyBy(rest);
    }

    void ShiftLeft(int bits) {
        const int whole = bits / 32;
        const int part = bits % 32;
        if (part != 0) {
            limbs_[size_] = 0;
            for (int i = size_; i > 0; --i)
                limbs_[i] = (limbs_[i] << part) | (limbs_[i - 1] >> (32 - part));
            limbs_[0] <<= part;
            if (limbs_[size_] != 0) ++size_;
        }
        if (whole != 0) {
            std::copy_backward(limbs_, limbs_ + size_, limbs_ + size_ + whole);
            std::fill(limbs_, limbs_ + whole, 0u);
            size_ += whole;
        }
    }

    // Replaces *this by *this mod divisor and returns the quotient, which must be below 2^32. The
    // quotient is estimated from the leading bits, at most two below the true one, then settled.
    std::uint32_t TakeQuotient(const TBigNatural& divisor) {
        const long double ratio = std::ldexp(Leading() / divisor.Leading(),
                                             32 * (LeadingShift() - divisor.LeadingShift()));
        auto quotient = static_cast<std::uint32_t>(ratio >= 2 ? std::floor(ratio) - 1 : 0);
        SubtractMultiple(divisor, quotient);
        for (; Compare(*this, divisor) >= 0; ++quotient)
            SubtractMultiple(divisor, 1);
        return quotient;
    }

    friend int Compare(const TBigNatural& a, const TBigNatural& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    // The top limbs (at least 65 significant bits) as an extended value, and the count of limbs
    // below them: *this is Leading() × 2^(32 × LeadingShift()) to within 2^-64 relative.
    long double Leading() const {
        long double top = 0;
        for (int i = size_ - 1; i >= std::max(size_ - 3, 0); --i)
            top = top * 4294967296.0L + limbs_[i];
        return top;
    }
    int LeadingShift() const { return std::max(size_ - 3, 0); }

    // *this -= other × factor; requires the result to be non-negative.
    void SubtractMultiple(const TBigNatural& other, std::uint32_t factor) {
        std::uint64_t carry = 0;
        std::int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product =
                (i < other.size_ ? static_cast<std::uint64_t>(other.limbs_[i]) * factor : 0) +
                carry;
            carry = product >> 32;
            const std::int64_t d =
                static_cast<std::int64_t>(limbs_[i]) - static_cast<std::uint32_t>(product) - borrow;
            borrow = d < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        while (size_ > 1 && limbs_[size_ - 1] == 0)
            --size_;
    }

    std::uint32_t limbs_[Capacity] = {};
    int size_ = 1;
};

} // namespace menzar::numtext
