/*
 * Checks the euro currency family from three sides: what the registry holds for its currencies,
 * what conversions between them give, and how the rounding function behaves on its own. An amount
 * is first brought to euros unrounded, then to the target currency, and only that last result is
 * rounded to the target's digit. Expected amounts come mostly from Hundredths, so they carry the
 * same last-bit error as the rounded results. The direct checks compare doubles exactly, so a
 * change of precision or of the order of operations makes them fail.
 */
#include "catalogues/EuroConv.h"

#include "CatalogueTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

namespace menzar {
namespace {

using testing::ExpectConversions;
using EuroConv = testing::CataloguesTest;

constexpr double Inf = std::numeric_limits<double>::infinity();

// n hundredths: a multiple of the double nearest 0.01, formed in extended precision.
double Hundredths(std::int64_t n) {
    // The 0.01 is a double, so its tiny excess over one hundredth is multiplied as well, and the
    // product is rounded to double once. Writing the decimal directly can differ: 656 gives
    // 6.5600000000000005, not 6.56.
    return static_cast<double>(static_cast<long double>(n) * 0.01);
}

// Every currency as the catalogue documents it, in registration order: a euro factor type with the
// units in one euro, or a formula type with the euros in one unit; both with a rounding digit.
TEST_F(EuroConv, RegistersTheEuroFamilySecondInTableOrder) {
    struct Currency {
        const char* Description;
        bool Formula;
        double FactorOrRate;
        std::int8_t Digit;
    };
    // The order is checked against the registry, so a new currency must be added at the same place
    // in both. Belgian and Luxembourg francs share a factor but not a digit: one euro gives 40 of
    // the first and 40.34 of the second.
    const Currency currencies[] = {
        {"EUEuro", false, 1, -2},
        {"BelgianFrancs", false, 40.3399, 0},
        {"GermanMarks", false, 1.95583, -2},
        {"GreekDrachmas", false, 340.75, 0},
        {"SpanishPesetas", false, 166.386, 0},
        {"FrenchFrancs", false, 6.55957, -2},
        {"IrishPounds", false, 0.787564, -2},
        {"ItalianLire", false, 1936.27, 0},
        {"LuxembourgFrancs", false, 40.3399, -2},
        {"DutchGuilders", false, 2.20371, -2},
        {"AustrianSchillings", false, 13.7603, -2},
        {"PortugueseEscudos", false, 200.482, -2},
        {"FinnishMarks", false, 5.94573, 0},
        {"USDollars", true, 1.1369, -2},
        {"BritishPounds", true, 1.6462, -2},
        {"JapaneseYens", true, 0.0102, -2},
    };
    TConvFamily euro = IllegalFamily;
    ASSERT_TRUE(FindFamily("Euro", euro));
    // Handles are given out in registration order, so a family or type registered ahead of this
    // one shifts both numbers.
    EXPECT_EQ(euro, 7);
    EXPECT_EQ(ListTypes(euro).front(), 133);
    std::vector<std::string> descriptions;
    for (const Currency& currency : currencies)
        descriptions.emplace_back(currency.Description);
    EXPECT_EQ(testing::TypeDescriptions(euro), descriptions);
    const TConvTypeArray types = ListTypes(euro);
    // Stops the test here on a mismatch, because the loop below indexes currencies by the position
    // in types.
    ASSERT_EQ(types.size(), std::size(currencies));
    for (std::size_t i = 0; i < types.size(); ++i) {
        const Currency& currency = currencies[i];
        SCOPED_TRACE(currency.Description);
        const TConvTypeInfo& info = *LookupType(types[i]);
        if (currency.Formula) {
            EXPECT_TRUE(typeid(info) == typeid(TConvTypeProcs)) << "not a formula type";
            EXPECT_EQ(info.ToBase(1), currency.FactorOrRate);
            // The way out of the base divides in extended precision, narrows to double and then
            // rounds. For US dollars 1 / 1.1369 is about 0.8796, which becomes 0.88 at digit -2.
            const auto quotient = static_cast<double>(1.0L / currency.FactorOrRate);
            EXPECT_EQ(info.FromBase(1), RoundToDigit(quotient, currency.Digit));
        } else {
            // Must stop the test on failure, since the static_cast below is valid only for this
            // exact type.
            ASSERT_TRUE(typeid(info) == typeid(TConvTypeEuroFactor)) << "not a euro factor type";
            const auto& factor = static_cast<const TConvTypeEuroFactor&>(info);
            EXPECT_EQ(factor.Factor(), currency.FactorOrRate);
            EXPECT_EQ(factor.RoundingDigit(), currency.Digit);
        }
    }
}

TEST_F(EuroConv, OneEuroInEveryCurrency) {
    ExpectConversions("Euro", {
                                  {1, "EUEuro", "EUEuro", 1},
                                  {1, "EUEuro", "BelgianFrancs", 40},
                                  {1, "EUEuro", "GermanMarks", Hundredths(196)},
                                  {1, "EUEuro", "GreekDrachmas", 341},
                                  {1, "EUEuro", "SpanishPesetas", 166},
                                  {1, "EUEuro", "FrenchFrancs", 6.5600000000000005},
                                  {1, "EUEuro", "IrishPounds", Hundredths(79)},
                                  {1, "EUEuro", "ItalianLire", 1936},
                                  {1, "EUEuro", "LuxembourgFrancs", Hundredths(4034)},
                                  {1, "EUEuro", "DutchGuilders", Hundredths(220)},
                                  {1, "EUEuro", "AustrianSchillings", Hundredths(1376)},
                                  {1, "EUEuro", "PortugueseEscudos", Hundredths(20048)},
                                  {1, "EUEuro", "FinnishMarks", 6},
                                  {1, "EUEuro", "USDollars", Hundredths(88)},
                                  {1, "EUEuro", "BritishPounds", Hundredths(61)},
                                  {1, "EUEuro", "JapaneseYens", Hundredths(9804)},
                              });
    EXPECT_NE(Hundredths(656), 6.56); // one unit in the last place above the nearest double
}

// Italian lire show that the base stays unrounded: one mark is 0.51129… euros, times 1936.27 is
// just under 990 and rounds to 990, while a base rounded to 0.51 would give 987.
TEST_F(EuroConv, RoundsOnceInTheTargetNeverInTheBase) {
    EXPECT_EQ(LookupType(testing::TypeNamed("Euro", "GermanMarks"))->ToBase(1), 0.5112918811962185);
    ExpectConversions("Euro", {
                                  {1, "GermanMarks", "EUEuro", Hundredths(51)},
                                  {1, "GermanMarks", "FrenchFrancs", Hundredths(335)},
                                  {1, "GermanMarks", "ItalianLire", 990},
                                  {1, "USDollars", "EUEuro", Hundredths(114)},
                                  {100, "USDollars", "JapaneseYens", Hundredths(1114608)},
                                  {1.234, "EUEuro", "EUEuro", Hundredths(123)},
                                  {1, "BritishPounds", "USDollars", Hundredths(145)},
                              });
}

// Rounding counts steps of the digit in 64 bits. At digit -2, 1e17 euros are 1e19 steps, above the
// limit of about 9.22e18, so even a conversion from a type to itself fails.
TEST_F(EuroConv, AmountsBeyondTheRoundingRangeFailTheConversion) {
    EXPECT_THROW(testing::Convert(1e17, "Euro", "EUEuro", "EUEuro"), EInvalidOp);
    EXPECT_THROW(testing::Convert(1e18, "Euro", "EUEuro", "USDollars"), EInvalidOp);
}

TEST_F(EuroConv, RegisterEuroTypeRefusesLikeTheRegistryAndLeavesNothingBehind) {
    const TConvFamily euro = testing::FamilyNamed("Euro");
    try {
        // Descriptions are compared without regard to case, and the message quotes the spelling
        // that was offered, not the registered one.
        RegisterEuroType(euro, "eueuro", 2, -2);
        ADD_FAILURE() << "duplicate registered";
    } catch (const EConversionError& e) {
        EXPECT_EQ(e.Message(), "Conversion type (eueuro) already registered in Euro");
    }
    try {
        RegisterEuroType(99, "Crowns", 2, -2);
        ADD_FAILURE() << "unknown family accepted";
    } catch (const EConversionError& e) {
        EXPECT_EQ(e.Message(), "Unknown conversion family [$00000063]");
    }
    try {
        // Negative zero compares equal to zero, so it must be refused like a plain 0.
        RegisterEuroType(euro, "Crowns", -0.0, -2);
        ADD_FAILURE() << "zero factor accepted";
    } catch (const EZeroDivide& e) {
        EXPECT_EQ(e.Message(), "Crowns has a factor of zero");
    }
    // Counted before the successful registration below, which adds a seventeenth type.
    EXPECT_EQ(ListTypes(euro).size(), 16u);
    EXPECT_EQ(RegisterEuroType(euro, "Crowns", 7.5, 0), 190); // no handle was used up
}

TEST(RoundToDigit, RoundsHalvesAwayFromZeroAfterTheInexactDivision) {
    struct Case {
        double Value;
        std::int8_t Digit;
        double Expected;
    };
    // The digit's power of ten is itself an inexact double, which decides the near halves. 0.125 /
    // 0.01 falls just under 12.5 and gives 12, while 0.005 is exactly half the double 0.01 and
    // rounds up to 1. The values 0.49999999999999994 and 4503599627370497 would come out wrong if
    // 0.5 were added in double precision and the sum cut off.
    const Case cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.125, -2, Hundredths(12)},
        {0.005, -2, Hundredths(1)},
        {1.005, -2, 1},
        {2.675, -2, Hundredths(267)},
        {-2.675, -2, Hundredths(-267)},
        {0.49999999999999994, 0, 0},
        {4503599627370497, 0, 4503599627370497},
        {9.2e16, -2, 9.2e16},
        {9.2e18, 0, 9.2e18},
        {1234.5, 2, 1200},
        {1, 127, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundToDigit(c.Value, c.Digit), c.Expected) << c.Value << " at " << int{c.Digit};
    // Results that round to zero must be positive zero, even from -0.0 or -0.3. EXPECT_EQ treats
    // both zeros as equal, so the sign bit is checked separately.
    for (double zero : {0.0, -0.0, -0.3}) {
        const double rounded = RoundToDigit(zero, 0);
        EXPECT_EQ(rounded, 0);
        EXPECT_FALSE(std::signbit(rounded)) << zero;
    }
}

TEST(RoundToDigit, FailsWhenTheCountDoesNotFit64Bits) {
    struct Case {
        double Value;
        std::int8_t Digit;
    };
    // The limit applies to the count, not to the value: 9.3e16 at digit -2 is 9.3e18 steps and
    // fails, while 9.2e16 passes in the test above. NaN and the infinities have no count at all
    // and fail the same way.
    const Case cases[] = {{9.3e16, -2},
                          {-9.3e16, -2},
                          {9.3e18, 0},
                          {1e300, -128},
                          {std::numeric_limits<double>::quiet_NaN(), 0},
                          {Inf, 0},
                          {-Inf, -2}};
    for (const Case& c : cases)
        EXPECT_THROW(RoundToDigit(c.Value, c.Digit), EInvalidOp) << c.Value;
}

} // namespace
} // namespace menzar
