#pragma once
// Calendar days and Julian dates. A date-time is a double counting days from 1899-12-30 00:00 in
// the proleptic Gregorian calendar, the fraction being the time of day; the Julian functions treat
// it as a plain linear count (-0.25 is six hours before 1899-12-30 00:00).

#include "platform/Exception.h"

#include <cstdint>

namespace menzar {

// A Julian date that no date-time can represent. Distinct from the registry's EConversionError.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The day number (days from 1899-12-30) of a date; false unless 1 <= year <= 9999,
// 1 <= month <= 12 and 1 <= day <= the month's length.
bool DayNumberOfDate(int year, int month, int day, double& dayNumber);

// The date of a day number from -693593 (0001-01-01) to 23242572 (65535-12-31); outside that range
// the result is false and the year, month and day are 0.
bool DateOfDayNumber(int dayNumber, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);

// The Julian date of a date-time, through the calendar date of its whole part; 2415018.5 is
// 1899-12-30 00:00. A date-time whose whole part lies outside the calendar range above continues
// the same linear count. NaN gives NaN and an infinity the infinity of its sign.
double JulianFromDateTime(double dateTime);

// The date-time of a Julian date, accepted from 1721425 up to but not including 5373484; any other
// value (NaN and infinities included) raises EConvertError "<j> Julian cannot be represented as a
// DateTime", j written with two decimals.
double DateTimeFromJulian(double julian);

// The same with modified Julian dates, m = j - 2400000.5; the Julian value is rounded to a double
// in between, and a failure names the Julian value.
double ModifiedJulianFromDateTime(double dateTime);
double DateTimeFromModifiedJulian(double modifiedJulian);

} // namespace menzar
