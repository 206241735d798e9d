// Exact fractions: lowest terms, the exact reading of decimal texts and doubles, and the one
// rounding to a double (nearest, ties to even, subnormals, overflow), compared bit for bit.

#include "algebra/Rational.h"
#include "algebra/AlgebraError.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace menzar::algebra {
namespace {

// Comparing the bits tells -0.0 from 0.0, which == on doubles takes as equal.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Negative exponents give exact fractions, so values far below the smallest double, such as
// 2^-1076, can be built without rounding.
TRational PowerOfTwo(int exponent) {
    return TRational(2).Power(exponent);
}

TEST(Rational, LowestTerms) {
    const TRational half = TRational(1, 3) + TRational(1, 6);
    EXPECT_EQ(half.Numerator().DecimalText(), "1");
    EXPECT_EQ(half.Denominator().DecimalText(), "2");
    // The sign ends up in the numerator and the denominator stays positive: 6/-4 becomes -3/2.
    // Equal values thus have a single form.
    const TRational negative(TBigInteger(6), TBigInteger(-4));
    EXPECT_EQ(negative.Numerator().DecimalText(), "-3");
    EXPECT_EQ(negative.Denominator().DecimalText(), "2");
    EXPECT_EQ(TRational(2, 3) / TRational(4, 9), TRational(3, 2));
    EXPECT_EQ(TRational(2, 3).Power(-2), TRational(9, 4));
    EXPECT_THROW(TRational(1, 0), EZeroDivide);
    // A negative power inverts the fraction, so zero to the power -1 is a division by zero like
    // the two beside it.
    EXPECT_THROW(TRational(0).Power(-1), EZeroDivide);
    EXPECT_THROW(TRational(1) / TRational(0), EZeroDivide);
}

TEST(Rational, Decimal) {
    const struct {
        const char* text;
        TRational value;
    } rows[] = {
        {"0.45359237", TRational(45359237, 100000000)},
        {"-12.5", TRational(-25, 2)},
        {".5", TRational(1, 2)},
        {"7.", TRational(7)},
        {"1.602176634e-19", TRational(1602176634, 1) / TRational(10).Power(28)},
        {"1e3", TRational(1000)},
        {"2.5E-1", TRational(1, 4)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TRational::Decimal(row.text), row.value) << row.text;
    // Digits may be missing on one side of the point but not on both, and an exponent mark needs
    // digits before and after it. A leading plus is refused, and so is 1e12345, which is well
    // formed but has too large an exponent.
    for (const char* text : {"", "-", ".", "e3", "1e", "1e-", "1.2.3", "1 ", "+1", "1e12345"}) {
        try {
            TRational::Decimal(text);
            ADD_FAILURE() << "read: '" << text << "'";
        } catch (const EAlgebraError& error) {
            EXPECT_EQ(error.Message(), "not a decimal number: " + std::string(text));
        }
    }
}

// Doubles lie 2 apart just above 2^53, so 2^53 + 1 is halfway between two of them and goes down to
// the even one, while a millionth more sends it up. Near zero the step is 2^-1074: 3 * 2^-1076 is
// three quarters of a step and rounds up, 2^-1075 is exactly half and goes to zero. The tiny
// negative value has to keep its sign as -0.0.
TEST(Rational, NearestDouble) {
    const struct {
        TRational value;
        double expected;
    } rows[] = {
        {TRational(1, 3), 0.3333333333333333},
        {TRational(2, 3), 0.6666666666666666},
        {TRational(-1, 10), -0.1},
        {TRational::Decimal("1.609344") / TRational::Decimal("3.785411784"), 0.425143707430272},
        {PowerOfTwo(53) + 1, 9007199254740992.0}, // a tie goes to the even neighbour, down
        {PowerOfTwo(53) + 3, 9007199254740996.0}, // and up
        {PowerOfTwo(53) + TRational(1, 1000000) + 1, 9007199254740994.0}, // past the tie
        {PowerOfTwo(-1074), 4.9406564584124654e-324},
        {TRational(3) * PowerOfTwo(-1076), 4.9406564584124654e-324}, // 3/4 of it, rounded up
        {PowerOfTwo(-1075), 0.0},                                    // half of it: to even
        {PowerOfTwo(-1075) * TRational(1000001, 1000000), 4.9406564584124654e-324},
        {TRational(1) / TRational(10).Power(320), 1e-320},
        {TRational(-1) / TRational(10).Power(400), -0.0},
        {PowerOfTwo(1024) - PowerOfTwo(971) - 1, DBL_MAX}, // just below the tie with 2^1024
        {TRational(0), 0.0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Bits(row.value.ToDouble()), Bits(row.expected))
            << row.value.Numerator().DecimalText() << "/" << row.value.Denominator().DecimalText();
}

TEST(Rational, Overflow) {
    // DBL_MAX is 2^1024 - 2^971, so this value lies halfway between it and 2^1024. The last bit of
    // DBL_MAX is odd, which sends the tie upwards, out of the range.
    EXPECT_THROW((PowerOfTwo(1024) - PowerOfTwo(970)).ToDouble(), EOverflow); // a tie, to even
    EXPECT_THROW((-PowerOfTwo(1100)).ToDouble(), EOverflow);
}

TEST(Rational, ExactDoubles) {
    // A finite double is an exact fraction, so going there and back must return the same bits,
    // also for subnormals and at both ends of the range.
    for (double value : {0.1, -5e300, 1e-310, DBL_MAX, 4.9406564584124654e-324, 123.0})
        EXPECT_EQ(Bits(TRational::FromDouble(value).ToDouble()), Bits(value));
    EXPECT_EQ(TRational::FromDouble(0.1),
              TRational(3602879701896397, 1) / PowerOfTwo(55)); // 0.1 as the double holds it
    // Infinity and NaN have no fraction to stand for them, so they are refused instead of being
    // turned into some number.
    EXPECT_THROW(TRational::FromDouble(INFINITY), EInvalidOp);
    EXPECT_THROW(TRational::FromDouble(NAN), EInvalidOp);
}

} // namespace
} // namespace menzar::algebra
