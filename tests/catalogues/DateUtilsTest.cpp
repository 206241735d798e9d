/*
 * Checks the conversions between calendar dates, day numbers counted from 1899-12-30, Julian dates
 * and modified Julian dates. Expected values come from fixed examples, from a calendar stepped on
 * day by day beside the code under test, and from a plain addition or subtraction of 2415018.5.
 * The two directions differ at their limits: converting to a Julian date accepts any number, while
 * converting back throws EConvertError outside the calendar's range.
 */
#include "catalogues/DateUtils.h"

#include "numtext/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace menzar {
namespace {

// The first and last day numbers that have a date. Year 65535 is the largest a std::uint16_t can
// hold.
constexpr int FirstDay = -693593; // 0001-01-01
constexpr int LastDay = 23242572; // 65535-12-31
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The linear counts the Julian functions amount to, in extended precision rounded to a double.
double LinearJulian(double dateTime) {
    // 2415018.5 is the Julian date of day number 0, midnight at the start of 1899-12-30; the half
    // is there because Julian days begin at noon.
    return static_cast<double>(static_cast<long double>(dateTime) + 2415018.5L);
}
double LinearDateTime(double julian) {
    return static_cast<double>(static_cast<long double>(julian) - 2415018.5L);
}

TEST(DayNumberOfDate, CountsDaysFrom18991230) {
    struct Case {
        int Year, Month, Day;
        double Expected;
    };
    // 1900-03-01 is day 61: 1900-01-01 is day 2, then come 31 days of January and 28 of February,
    // as 1900 is no leap year.
    const Case cases[] = {
        {1899, 12, 30, 0},   {1899, 12, 31, 1},    {1, 1, 1, -693593},     {9999, 12, 31, 2958465},
        {2000, 1, 1, 36526}, {2000, 2, 29, 36585}, {1858, 11, 17, -15018}, {1900, 3, 1, 61},
    };
    for (const Case& c : cases) {
        // NaN equals nothing, so a call that returns true without setting the number still fails.
        double dayNumber = NaN;
        EXPECT_TRUE(DayNumberOfDate(c.Year, c.Month, c.Day, dayNumber));
        EXPECT_EQ(dayNumber, c.Expected) << c.Year << "-" << c.Month << "-" << c.Day;
    }
}

TEST(DayNumberOfDate, RefusesInvalidDates) {
    // 1900 and 2001 have no 29 February, and years outside 1 to 9999 are refused as well.
    const int cases[][3] = {{1900, 2, 29}, {2001, 2, 29}, {2000, 2, 30}, {2000, 4, 31}, {0, 1, 1},
                            {10000, 1, 1}, {2000, 0, 1},  {2000, 13, 1}, {2000, 1, 0},  {-1, 1, 1}};
    for (const auto& c : cases) {
        double dayNumber = 0;
        EXPECT_FALSE(DayNumberOfDate(c[0], c[1], c[2], dayNumber))
            << c[0] << "-" << c[1] << "-" << c[2];
    }
}

// Steps a date on by one day of the proleptic Gregorian calendar.
void NextDay(int& year, int& month, int& day) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months count from 1 and the table from 0. Most days end here; only a full month goes on to
    // reset the day, and only December the month.
    if (++day <= lengths[month - 1]) return;
    day = 1;
    if (++month <= 12) return;
    month = 1;
    ++year;
}

