// Exact definitions read left to right, and the texts that are none.

#include "algebra/ExactDefinition.h"
#include "algebra/AlgebraError.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace menzar::algebra {
namespace {

// The fractions are compared exactly, with no tolerance. The order of reading matters in 12/4/3:
// left to right it is 3/3 = 1, while 12/(4/3) would be 9.
TEST(ExactDefinition, Values) {
    const struct {
        const char* text;
        TRational value;
    } rows[] = {
        {"0.3048", TRational(381, 1250)},
        {"1/3600", TRational(1, 3600)},
        {"5/9", TRational(5, 9)},
        {"12/4/3", TRational(1)}, // left to right
        {"3/4*2", TRational(3, 2)},
        {"459.67*5/9", TRational(45967, 100) * TRational(5, 9)},
        {"pi/180", TRational::Pi() / 180},
        {"1e-5", TRational(1, 100000)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ExactValue(row.text), row.value) << row.text;
}

// The whole text must be used up: "pie" begins with a valid "pi" and "0.3048 " ends in a blank,
// and both are refused.
TEST(ExactDefinition, Refused) {
    for (const char* text : {"", "1/", "*2", "1**2", "pie", "1/x", "0.3048 "}) {
        try {
            ExactValue(text);
            ADD_FAILURE() << "read: '" << text << "'";
        } catch (const EAlgebraError& error) {
            EXPECT_EQ(error.Message(), "not a definition: " + std::string(text));
        }
    }
    // This text is well formed, so it fails in the division and with another exception than the
    // unreadable ones.
    EXPECT_THROW(ExactValue("1/0"), EZeroDivide);
}

} // namespace
} // namespace menzar::algebra
