#include "catalogues/TemperatureTime.h"

#include "catalogues/DateUtils.h"
#include "catalogues/TemperatureTimeTexts.h"
#include "platform/Extended.h"

#include <span>
#include <string_view>

namespace menzar {

namespace {

// The 80-bit values nearest the offsets of the Kelvin and Rankine scales.
constexpr ext::Extended KelvinOffset = 273.15L;
constexpr ext::Extended RankineOffset = 459.67L;

// Days in an average month and year; decades, centuries and millennia are made from the year.
constexpr double DaysPerMonth = 30.4375;
constexpr double DaysPerYear = 365.25;

// One row of a family's table: a factor type, or a formula type when it has the two functions.
struct TUnitRow {
    std::string_view Description;
    double Factor;
    TConvFunction ToBase;
    TConvFunction FromBase;
};

constexpr TUnitRow Factor(std::string_view description, double factor) {
    return {description, factor, nullptr, nullptr};
}

constexpr TUnitRow Formula(std::string_view description, TConvFunction toBase,
                           TConvFunction fromBase) {
    return {description, 0, toBase, fromBase};
}

namespace t = texts::temperature_time;

constexpr TUnitRow TemperatureUnits[] = {
    Factor(t::Celsius, 1),
    Formula(t::Kelvin, &CelsiusFromKelvin, &KelvinFromCelsius),
    Formula(t::Fahrenheit, &CelsiusFromFahrenheit, &FahrenheitFromCelsius),
    Formula(t::Rankine, &CelsiusFromRankine, &RankineFromCelsius),
    Formula(t::Reaumur, &CelsiusFromReaumur, &ReaumurFromCelsius),
};

constexpr TUnitRow TimeUnits[] = {
    Factor(t::MilliSeconds, 1.0 / 86400000),
    Factor(t::Seconds, 1.0 / 86400),
    Factor(t::Minutes, 1.0 / 1440),
    Factor(t::Hours, 1.0 / 24),
    Factor(t::Days, 1),
    Factor(t::Weeks, 7),
    Factor(t::Fortnights, 14),
    Factor(t::Months, DaysPerMonth),
    Factor(t::Years, DaysPerYear),
    Factor(t::Decades, DaysPerYear * 10),
    Factor(t::Centuries, DaysPerYear * 100),
    Factor(t::Millennia, DaysPerYear * 1000),
    Factor(t::DateTime, 1),
    Formula(t::JulianDate, &DateTimeFromJulian, &JulianFromDateTime),
    Formula(t::ModifiedJulianDate, &DateTimeFromModifiedJulian, &ModifiedJulianFromDateTime),
};

TConvFamily RegisterUnits(std::string_view family, std::span<const TUnitRow> units) {
    const TConvFamily handle = RegisterFamily(family);
    for (const TUnitRow& unit : units) {
        if (unit.ToBase)
            RegisterFormulaType(handle, unit.Description, unit.ToBase, unit.FromBase);
        else
            RegisterFactorType(handle, unit.Description, unit.Factor);
    }
    return handle;
}

} // namespace

void RegisterTemperatureAndTime(TConvFamily& temperature, TConvFamily& time) {
    temperature = RegisterUnits(t::Temperature, TemperatureUnits);
    time = RegisterUnits(t::Time, TimeUnits);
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
