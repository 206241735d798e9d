/*
 * Checks how a double becomes text: FormatGeneral, which picks plain or scientific notation for a
 * given count of significant digits, and FormatResultLine, which puts a description behind such a
 * text. Cases sit in tables that loops compare exactly, with EXPECT so that one wrong row does not
 * hide the others. The texts depend on number marks that can be changed from anywhere in the
 * process, so both fixtures fix them before each test.
 */
#include "numtext/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace menzar {
namespace {

// The program fixes the number marks at start-up; so do these tests, whatever the machine's
// regional settings.
class FormatGeneralTest : public testing::Test {
protected:
    void SetUp() override { FixNumberMarks(); }
};

class FormatResultLineTest : public testing::Test {
protected:
    void SetUp() override { FixNumberMarks(); }
};

// The precision is not part of a row; the loop that reads the table passes it, 6 in one test and
// 18 in another.
struct TGeneralCase {
    double Value;
    const char* Text;
};

// Notation is plain from 0.0001 up to as many integer digits as the precision, judged after
// rounding. 999999.5 becomes 1000000, seven integer digits at precision 6, hence 1E006;
// 0.00009999995 becomes 0.0001 and stays plain.
TEST_F(FormatGeneralTest, WritesTheDocumentedTextsAtSixDigits) {
    const TGeneralCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333"},
        {2.0 / 3.0, "0.666667"},
        {3.28083989501312, "3.28084"},
        {12345.678, "12345.7"},
        {100000.0, "100000"},
        {123456.0, "123456"},
        {123456.5, "123457"},
        {-123456.5, "-123457"},
        {999999.4, "999999"},
        {999999.5, "1E006"},
        {1000000.0, "1E006"},
        {1234565.0, "1.23457E006"},
        {1234567.0, "1.23457E006"},
        {1e15, "1E015"},
        {1e21, "1E021"},
        {6.02214076e23, "6.02214E023"},
        {0.001, "0.001"},
        {0.000999999, "0.000999999"},
        {0.0001, "0.0001"},
        {-0.000123456789, "-0.000123457"},
        {0.00009999995, "0.0001"},
        {0.00001, "1E-005"},
        {0.00001234, "1.234E-005"},
        {1e-300, "1E-300"},
        {DBL_MAX, "1.79769E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94066E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.Value, 6), c.Text) << c.Value;
}

// Infinity keeps its sign, NaN loses it.
TEST_F(FormatGeneralTest, WritesInfinitiesAndNaNsAsWords) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatGeneral(inf, 6), "INF");
    EXPECT_EQ(FormatGeneral(-inf, 6), "-INF");
    EXPECT_EQ(FormatGeneral(std::numeric_limits<double>::quiet_NaN(), 6), "NAN");
    EXPECT_EQ(FormatGeneral(-std::numeric_limits<double>::quiet_NaN(), 6), "NAN");
}

TEST_F(FormatGeneralTest, ClampsThePrecisionToTwoAndEighteen) {
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, 1), "0.33");
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, -5), "0.33");
    EXPECT_EQ(FormatGeneral(0.1, 18), "0.100000000000000006");
    EXPECT_EQ(FormatGeneral(0.1, 40), "0.100000000000000006");
    EXPECT_EQ(FormatGeneral(1.0 / 3.0, 18), "0.333333333333333315");
}

TEST_F(FormatGeneralTest, ChoosesTheNotationOnTheRoundedExponent) {
    // 1e17 has 18 integer digits and still fits plain notation; 1e18 has 19 and does not.
    const TGeneralCase atEighteen[] = {
        {1e17, "100000000000000000"},
        {1e18, "1E018"},
        {123456789012345678.0, "123456789012345680"},
        {DBL_MAX, "1.79769313486231571E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841246544E-324"},
        {-0.001, "-0.00100000000000000002"},
        {0.0001, "0.000100000000000000005"},
        {0.00001, "1.00000000000000008E-005"},
    };
    for (const auto& c : atEighteen)
        EXPECT_EQ(FormatGeneral(c.Value, 18), c.Text) << c.Value;
    // 99.5 rounds to 100, three integer digits at precision 2, whereas 99.4 rounds to 99 and stays
    // plain.
    EXPECT_EQ(FormatGeneral(99.5, 2), "1E002");
    EXPECT_EQ(FormatGeneral(99.4, 2), "99");
    EXPECT_EQ(FormatGeneral(-9.5, 2), "-9.5");
}

TEST_F(FormatGeneralTest, UsesTheDecimalMark) {
    // The mark is shared state, so both texts are made before it is put back, and the checks
    // follow.
    const char saved = NumberMarks().DecimalMark;
    NumberMarks().DecimalMark = ',';
    const std::string fixed = FormatGeneral(-2.5, 6);
    const std::string scientific = FormatGeneral(1.5e-7, 6);
    NumberMarks().DecimalMark = saved;
    EXPECT_EQ(fixed, "-2,5");
    EXPECT_EQ(scientific, "1,5E-007");
}

// The joining blank is written even before an empty description, and the description's own blanks
// are kept.
TEST_F(FormatResultLineTest, JoinsTheSixDigitValueAndTheDescriptionWithOneBlank) {
    EXPECT_EQ(FormatResultLine(0.40468564224000003, "Hectares"), "0.404686 Hectares");
    EXPECT_EQ(FormatResultLine(12.000000000000002, "Inches"), "12 Inches");
    EXPECT_EQ(FormatResultLine(-0.0, "Square Meters"), "0 Square Meters");
    EXPECT_EQ(FormatResultLine(1e6, "m³"), "1E006 m³");
    EXPECT_EQ(FormatResultLine(std::nan(""), ""), "NAN ");
    EXPECT_EQ(FormatResultLine(1.0, "  padded  "), "1   padded  ");
}

} // namespace
} // namespace menzar
