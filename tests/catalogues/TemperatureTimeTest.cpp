/*
 * Pins down the ids, unit tables and conversion results of the temperature and time families. A
 * conversion first brings the value to the family's base, Celsius or days, and then takes it from
 * there to the target unit. Plain units do this with one factor, while units with an offset use a
 * pair of functions, one for each direction. The tests share one fixture under a local name and
 * hand rows of value, source, target and expected result to common helpers. The last test covers
 * the other outcome, where a date outside the range makes the conversion throw.
 */
#include "catalogues/TemperatureTime.h"

#include "CatalogueTesting.h"
#include "catalogues/DateUtils.h"

#include <gtest/gtest.h>

namespace menzar {
namespace {

using testing::ExpectConversions;
using TemperatureTime = testing::CataloguesTest;

// The ids run on from one family to the next: Temperature holds 113 to 117, and the 15 Time units
// hold 118 to 132. A unit added, dropped or moved therefore means updating these numbers as well
// as the tables below.
TEST_F(TemperatureTime, RegistersBothFamiliesAfterMassInTableOrder) {
    EXPECT_EQ(TemperatureFamily(), 5);
    EXPECT_EQ(TimeFamily(), 6);
    EXPECT_EQ(FamilyDescription(5), "Temperature");
    EXPECT_EQ(FamilyDescription(6), "Time");
    EXPECT_EQ(ListTypes(5), (TConvTypeArray{113, 114, 115, 116, 117}));
    EXPECT_EQ(ListTypes(6).front(), 118);
    EXPECT_EQ(ListTypes(6).back(), 132);

    // Every unit of both families, as the catalogue documents it.
    using testing::FormulaUnit;
    // Celsius is the base, so its factor is 1. The other scales have shifted zeros that a factor
    // cannot express, so their rows give the function to Celsius first and the one from Celsius
    // second; swapping the two would invert the conversion.
    const testing::UnitRow temperature[] = {
        {"Celsius", 1},
        FormulaUnit("Kelvin", CelsiusFromKelvin, KelvinFromCelsius),
        FormulaUnit("Fahrenheit", CelsiusFromFahrenheit, FahrenheitFromCelsius),
        FormulaUnit("Rankine", CelsiusFromRankine, RankineFromCelsius),
        FormulaUnit("Reaumur", CelsiusFromReaumur, ReaumurFromCelsius),
    };
    // Factors count days per unit: an hour is 1/24, and a month is a twelfth of the 365.25-day
    // year, 30.4375. DateTime shares factor 1 with Days because it is itself a count of days,
    // while the two Julian units need an offset.
    const testing::UnitRow time[] = {
        {"MilliSeconds", 0.000000011574074074074074},
        {"Seconds", 0.000011574074074074073},
        {"Minutes", 0.0006944444444444445},
        {"Hours", 0.041666666666666664},
        {"Days", 1},
        {"Weeks", 7},
        {"Fortnights", 14},
        {"Months", 30.4375},
        {"Years", 365.25},
        {"Decades", 3652.5},
        {"Centuries", 36525},
        {"Millennia", 365250},
        {"DateTime", 1},
        FormulaUnit("JulianDate", DateTimeFromJulian, JulianFromDateTime),
        FormulaUnit("ModifiedJulianDate", DateTimeFromModifiedJulian, ModifiedJulianFromDateTime),
    };
    testing::ExpectUnitTable("Temperature", "Celsius", temperature);
    testing::ExpectUnitTable("Time", "Days", time);
}

// The last row crosses two formula units by way of the base: 212 Fahrenheit is (212 - 32) * 5 / 9
// = 100 Celsius, and 100 * 4 / 5 gives 80 Reaumur. At -40 the Celsius and Fahrenheit scales meet.
TEST_F(TemperatureTime, ConvertsBetweenScales) {
    ExpectConversions("Temperature", {
                                         {100, "Celsius", "Fahrenheit", 212},
                                         {100, "Celsius", "Kelvin", 373.15},
                                         {100, "Celsius", "Rankine", 671.67},
                                         {100, "Celsius", "Reaumur", 80},
                                         {-40, "Celsius", "Fahrenheit", -40},
                                         {1, "Reaumur", "Celsius", 1.25},
                                         {300, "Kelvin", "Celsius", 26.85},
                                         {0, "Kelvin", "Celsius", -273.15},
                                         {212, "Fahrenheit", "Reaumur", 80},
                                     });
}

// Converting a unit to itself still goes through the base, so it need not return its input. For 0
// Kelvin the base value is -273.15 rounded to a double; adding the extended 273.15 back leaves
// that rounding error, about 2.27e-14. With double offsets both ways the result would be exactly
// 0.
TEST_F(TemperatureTime, OffsetsStayExtendedWhileTheBaseValueIsADouble) {
    ExpectConversions("Temperature", {
                                         {0, "Kelvin", "Kelvin", 2.273181642920008e-14},
                                         {0, "Rankine", "Rankine", -7.274736368856338e-14},
                                         {1, "Fahrenheit", "Fahrenheit", 1.0000000000000013},
                                     });
}

TEST_F(TemperatureTime, TimeFactorsAreTheDoublesOfTheirQuotients) {
    ExpectConversions("Time", {
                                  {1, "MilliSeconds", "Days", 0.000000011574074074074074},
                                  {1, "Seconds", "Days", 0.000011574074074074073},
                                  {1, "Minutes", "Days", 0.0006944444444444445},
                                  {1, "Hours", "Days", 0.041666666666666664},
                                  {1, "Months", "Days", 30.4375},
                                  {1, "Years", "Days", 365.25},
                                  {1, "Decades", "Days", 3652.5},
                                  {1, "Centuries", "Days", 36525},
                                  {1, "Millennia", "Days", 365250},
                                  {1, "Days", "Hours", 24},
                                  {1, "Days", "Seconds", 86400},
                                  {1, "Days", "MilliSeconds", 86400000},
                                  {1, "Days", "DateTime", 1},
                                  {2, "Fortnights", "Weeks", 4},
                              });
}

TEST_F(TemperatureTime, JulianDatesConvertThroughTheDateTime) {
    ExpectConversions("Time", {
                                  {1, "Days", "JulianDate", 2415019.5},
                                  {1, "Days", "ModifiedJulianDate", 15019},
                                  {2451545, "JulianDate", "Days", 36526.5},
                                  {51544, "ModifiedJulianDate", "Days", 36526},
                                  {0, "ModifiedJulianDate", "Days", -15018},
                                  {-0.25, "DateTime", "JulianDate", 2415018.25},
                                  {-1.25, "DateTime", "JulianDate", 2415017.25},
                                  {0.1, "DateTime", "ModifiedJulianDate", 15018.100000000093},
                                  {1721425, "JulianDate", "Days", -693593.5},
                                  {5373483.99, "JulianDate", "Days", 5373483.99 - 2415018.5},
                                  {1, "ModifiedJulianDate", "DateTime", -15017},
                              });
}

TEST_F(TemperatureTime, JulianDatesOutsideTheDateTimeRangeFailEveryConversion) {
    struct Case {
        double Value;
        const char* From;
        const char* Message;
    };
    // These sit just outside the limits that the previous test converts: 1721425 is accepted and
    // 1721424.99 is not, 5373483.99 is accepted and 5373484 is not. The message gives the Julian
    // date with two decimals even for a modified date, so -700000 is reported as -700000 +
    // 2400000.5 = 1700000.50.
    const Case cases[] = {
        {1, "JulianDate", "1.00 Julian cannot be represented as a DateTime"},
        {1721424.99, "JulianDate", "1721424.99 Julian cannot be represented as a DateTime"},
        {5373484, "JulianDate", "5373484.00 Julian cannot be represented as a DateTime"},
        {-700000, "ModifiedJulianDate", "1700000.50 Julian cannot be represented as a DateTime"},
    };
    for (const Case& c : cases) {
        try {
            testing::Convert(c.Value, "Time", c.From, "Days");
            // Reached when nothing was thrown; without it a date wrongly accepted would let the
            // test pass.
            ADD_FAILURE() << c.Value << " " << c.From << " converted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

} // namespace
} // namespace menzar
