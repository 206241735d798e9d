#include "catalogues/DateUtils.h"

#include "catalogues/DateUtilsTexts.h"
#include "numtext/NumberText.h"
#include "platform/Extended.h"

#include <cmath>

namespace menzar {

namespace {

// The day numbers that DateOfDayNumber covers: 0001-01-01 and 65535-12-31.
constexpr int FirstDayNumber = -693593;
constexpr int LastDayNumber = 23242572;

// The Julian dates that DateTimeFromJulian accepts: from FirstJulian up to, not including,
// EndJulian.
constexpr double FirstJulian = 1721425;
constexpr double EndJulian = 5373484;

// The Julian date of day 0 (1899-12-30 00:00) and the offset of the modified Julian dates.
constexpr ext::Extended JulianOfDayZero = 2415018.5L;
constexpr ext::Extended ModifiedJulianOffset = 2400000.5L;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

} // namespace

bool DayNumberOfDate(int year, int month, int day, double& dayNumber) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return false;
    int dayOfYear = day;
    for (int earlier = 1; earlier < month; ++earlier)
        dayOfYear += DaysInMonth(year, earlier);
    const int y = year - 1;
    dayNumber = y * 365 + y / 4 - y / 100 + y / 400 + dayOfYear - 693594;
    return true;
}

bool DateOfDayNumber(int dayNumber, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    if (dayNumber < FirstDayNumber || dayNumber > LastDayNumber) {
        year = month = day = 0;
        return false;
    }
    // Counted in 400-year eras of 146097 days from 0000-03-01, so that the leap day ends a year.
    const int z = dayNumber + 693899;
    const int era = z / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int m = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    year = static_cast<std::uint16_t>(era * 400 + yearOfEra + (m <= 2 ? 1 : 0));
    month = static_cast<std::uint16_t>(m);
    day = static_cast<std::uint16_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    return true;
}

double JulianFromDateTime(double dateTime) {
    const double whole = std::trunc(dateTime);
    // Outside the calendar (and for NaN) the linear count goes on; no integer is formed there.
    if (!(whole >= FirstDayNumber && whole <= LastDayNumber))
        return ext::ToDouble(ext::Add(dateTime, JulianOfDayZero));
    const double fraction = dateTime - whole; // keeps the sign of the date-time
    std::uint16_t y = 0, m = 0, d = 0;
    DateOfDayNumber(static_cast<int>(whole), y, m, d);
    const int a = (m - 14) / 12;
    const int k = (1461 * (y + 4800 + a)) / 4 + (367 * (m - 2 - 12 * a)) / 12 -
                  (3 * ((y + 4900 + a) / 100)) / 4 + d;
    return ext::ToDouble(ext::Add(ext::Sub(k, 32075.5L), fraction));
}

double DateTimeFromJulian(double julian) {
    if (!(julian >= FirstJulian && julian < EndJulian))
        throw EConvertError(Format(texts::date_utils::JulianOutOfRange, {julian}));
    const double whole = std::trunc(julian);
    const double fraction = julian - whole;
    // The calendar date of Julian day number whole + 1, the day that begins at whole + 0.5.
    int l = static_cast<int>(whole) + 68570;
    const int n = (4 * l) / 146097;
    l = l - (146097 * n + 3) / 4;
    const int i = (4000 * (l + 1)) / 1461001;
    l = l - (1461 * i) / 4 + 31;
    const int j = (80 * l) / 2447;
    const int d = l - (2447 * j) / 80;
    l = j / 11;
    const int m = j + 2 - 12 * l;
    const int y = 100 * (n - 49) + i + l;
    double date = 0;
    DayNumberOfDate(y, m, d, date); // always a valid date over the accepted range
    return ext::ToDouble(ext::Sub(ext::Add(fraction, date), 0.5L));
}

double ModifiedJulianFromDateTime(double dateTime) {
    return ext::ToDouble(ext::Sub(JulianFromDateTime(dateTime), ModifiedJulianOffset));
}

double DateTimeFromModifiedJulian(double modifiedJulian) {
    return DateTimeFromJulian(ext::ToDouble(ext::Add(modifiedJulian, ModifiedJulianOffset)));
}

} // namespace menzar
