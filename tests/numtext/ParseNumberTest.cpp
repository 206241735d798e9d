#include "numtext/NumberText.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace menzar {
namespace {

// The program fixes the number marks at start-up; so do these tests, whatever the machine's
// regional settings.
class ParseNumberTest : public testing::Test {
protected:
    void SetUp() override { FixNumberMarks(); }
};

constexpr double kDefault = 0.0;

std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

struct TParseCase {
    const char* Text;
    double Value;
};

void ExpectParsed(const TParseCase& c, double defaultValue = kDefault) {
    EXPECT_EQ(Bits(ParseNumber(c.Text, defaultValue)), Bits(c.Value)) << "[" << c.Text << "]";
}

TEST_F(ParseNumberTest, ReadsTheDocumentedTexts) {
    const TParseCase cases[] = {
        {"1", 1},
        {"  -2.5  ", -2.5},
        {"+.5", 0.5},
        {"1.", 1},
        {"00012.5000", 12.5},
        {".", 0},
        {"-.", -0.0},
        {"-0", -0.0},
        {"-0.0", -0.0},
        {"+0", 0},
        {".e5", 0},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"1e", 1},
        {"1e-", 1},
        {"1e5 ", 100000},
        {"0.000001e-4", 1e-10},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"0e4999", 0},
        {"1e0600x", kDefault},
        {"", kDefault},
        {"   ", kDefault},
        {"1,5", kDefault},
        {"1,000", kDefault},
        {"1 000", kDefault},
        {"1.2.3", kDefault},
        {"- 1", kDefault},
        {"1e 5", kDefault},
        {"e3", kDefault},
        {"-e3", kDefault},
        {"12abc", kDefault},
        {"0x10", kDefault},
        {"\t1", kDefault},
        {"1\t", kDefault},
        {"+-1", kDefault},
        {"1e+-1", kDefault},
        {"INF", kDefault},
        {"NAN", kDefault},
        {"1e5000", kDefault},
        {"1e4933", kDefault},
    };
    for (const auto& c : cases)
        ExpectParsed(c);
    EXPECT_EQ(ParseNumber(std::string_view("1\0", 2), 7.0), 7.0);
    EXPECT_EQ(ParseNumber("abc", -3.5), -3.5);
}

