#include "numtext/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace menzar {
namespace {

struct TDigitsCase {
    double Value;
    int Precision;
    const char* Digits;
    int Exponent;
    bool Negative;
};

void ExpectDigits(const TDigitsCase& c) {
    const TDecimalDigits d = DecimalDigits(c.Value, c.Precision);
    EXPECT_EQ(d.Digits, c.Digits) << c.Value << " at " << c.Precision;
    EXPECT_EQ(d.Exponent, c.Exponent) << c.Value << " at " << c.Precision;
    EXPECT_EQ(d.Negative, c.Negative) << c.Value << " at " << c.Precision;
}

TEST(DecimalDigits, DecomposesSpecialValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TDigitsCase cases[] = {
        {0.0, 6, "", 0, false},
        {-0.0, 6, "", 0, false},
        {inf, 6, "", TDecimalDigits::InfinityExponent, false},
        {-inf, 6, "", TDecimalDigits::InfinityExponent, true},
        {nan, 6, "", TDecimalDigits::NaNExponent, false},
        {-nan, 6, "", TDecimalDigits::NaNExponent, false},
    };
    for (const auto& c : cases)
        ExpectDigits(c);
}

// Exact half-way points of the 18-digit rounding go to the even digit; those of the cut to the
// precision go away from zero, judged on the 18-digit string.
TEST(DecimalDigits, RoundsTiesToEvenAtEighteenAndAwayFromZeroAtThePrecision) {
    const TDigitsCase cases[] = {
        // 2^-27 = 7.450580596923828125e-9: the 19th digit is an exact final 5.
        {std::ldexp(1.0, -27), 18, "745058059692382812", -8, false},
        // 3 × 2^-26 = 4.470348358154296875e-8.
        {3 * std::ldexp(1.0, -26), 18, "447034835815429688", -7, false},
        {-3 * std::ldexp(1.0, -26), 18, "447034835815429688", -7, true},
        // 100001 / 2^20 = 0.095368385314941406250 (magnitudes of the 128-bit path).
        {100001.0 / 1048576.0, 18, "953683853149414062", -1, false},
        {100003.0 / 1048576.0, 18, "953702926635742188", -1, false},
        // 2^-1074 × odd with 19 digits does not exist; a subnormal still rounds exactly.
        {std::numeric_limits<double>::denorm_min(), 18, "494065645841246544", -323, false},
        {123456.5, 6, "123457", 6, false},
        {-123456.5, 6, "123457", 6, true},
        {123457.5, 6, "123458", 6, false},
        {0.00009999995, 6, "1", -3, false},
        {999999.5, 6, "1", 7, false},
        {0.125, 2, "13", 0, false},
        {-0.125, 2, "13", 0, true},
        {2.5, 2, "25", 1, false},
        {9.95, 2, "99", 1, false}, // 9.94999999999999929 on 18 digits
        // 1.000135 is 1.00013499999999999623: its 18 digits sit on the tie, which goes up.
        {1.000135, 6, "100014", 1, false},
        {0.1, 18, "100000000000000006", 0, false},
        {1.0 / 3.0, 1, "33", 0, false},
        {1e23, 18, "999999999999999916", 23, false},
        // The double nearest 10^153 lies below it by 2.7e-19 relative: 18 digits carry to 10^18.
        {1e153, 18, "1", 154, false},
        {1e22, 18, "1", 23, false},
    };
    for (const auto& c : cases)
        ExpectDigits(c);
}

// The C library's "%.17e" is exact and rounds ties to even: the reference for 18 digits.
TEST(DecimalDigits, AgreesWithTheExactDigitsOfTheCLibraryAcrossTheWholeRange) {
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> typical(-1e7, 1e7);
    for (int i = 0; i < 200000; ++i) {
        double value = std::bit_cast<double>(random());
        if (i % 2 == 0)
            value = typical(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        if (!std::isfinite(value) || value == 0) continue;
        char reference[40];
        std::snprintf(reference, sizeof reference, "%.17e", value);
        std::string digits(reference + (value < 0 ? 1 : 0), 1);
        digits += std::string(reference + (value < 0 ? 3 : 2), 17);
        while (digits.back() == '0')
            digits.pop_back();
        const int exponent = std::atoi(std::strchr(reference, 'e') + 1) + 1;
        const TDecimalDigits d = DecimalDigits(value, 18);
        ASSERT_EQ(d.Digits, digits) << reference;
        ASSERT_EQ(d.Exponent, exponent) << reference;
        ASSERT_EQ(d.Negative, value < 0) << reference;
    }
}

} // namespace
} // namespace menzar