TEST(DateOfDayNumber, WalksEveryDayFromYear1ToYear65535) {
    // These are int, not std::uint16_t, so that the step after the last day can reach 65536.
    int year = 1, month = 1, day = 1;
    for (int d = FirstDay; d <= LastDay; ++d) {
        std::uint16_t y = 0, m = 0, dd = 0;
        // The loop covers almost 24 million days, so ASSERT ends it at the first mismatch instead
        // of reporting each one.
        ASSERT_TRUE(DateOfDayNumber(d, y, m, dd)) << d;
        ASSERT_TRUE(y == year && m == month && dd == day)
            << d << ": " << y << "-" << m << "-" << dd << " instead of " << year << "-" << month
            << "-" << day;
        double dayNumber = 0;
        // DayNumberOfDate takes years up to 9999 only, so the way back is checked no further.
        if (year <= 9999) {
            ASSERT_TRUE(DayNumberOfDate(year, month, day, dayNumber) && dayNumber == d) << d;
        }
        NextDay(year, month, day);
    }
    // The step after the last day crossed a new year, so LastDay really is 31 December 65535.
    EXPECT_EQ(year, 65536);
}

TEST(DateOfDayNumber, GivesZerosOutsideItsRange) {
    for (int d : {FirstDay - 1, LastDay + 1, std::numeric_limits<int>::min(),
                  std::numeric_limits<int>::max()}) {
        // Starting from 1 shows that the zeros are written by the failing call.
        std::uint16_t y = 1, m = 1, dd = 1;
        EXPECT_FALSE(DateOfDayNumber(d, y, m, dd)) << d;
        EXPECT_TRUE(y == 0 && m == 0 && dd == 0) << d;
    }
}

TEST(JulianFromDateTime, IsTheLinearCountOverTheWholeCalendar) {
    std::vector<double> days = {FirstDay, FirstDay + 1, -15018,  -1,          0,      1,
                                36526,    2958465,      2958466, LastDay - 1, LastDay};
    // Samples about 3000 days spread over the whole range.
    for (int d = FirstDay; d <= LastDay; d += 7919)
        days.push_back(d);
    for (double d : days)
        for (double fraction : {0.0, 0.1, 0.25, 0.5, 0.9999999999}) {
            // Subtracting the fraction puts times on the negative side too, such as -0.25 from day
            // 0.
            for (double x : {d + fraction, d - fraction})
                EXPECT_EQ(JulianFromDateTime(x), LinearJulian(x)) << x;
        }
    EXPECT_EQ(JulianFromDateTime(-0.25), 2415018.25);
    // The count is linear below zero: -1.25 is a day and a quarter before day 0, 2415018.5 - 1.25
    // = 2415017.25, and not day -1 plus a quarter, which would be 2415017.75.
    EXPECT_EQ(JulianFromDateTime(-1.25), 2415017.25);
    EXPECT_EQ(JulianFromDateTime(2958465.75), 5373484.25);
}

TEST(JulianFromDateTime, ContinuesTheLinearCountBeyondTheCalendar) {
    // Numbers without a calendar date are neither refused nor clamped in this direction.
    for (double x : {FirstDay - 1.0, FirstDay - 0.0001, FirstDay - 1.75, -1e9, -1e300,
                     LastDay + 1.0, LastDay + 1.5, 1e9, 1e300, std::numeric_limits<double>::max()})
        EXPECT_EQ(JulianFromDateTime(x), LinearJulian(x)) << x;
    EXPECT_EQ(JulianFromDateTime(FirstDay - 1), 1721424.5);
}

TEST(JulianFromDateTime, PassesNaNAndInfinitiesThrough) {
    EXPECT_EQ(JulianFromDateTime(Inf), Inf);
    EXPECT_EQ(JulianFromDateTime(-Inf), -Inf);
    EXPECT_TRUE(std::isnan(JulianFromDateTime(NaN)));
    EXPECT_EQ(ModifiedJulianFromDateTime(Inf), Inf);
    EXPECT_TRUE(std::isnan(ModifiedJulianFromDateTime(NaN)));
}

