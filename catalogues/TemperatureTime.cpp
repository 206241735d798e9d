#include "catalogues/TemperatureTime.h"

#include "catalogues/DateUtils.h"
#include "catalogues/TemperatureTimeTexts.h"
#include "catalogues/UnitTable.h"
#include "platform/Extended.h"

#include <string_view>

namespace menzar {

namespace {

// The 80-bit values nearest the offsets of the Kelvin and Rankine scales.
constexpr ext::Extended KelvinOffset = 273.15L;
constexpr ext::Extended RankineOffset = 459.67L;

// Days in an average month and year; decades, centuries and millennia are made from the year.
constexpr double DaysPerMonth = 30.4375;
constexpr double DaysPerYear = 365.25;

namespace t = texts::temperature_time;

constexpr TUnitRow TemperatureUnits[] = {
    {t::Celsius, 1},
    Formula(t::Kelvin, &CelsiusFromKelvin, &KelvinFromCelsius),
    Formula(t::Fahrenheit, &CelsiusFromFahrenheit, &FahrenheitFromCelsius),
    Formula(t::Rankine, &CelsiusFromRankine, &RankineFromCelsius),
    Formula(t::Reaumur, &CelsiusFromReaumur, &ReaumurFromCelsius),
};

constexpr TUnitRow TimeUnits[] = {
    {t::MilliSeconds, 1.0 / 86400000},
    {t::Seconds, 1.0 / 86400},
    {t::Minutes, 1.0 / 1440},
    {t::Hours, 1.0 / 24},
    {t::Days, 1},
    {t::Weeks, 7},
    {t::Fortnights, 14},
    {t::Months, DaysPerMonth},
    {t::Years, DaysPerYear},
    {t::Decades, DaysPerYear * 10},
    {t::Centuries, DaysPerYear * 100},
    {t::Millennia, DaysPerYear * 1000},
    {t::DateTime, 1},
    Formula(t::JulianDate, &DateTimeFromJulian, &JulianFromDateTime),
    Formula(t::ModifiedJulianDate, &DateTimeFromModifiedJulian, &ModifiedJulianFromDateTime),
};

} // namespace

void RegisterTemperatureAndTime(TConvFamily& temperature, TConvFamily& time) {
    temperature = RegisterUnitTable(t::Temperature, TemperatureUnits);
    time = RegisterUnitTable(t::Time, TimeUnits);
}

double CelsiusFromKelvin(double k) {
    return ext::ToDouble(ext::Sub(k, KelvinOffset));
}

double KelvinFromCelsius(double c) {
    return ext::ToDouble(ext::Add(KelvinOffset, c));
}

double CelsiusFromFahrenheit(double f) {
    return ext::ToDouble(ext::Div(ext::Mul(ext::Sub(f, 32), 5), 9));
}

double FahrenheitFromCelsius(double c) {
    return ext::ToDouble(ext::Add(ext::Div(ext::Mul(c, 9), 5), 32));
}

double CelsiusFromRankine(double r) {
    return CelsiusFromFahrenheit(ext::ToDouble(ext::Sub(r, RankineOffset)));
}

double RankineFromCelsius(double c) {
    return ext::ToDouble(ext::Add(FahrenheitFromCelsius(c), RankineOffset));
}

double CelsiusFromReaumur(double q) {
    return CelsiusFromFahrenheit(ext::ToDouble(ext::Add(ext::Div(ext::Mul(q, 9), 4), 32)));
}

double ReaumurFromCelsius(double c) {
    return ext::ToDouble(ext::Div(ext::Mul(ext::Sub(FahrenheitFromCelsius(c), 32), 4), 9));
}

} // namespace menzar