// TryParseNumber reads as ParseNumber does and tells the texts that are no number apart, also
// those whose value is 0 or the default.
TEST_F(ParseNumberTest, TryParseNumberTellsTextsThatAreNoNumber) {
    const struct {
        std::string_view Text;
        std::optional<double> Value;
    } cases[] = {
        {"0", 0.0},
        {" -0 ", -0.0},
        {"1.5", 1.5},
        {"-40", -40.0},
        {" 42", 42.0},
        {"1e-3", 1e-3},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
        {"1e5000", std::nullopt},
        {std::string_view("1\0", 2), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = TryParseNumber(c.Text);
        const auto bits = [](std::optional<double> v) -> std::optional<std::uint64_t> {
            if (!v) return std::nullopt;
            return Bits(*v);
        };
        EXPECT_EQ(bits(read), bits(c.Value)) << "[" << c.Text << "]";
    }
    EXPECT_THROW(TryParseNumber("1e400"), EOverflow);
}

// The exponent's digits are read while their running value stays below 500. The default differs
// from 0, the value of the texts that are read to the end and underflow.
TEST_F(ParseNumberTest, StopsReadingTheExponentOnceItReachesFiveHundred) {
    constexpr double kUnread = 5.0;
    const TParseCase cases[] = {
        {"1e000000000000000000000000000003", 1000},
        {"1e-4999", 0}, // 4, 49, 499, 4999
        {"1e-4990", 0},
        {"1e-0500", 0},       // 0, 5, 50, 500
        {"1e-5000", kUnread}, // 5, 50, 500: a "0" is left
        {"1e-50000", kUnread},
        {"1e5000", kUnread},
    };
    for (const auto& c : cases)
        ExpectParsed(c, kUnread);
    EXPECT_THROW(ParseNumber("1e499", kUnread), EOverflow);
}

TEST_F(ParseNumberTest, RaisesOverflowWithinTheExtendedRangeAndDefaultsBeyondIt) {
    for (const char* text :
         {"1e400", "1e1234", "1e0600", "1e4931", "-1e400", "1e4932", "1.18973149535723176e4932",
          "1.7976931348623159e308", "11897314953572317650857593266280071307e4895"})
        EXPECT_THROW(ParseNumber(text, kDefault), EOverflow) << text;
    for (const char* text : {"1e4933", "1e5000", "-1e4933", "1.2e4932", "1.18973149535723177e4932",
                             "11897314953572317650857593266280071308e4895"})
        EXPECT_EQ(ParseNumber(text, 5.0), 5.0) << text;
}

// 2^16384 = 1.18973149535723176508575932662800713076344468709651023747267482123326135818...e4932.
TEST_F(ParseNumberTest, DecidesTheExtendedRangeExactlyAtTwoToThe16384) {
    const std::string limit =
        "1.18973149535723176508575932662800713076344468709651023747267482123326135818";
    EXPECT_THROW(ParseNumber(limit + "e4932", kDefault), EOverflow); // below 2^16384
    EXPECT_EQ(ParseNumber(limit + "2e4932", 5.0), 5.0);              // above
    // The scale of the fraction digits and the exponent combine before the range is judged.
    EXPECT_EQ(ParseNumber("0." + std::string(4932, '0') + "1e4999", 5.0), 1e66);
}

// The integer of all the digits must itself lie within the extended range.
TEST_F(ParseNumberTest, DefaultsWhenTheDigitsAloneLeaveTheExtendedRange) {
    EXPECT_EQ(ParseNumber("1." + std::string(4933, '0'), 5.0), 5.0);
    EXPECT_EQ(ParseNumber("1" + std::string(4933, '0') + "e-4933", 5.0), 5.0);
    EXPECT_EQ(ParseNumber("1." + std::string(4931, '0') + "e-1", 5.0), 0.1);
    EXPECT_EQ(Bits(ParseNumber("0." + std::string(6000, '0') + "1e4999", 5.0)), Bits(0.0));
}

TEST_F(ParseNumberTest, ReachesTheEdgesOfTheDoubleRange) {
    const double minNormal = std::numeric_limits<double>::min();
    const double denormMin = std::numeric_limits<double>::denorm_min();
    const TParseCase cases[] = {
        {"1.7976931348623157e308", DBL_MAX},
        {"1.7976931348623158e308", DBL_MAX}, // below the half-way point to 2^1024
        {"-1.7976931348623157E+308", -DBL_MAX},
        {"2.2250738585072014e-308", minNormal},
        {"2.2250738585072011e-308", std::nextafter(minNormal, 0.0)},
        {"4.9406564584124654e-324", denormMin},
        {"5e-324", denormMin},
        {"3e-324", denormMin},
        {"2e-324", 0},
        {"-2e-324", -0.0},
        {"1e-323", 2 * denormMin},
    };
    for (const auto& c : cases)
        ExpectParsed(c);
}

// Texts of at most 19 significant digits give the correctly rounded double, the one the C
// library's strtod gives.
TEST_F(ParseNumberTest, IsCorrectlyRoundedWithinNineteenDigits) {
    const TParseCase hard[] = {
        {"9007199254740993", 9007199254740992.0}, // 2^53 + 1: a tie, to even
        {"9007199254740995", 9007199254740996.0}, // 2^53 + 3: a tie, to even
        {"9223372036854776833", 9223372036854777856.0},
        {"0.1", 0.1},
        {"1234.5678", 1234.5678},
        {"8.988465674311580536566680e307", 8.98846567431158e307},
        {"1.00000000000000011102230246251565404236316680908203125", 1.0}, // the tie above 1
        {"0.40468564224000003", 0.40468564224000003},
    };
    for (const auto& c : hard)
        ExpectParsed(c);

    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Just off the half-way point between two doubles, at up to 19 digits: where a doubly
        // rounded extended product goes wrong.
        const double d = std::ldexp(static_cast<double>(random() >> 11) + 0.0, -52) *
                         std::pow(10.0, static_cast<int>(random() % 60) - 12);
        const long double midpoint = (static_cast<long double>(d) + std::nextafter(d, 1e300)) / 2;
        char text[64];
        std::snprintf(text, sizeof text, "%.*Le", static_cast<int>(random() % 19), midpoint);
        ASSERT_EQ(Bits(ParseNumber(text, kDefault)), Bits(std::strtod(text, nullptr))) << text;
    }
}