TEST(DateTimeFromJulian, IsTheLinearCountOverTheAcceptedRange) {
    // The accepted range runs from 1721425 inclusive to 5373484 exclusive; the last entry is the
    // greatest double below that end.
    std::vector<double> julians = {1721425,
                                   1721425.5,
                                   2415018.5,
                                   2451545,
                                   5373483.5,
                                   5373483.99,
                                   std::nextafter(5373484.0, 0.0)};
    for (double j = 1721425; j < 5373484; j += 3571.37)
        julians.push_back(j);
    for (double j : julians)
        EXPECT_EQ(DateTimeFromJulian(j), LinearDateTime(j)) << j;
    // The lower end lies half a day before FirstDay: 1721425 - 2415018.5 = -693593.5.
    EXPECT_EQ(DateTimeFromJulian(1721425), -693593.5);
    EXPECT_EQ(DateTimeFromJulian(2451545), 36526.5);
}

class JulianRange : public ::testing::Test {
protected:
    // The expected messages contain a formatted number, so the number marks are set before each
    // test.
    void SetUp() override { FixNumberMarks(); }

    // Returns the message, or "accepted", which equals no expected message, if the value was
    // converted.
    static std::string FailureOf(double (*convert)(double), double value) {
        try {
            convert(value);
        } catch (const EConvertError& e) {
            return e.Message();
        }
        return "accepted";
    }
};

TEST_F(JulianRange, ValuesOutsideFailWithTheJulianValueInTheMessage) {
    struct Case {
        double (*Convert)(double);
        double Value;
        const char* Message;
    };
    // The message names the Julian value even for modified input: -700000 + 2400000.5 =
    // 1700000.50. In the last row 2973483.5 + 2400000.5 is exactly 5373484, the first value
    // refused.
    const Case cases[] = {
        {DateTimeFromJulian, 1, "1.00 Julian cannot be represented as a DateTime"},
        {DateTimeFromJulian, 1721424.99, "1721424.99 Julian cannot be represented as a DateTime"},
        {DateTimeFromJulian, 5373484, "5373484.00 Julian cannot be represented as a DateTime"},
        {DateTimeFromJulian, 5373484.25, "5373484.25 Julian cannot be represented as a DateTime"},
        {DateTimeFromJulian, -2.5, "-2.50 Julian cannot be represented as a DateTime"},
        {DateTimeFromModifiedJulian, -700000,
         "1700000.50 Julian cannot be represented as a DateTime"},
        {DateTimeFromModifiedJulian, 2973483.5,
         "5373484.00 Julian cannot be represented as a DateTime"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureOf(c.Convert, c.Value), c.Message) << c.Value;
    // For these only the exception's type is checked, not its text.
    for (double value : {NaN, Inf, -Inf, 1e300}) {
        EXPECT_THROW(DateTimeFromJulian(value), EConvertError) << value;
        EXPECT_THROW(DateTimeFromModifiedJulian(value), EConvertError) << value;
    }
}

TEST(ModifiedJulian, RoundsTheJulianDateToADoubleOnTheWay) {
    // Near 2415018.6 neighbouring doubles lie about 4.7e-10 apart. The sum is rounded to one of
    // them before 2400000.5 is taken off, which leaves the 93 in the last digits.
    EXPECT_EQ(ModifiedJulianFromDateTime(0.1), 15018.100000000093);
    EXPECT_EQ(ModifiedJulianFromDateTime(36526), 51544);
    EXPECT_EQ(ModifiedJulianFromDateTime(-15018), 0);
    EXPECT_EQ(DateTimeFromModifiedJulian(51544), 36526);
    EXPECT_EQ(DateTimeFromModifiedJulian(0), -15018);
    // The lowest value accepted: -678575.5 + 2400000.5 = 1721425. Slightly less, as in the last
    // check, throws.
    EXPECT_EQ(DateTimeFromModifiedJulian(-678575.5), -693593.5);
    EXPECT_EQ(DateTimeFromModifiedJulian(2973483.49), LinearDateTime(2973483.49 + 2400000.5));
    EXPECT_THROW(DateTimeFromModifiedJulian(-678575.5000001), EConvertError);
}

} // namespace
} // namespace menzar
