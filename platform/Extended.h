#pragma once
// Checked arithmetic in the 80-bit extended format (x87 long double: 64-bit significand, round to
// nearest). Every operation raises the floating-point error that a trapping FPU would raise:
// EInvalidOp for an invalid operation, EZeroDivide for a finite non-zero value divided by zero,
// EOverflow when a finite result leaves the range. Underflow and inexact results stay silent.
// The checks look at values, not at the FPU status word, so they hold under any optimisation.
// Quiet NaN operands propagate without an error, as they do on the hardware.

#include "platform/Exception.h"

#include <cmath>

namespace menzar::ext {

using Extended = long double;
static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64,
              "extended intermediates need the 80-bit format");

namespace detail {
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();

inline Extended CheckResult(Extended r, Extended a, Extended b) {
    if (std::isfinite(r)) [[likely]]
        return r;
    if (std::isnan(r)) {
        if (!std::isnan(a) && !std::isnan(b)) RaiseInvalidOp();
    } else if (std::isfinite(a) && std::isfinite(b)) {
        RaiseOverflow();
    }
    return r;
}
} // namespace detail

inline Extended Add(Extended a, Extended b) {
    return detail::CheckResult(a + b, a, b);
}
inline Extended Sub(Extended a, Extended b) {
    return detail::CheckResult(a - b, a, b);
}
inline Extended Mul(Extended a, Extended b) {
    return detail::CheckResult(a * b, a, b);
}

inline Extended Div(Extended a, Extended b) {
    if (b == 0 && std::isfinite(a)) [[unlikely]] {
        if (a == 0) detail::RaiseInvalidOp();
        detail::RaiseZeroDivide(); // an infinite dividend stays infinite without an error
    }
    return detail::CheckResult(a / b, a, b);
}

// Rounds an extended value to the nearest double (ties to even), raising EOverflow when a finite
// value lies beyond the largest double.
inline double ToDouble(Extended v) {
    const double d = static_cast<double>(v);
    if (std::isinf(d) && std::isfinite(v)) [[unlikely]]
        detail::RaiseOverflow();
    return d;
}

} // namespace menzar::ext
