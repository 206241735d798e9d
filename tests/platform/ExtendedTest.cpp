#include "platform/Extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace menzar::ext {
namespace {

// Values kept opaque to the optimiser, so the checks are exercised at run time in the
// optimised build the program uses.
template <typename T> T Opaque(T v) {
    volatile T x = v;
    return x;
}

TEST(Extended, RaisesTheErrorOfATrappingFpu) {
    const Extended big = Opaque<Extended>(LDBL_MAX);
    const Extended inf = Opaque<Extended>(std::numeric_limits<Extended>::infinity());
    EXPECT_THROW(Mul(big, 2), EOverflow);
    EXPECT_THROW(Add(big, big), EOverflow);
    EXPECT_THROW(Sub(-big, big), EOverflow);
    EXPECT_THROW(Div(big, Opaque<Extended>(0.5L)), EOverflow);
    EXPECT_THROW(Div(Opaque<Extended>(1), 0), EZeroDivide);
    EXPECT_THROW(Div(Opaque<Extended>(-1), -0.0L), EZeroDivide);
    EXPECT_THROW(Div(Opaque<Extended>(0), 0), EInvalidOp);
    EXPECT_THROW(Sub(inf, inf), EInvalidOp);
    EXPECT_THROW(Mul(inf, 0), EInvalidOp);
    EXPECT_THROW(Div(inf, inf), EInvalidOp);
}

TEST(Extended, InfinitiesAndNaNsPassWithoutError) {
    const Extended inf = Opaque<Extended>(std::numeric_limits<Extended>::infinity());
    const Extended nan = Opaque<Extended>(std::numeric_limits<Extended>::quiet_NaN());
    EXPECT_EQ(Mul(inf, 2), inf);
    EXPECT_EQ(Div(inf, 0), inf);
    EXPECT_TRUE(std::isnan(Add(nan, 1)));
    EXPECT_TRUE(std::isnan(Div(nan, 0)));
}

TEST(Extended, UnderflowIsSilent) {
    EXPECT_EQ(Mul(Opaque<Extended>(LDBL_MIN), LDBL_MIN), 0);
    EXPECT_EQ(ToDouble(Opaque<Extended>(1e-400L)), 0.0);
    EXPECT_EQ(ToDouble(Opaque<Extended>(4.9406564584124654e-324L)), 4.9406564584124654e-324);
}

TEST(Extended, ToDoubleRoundsToNearestAndDetectsOverflow) {
    EXPECT_EQ(ToDouble(Opaque<Extended>(DBL_MAX)), DBL_MAX);
    EXPECT_THROW(ToDouble(Opaque<Extended>(DBL_MAX) * 2), EOverflow);
    EXPECT_THROW(ToDouble(Opaque<Extended>(1.8e308L)), EOverflow);
    // 1 + 2^-53 + 2^-60 is above the half-way point and rounds up.
    EXPECT_EQ(ToDouble(Opaque<Extended>(1) + 0x1p-53L + 0x1p-60L), 1 + 0x1p-52);
    // An exact tie rounds to even.
    EXPECT_EQ(ToDouble(Opaque<Extended>(1) + 0x1p-53L), 1.0);
}

TEST(Extended, IntermediatesKeepA64BitSignificand) {
    // 1 + 2^-60 is exact in extended precision and lost in double precision.
    EXPECT_NE(Sub(Add(Opaque<Extended>(1), 0x1p-60L), 1), 0);
    EXPECT_EQ(Opaque<double>(1) + 0x1p-60 - 1, 0);
}

} // namespace
} // namespace menzar::ext
