/*
 * Checks Format, a printf-like function that compares each directive with the type of its
 * argument, using tables of format, arguments and exact text. The tests go from whole messages
 * through flags, fixed notation and the decimal mark to directives that cannot be filled and huge
 * sizes. The results differ from C's printf in places, such as two decimals for a bare %f and
 * capital hex digits for %x, so these tables and not printf tell what a caller gets.
 */
#include "numtext/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace menzar {
namespace {

// The program fixes the number marks at start-up; so do these tests, whatever the machine's
// regional settings.
class FormatTest : public testing::Test {
protected:
    void SetUp() override { FixNumberMarks(); }
};

struct TFormatCase {
    const char* Format;
    // The list only refers to its elements. They live as long as the local table that the braces
    // initialise, so a row must not be copied to anything that outlives the table.
    std::initializer_list<FormatArg> Args;
    const char* Text;
};

// A precision on %x fills up with zeros: 1252 is 4E4 and comes out as 04E4 at .4.
TEST_F(FormatTest, FillsTheDirectivesOfTheProgramsMessages) {
    const TFormatCase cases[] = {
        {"%0.6g %s", {0.40468564224000003, "Hectares"}, "0.404686 Hectares"},
        {"[%s%.8x]", {"$", 42}, "[$0000002A]"},
        {"[%s%.8x]", {"$", std::uint32_t{0xFFFFFFFF}}, "[$FFFFFFFF]"},
        {"%.4x%.4x", {0x0409, 1252}, "040904E4"},
        {"%d.%d.%d.%d", {1, 1, 1, 0}, "1.1.1.0"},
        {"%d.%d.%d.%d", {std::uint32_t{65535}, 0, 12, 345}, "65535.0.12.345"},
        {"Conversion type (%s) already registered in %s",
         {"Feet", "Distance"},
         "Conversion type (Feet) already registered in Distance"},
        {"%f Julian cannot be represented as a DateTime",
         {1700000.5},
         "1700000.50 Julian cannot be represented as a DateTime"},
        {"%f Julian cannot be represented as a DateTime",
         {1.0},
         "1.00 Julian cannot be represented as a DateTime"},
        {"100%%", {}, "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.Format, c.Args), c.Text) << c.Format;
}

TEST_F(FormatTest, AppliesFlagsWidthsAndPrecisions) {
    // Width counts characters, not UTF-8 bytes: m² has three bytes yet gets two blanks at width 4.
    // The 0 flag still pads with blanks; zeros come from the precision, which leaves the sign out
    // of its count, so -42 at .5 is -00042. A bare %g uses 15 digits, and so does a precision of
    // 19, while 1 is raised to 2. Precision shortens text but never hex digits.
    const TFormatCase cases[] = {
        {"[%5s]", {"ab"}, "[   ab]"},
        {"[%-5s]", {"ab"}, "[ab   ]"},
        {"[%0s]", {"ab"}, "[ab]"},
        {"[%1s]", {"abc"}, "[abc]"},
        {"[%.2s]", {"abc"}, "[ab]"},
        {"[%.0s]", {"abc"}, "[]"},
        {"[%4.2s]", {"m²x"}, "[  m²]"},
        {"[%-4s]", {"m²"}, "[m²  ]"},
        {"[%05d]", {42}, "[   42]"},
        {"[%.5d]", {-42}, "[-00042]"},
        {"[%-8.3d]", {7}, "[007     ]"},
        {"[%d]", {std::numeric_limits<std::int32_t>::min()}, "[-2147483648]"},
        {"[%d]", {std::uint32_t{4000000000u}}, "[4000000000]"},
        {"[%x]", {-1}, "[FFFFFFFF]"},
        {"[%X]", {255}, "[FF]"},
        {"[%.2x]", {0x12345}, "[12345]"},
        {"[%g]", {1.0 / 3.0}, "[0.333333333333333]"},
        {"[%.18g]", {0.1}, "[0.100000000000000006]"},
        {"[%.19g]", {1.0 / 3.0}, "[0.333333333333333]"},
        {"[%.1g]", {1.0 / 3.0}, "[0.33]"},
        {"[%10.3G]", {-1234.5}, "[ -1.23E003]"},
        {"[%S|%D|%F]", {"a", 1, 2.0}, "[a|1|2.00]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.Format, c.Args), c.Text) << c.Format;
}

// Fixed notation rounds half away from zero on the 18-digit string.
TEST_F(FormatTest, WritesFixedNotationFromTheEighteenDigits) {
    // 2.675 is 2.67499999999999982 at 18 digits and gives 2.67, while 0.125 is an exact tie and
    // gives 0.13. The minus sign goes when only zeros are left, as for -0.004. From 1e18 on, with
    // 19 integer digits, the text turns scientific. Decimals past the 18 digits are filled with
    // zeros.
    const TFormatCase cases[] = {
        {"%f", {0.0}, "0.00"},
        {"%f", {-0.0}, "0.00"},
        {"%f", {-0.004}, "0.00"},
        {"%f", {-0.005}, "-0.01"},
        {"%f", {0.125}, "0.13"},
        {"%f", {2.675}, "2.67"},    // 2.67499999999999982236...
        {"%f", {-1.005}, "-1.00"},  // 1.00499999999999989342...
        {"%f", {99.995}, "100.00"}, // 99.9950000000000000025...
        {"%f", {-0.125}, "-0.13"},
        {"%.5f", {1.000135}, "1.00014"}, // 1.00013499999999999623... is 1.00013500000000000 at 18
        {"%f", {999.995}, "1000.00"},    // 999.995000000000004547...
        {"%f", {-678575.5}, "-678575.50"},
        {"%f", {5373484.0}, "5373484.00"},
        {"%f", {1e17}, "100000000000000000.00"},
        {"%f", {123456789012345678.0}, "123456789012345680.00"},
        {"%f", {1e18}, "1E018"},
        {"%f", {-1.5e300}, "-1.50000000000000008E300"},
        {"%f", {std::numeric_limits<double>::infinity()}, "INF"},
        {"%f", {-std::numeric_limits<double>::infinity()}, "-INF"},
        {"%f", {std::numeric_limits<double>::quiet_NaN()}, "NAN"},
        {"%.0f", {2.5}, "3"},
        {"%.0f", {0.4}, "0"},
        {"%.3f", {1e-300}, "0.000"},
        {"%.5f", {0.1}, "0.10000"},
        {"%.20f", {0.1}, "0.10000000000000000600"},
        {"%8.1f", {-2.25}, "    -2.3"},
        {"%-8.1f|", {2.25}, "2.3     |"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.Format, c.Args), c.Text) << c.Format;
}

TEST_F(FormatTest, UsesTheDecimalMarkInNumbers) {
    const char saved = NumberMarks().DecimalMark;
    NumberMarks().DecimalMark = ',';
    // No group mark appears, even in a seven-digit integer part.
    const std::string text = Format("%f %g", {1700000.5, 2.5});
    NumberMarks().DecimalMark = saved;
    EXPECT_EQ(text, "1700000,50 2,5");
}

// A directive that cannot be filled is written as it stands.
TEST_F(FormatTest, WritesUnfillableDirectivesAsTheyStand) {
    // A directive also stands when its argument has the wrong type: %g takes no integer and %x no
    // double. The 7 that %g refuses is not passed on to %x, which would have written it. An
    // unknown letter such as %q uses up no argument, so the %d after it still gets the 1.
    const TFormatCase cases[] = {
        {"%s and %s", {"one"}, "one and %s"},
        {"%d", {"text"}, "%d"},
        {"%s", {42}, "%s"},
        {"%g|%x", {7, 2.5}, "%g|%x"},
        {"%-08.3d", {}, "%-08.3d"},
        {"50%", {1}, "50%"},
        {"%-", {1}, "%-"},
        {"%5.", {1}, "%5."},
        {"%q %d", {1}, "%q 1"},
        {"%%d", {1}, "%d"},
        {"%", {}, "%"},
        {"", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.Format, c.Args), c.Text) << c.Format;
}

// Width and number of decimals both stop at 4096. The first text is the 1 padded to 4096
// characters; the second is the 1, the mark and 4096 decimals, 4098 in all.
TEST_F(FormatTest, BoundsHugeWidthsAndPrecisions) {
    EXPECT_EQ(Format("%99999999999999999999d", {1}).size(), 4096u);
    EXPECT_EQ(Format("%.99999999999999999999f", {1.0}).size(), 4098u);
}

} // namespace
} // namespace menzar