// Beyond the bounds where integer arithmetic is exact, the text is still read to the correctly
// rounded double.
TEST_F(ParseNumberTest, IsCorrectlyRoundedForAnyCountOfDigitsAndAnyScale) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 100000; ++i) {
        std::string text = std::to_string(random() % 9 + 1);
        const int length = static_cast<int>(random() % 40);
        for (int j = 0; j < length; ++j)
            text += static_cast<char>('0' + random() % 10);
        text += "e" + std::to_string(static_cast<int>(random() % 700) - 360);
        const double expected = std::strtod(text.c_str(), nullptr);
        if (std::isinf(expected))
            EXPECT_THROW(ParseNumber(text, kDefault), EOverflow) << text;
        else
            ASSERT_EQ(Bits(ParseNumber(text, kDefault)), Bits(expected)) << text;
    }
}

// The exact midpoints between doubles (up to 768 significant digits), and texts a hair above
// them, across the whole range: ties go to even, anything above goes up.
TEST_F(ParseNumberTest, SettlesTheMidpointsBetweenDoublesExactly) {
    std::mt19937_64 random(13);
    for (int i = 0; i < 3000; ++i) {
        const double d = std::fabs(std::bit_cast<double>(random()));
        if (!std::isfinite(d) || d == DBL_MAX) continue;
        const long double midpoint = (static_cast<long double>(d) + std::nextafter(d, 1e308)) / 2;
        std::string text(1200, '\0');
        text.resize(
            static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.800Le", midpoint)));
        for (const std::string& variant :
             {text, text.substr(0, text.find('e')) + "0000000001" + text.substr(text.find('e'))}) {
            const double expected = std::strtod(variant.c_str(), nullptr);
            ASSERT_EQ(Bits(ParseNumber(variant, kDefault)), Bits(expected)) << variant;
        }
    }
    const std::string zeros(1000, '0');
    EXPECT_EQ(ParseNumber("9007199254740993." + zeros, kDefault), 9007199254740992.0);
    EXPECT_EQ(ParseNumber("9007199254740993." + zeros + "1", kDefault), 9007199254740994.0);
    // 2^1024 - 2^970, half-way between the largest double and 2^1024, rounds to 2^1024.
    const std::string beyondLargest = "179769313486231580793728971405303415079934132710037826936173"
                                      "77898044496829276475094664901797"
                                      "758720709633028641669288791094655554785194040263065748867150"
                                      "58206819089020007083836762738548"
                                      "458177115317644757302700698555713669596228429148198608349364"
                                      "75292719074168444365510704342711"
                                      "559699508093042880177904174497792";
    EXPECT_THROW(ParseNumber(beyondLargest, kDefault), EOverflow);
    EXPECT_EQ(ParseNumber(beyondLargest.substr(0, 308) + "1", kDefault), DBL_MAX);
    EXPECT_THROW(ParseNumber("179769313486231580794e288", kDefault), EOverflow);
    EXPECT_EQ(ParseNumber("179769313486231580793e288", kDefault), DBL_MAX);
}

// A text of a million digits is read in one pass, keeping only what decides the value.
TEST_F(ParseNumberTest, ReadsVeryLongTexts) {
    const std::string zeros(1000000, '0');
    EXPECT_EQ(ParseNumber("0." + zeros + "1", 5.0), 0.0);
    EXPECT_EQ(ParseNumber("1" + zeros, 5.0), 5.0);
    EXPECT_EQ(ParseNumber(zeros + "1.5", 5.0), 1.5);
    EXPECT_EQ(ParseNumber(zeros + "1.5" + zeros, 5.0), 5.0); // the digits alone: 15 × 10^1000000
    EXPECT_EQ(ParseNumber(zeros + "1.5x", 5.0), 5.0);
    EXPECT_EQ(ParseNumber(std::string(1000000, ' ') + "2" + std::string(1000000, ' '), 5.0), 2.0);
    std::string digits = zeros;
    for (int i = 0; i < 4900; ++i)
        digits += static_cast<char>('0' + (i + 1) % 10);
    digits += "e-4899";
    EXPECT_EQ(ParseNumber(digits, 5.0), 1.234567890123456789);
}

TEST_F(ParseNumberTest, AcceptsOnlyTheCurrentDecimalMark) {
    TNumberMarks& marks = NumberMarks();
    const char saved = marks.DecimalMark;
    marks.DecimalMark = ',';
    const double comma = ParseNumber("1,5", kDefault);
    const double point = ParseNumber("1.5", kDefault);
    const double lone = ParseNumber("-,", kDefault);
    marks.DecimalMark = saved;
    EXPECT_EQ(comma, 1.5);
    EXPECT_EQ(point, kDefault);
    EXPECT_EQ(Bits(lone), Bits(-0.0));
    EXPECT_EQ(ParseNumber("1,5", kDefault), kDefault);
}

} // namespace
} // namespace menzar
