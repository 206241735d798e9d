/*
 * Declares the temperature scales and the time units as constexpr tables and supplies the
 * arithmetic for the scales that a plain factor does not serve. Registration walks the tables in
 * order and hands the function pointers in the formula rows to the registry, while the same tables
 * can be read without registering anything. All temperature functions pass through the base scale,
 * Celsius, so converting between two other scales takes one function to the base and one from it.
 * Rankine and Reaumur in turn reuse the Fahrenheit pair.
 */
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
// 365.25 / 12 is 30.4375, so twelve average months make exactly one year. The exact texts in the
// rows below repeat both numbers and must change with them.
constexpr double DaysPerYear = 365.25;

namespace t = texts::temperature_time;
using enum TMeasureSystem;

// A row's exact text gives only the size of one degree, 5/9 of a Celsius degree for Fahrenheit;
// where the scale starts is a separate matter. ZeroAt holds that in kelvins: 459.67*5/9 is about
// 255.37 K for 0 °F. Kelvin and Rankine set none, so their Zero stays empty.
constexpr TUnitRow TemperatureUnits[] = {
    Unit(t::Celsius, 1, "1", Metric)
        .ShownAnyCase("°C")
        .Also("C")
        .Called("degree Celsius|degrees Celsius|centigrade")
        .ZeroAt("273.15")
        .Ranked(1),
    Formula(t::Kelvin, &CelsiusFromKelvin, &KelvinFromCelsius, "1", Metric)
        .Shown("K")
        .Called("kelvins")
        .Prefixes("K")
        .Ranked(3),
    Formula(t::Fahrenheit, &CelsiusFromFahrenheit, &FahrenheitFromCelsius, "5/9", Customary)
        .ShownAnyCase("°F")
        .Also("F")
        .Called("degree Fahrenheit|degrees Fahrenheit")
        .ZeroAt("459.67*5/9")
        .Ranked(2),
    Formula(t::Rankine, &CelsiusFromRankine, &RankineFromCelsius, "5/9", Customary)
        .ShownAnyCase("°R")
        .Also("R")
        .Called("degree Rankine|degrees Rankine"),
    Formula(t::Reaumur, &CelsiusFromReaumur, &ReaumurFromCelsius, "5/4", Neither)
        .ShownAnyCase("°Ré")
        .Called("°Re|Réaumur|degree Reaumur|degrees Reaumur")
        .ZeroAt("273.15"),
};

// Factors count days: 90 minutes are 90 / 1440 = 0.0625 days. DateTime has the factor of Days but
// an empty exact text, since a date is a point in time and not an amount; the two Julian rows
// convert to and from such date values by function.
constexpr TUnitRow TimeUnits[] = {
    Unit(t::MilliSeconds, 1.0 / 86400000, "1/86400000", Metric)
        .Shown("ms")
        .Called("msec|millisecond"),
    Unit(t::Seconds, 1.0 / 86400, "1/86400", Metric)
        .Shown("s")
        .Called("sec|secs|second")
        .Prefixes("s")
        .Ranked(1),
    Unit(t::Minutes, 1.0 / 1440, "1/1440", Neither).Shown("min").Called("mins|minute").Ranked(2),
    Unit(t::Hours, 1.0 / 24, "1/24", Neither).Shown("h").Called("hr|hrs|hour").Ranked(3),
    Unit(t::Days, 1, "1", Neither).Shown("d").Called("day").Ranked(4),
    Unit(t::Weeks, 7, "7", Neither).ShownAnyCase("wk").Called("wks|week"),
    Unit(t::Fortnights, 14, "14", Neither).Called("fortnight"),
    Unit(t::Months, DaysPerMonth, "30.4375", Neither).ShownAnyCase("mo").Called("month"),
    Unit(t::Years, DaysPerYear, "365.25", Neither).ShownAnyCase("yr").Called("yrs|year"),
    Unit(t::Decades, DaysPerYear * 10, "3652.5", Neither).Called("decade"),
    Unit(t::Centuries, DaysPerYear * 100, "36525", Neither).Called("century"),
    Unit(t::Millennia, DaysPerYear * 1000, "365250", Neither).Called("millennium|millenniums"),
    Unit(t::DateTime, 1, "", Neither).Called("date|date time"),
    Formula(t::JulianDate, &DateTimeFromJulian, &JulianFromDateTime, "", Neither)
        .Shown("JD")
        .Called("Julian day|Julian days|Julian date"),
    Formula(t::ModifiedJulianDate, &DateTimeFromModifiedJulian, &ModifiedJulianFromDateTime, "",
            Neither)
        .Shown("MJD")
        .Called("modified Julian day|modified Julian date"),
};

using namespace algebra::dimensions;

// Temperature is based on the Celsius scale, Time on the day.
constexpr TFamilyTable Tables[] = {
    {{t::Temperature, Temperature, "1"}, TemperatureUnits},
    {{t::Time, Time, "86400"}, TimeUnits},
};

} // namespace

void RegisterTemperatureAndTime(TConvFamily& temperature, TConvFamily& time) {
    // The indices rely on the order of Tables, and Temperature must register first to get the
    // earlier handle.
    temperature = RegisterUnitTable(Tables[0].Family.Description, Tables[0].Units);
    time = RegisterUnitTable(Tables[1].Family.Description, Tables[1].Units);
}

std::span<const TFamilyTable> TemperatureAndTimeTables() {
    // The span views a constant array of static duration, so callers may keep it and pointers to
    // its rows.
    return Tables;
}

double CelsiusFromKelvin(double k) {
    return ext::ToDouble(ext::Sub(k, KelvinOffset));
}

double KelvinFromCelsius(double c) {
    return ext::ToDouble(ext::Add(KelvinOffset, c));
}

double CelsiusFromFahrenheit(double f) {
    // Multiplying before dividing avoids the ratio 5/9, which binary cannot hold exactly: 212
    // gives 180, then 900, then 100.
    return ext::ToDouble(ext::Div(ext::Mul(ext::Sub(f, 32), 5), 9));
}

double FahrenheitFromCelsius(double c) {
    return ext::ToDouble(ext::Add(ext::Div(ext::Mul(c, 9), 5), 32));
}

double CelsiusFromRankine(double r) {
    // Rankine degrees are as large as Fahrenheit ones, so removing the offset is enough to reach
    // that scale: 671.67 becomes 212, then 100.
    return CelsiusFromFahrenheit(ext::ToDouble(ext::Sub(r, RankineOffset)));
}

double RankineFromCelsius(double c) {
    return ext::ToDouble(ext::Add(FahrenheitFromCelsius(c), RankineOffset));
}

double CelsiusFromReaumur(double q) {
    // Goes up to Fahrenheit and back down: 80 gives 180 + 32 = 212, then 100. The 32 added here is
    // taken off again by the function called.
    return CelsiusFromFahrenheit(ext::ToDouble(ext::Add(ext::Div(ext::Mul(q, 9), 4), 32)));
}

double ReaumurFromCelsius(double c) {
    // The reverse path: 100 becomes 212, then 180 * 4 / 9 = 80.
    return ext::ToDouble(ext::Div(ext::Mul(ext::Sub(FahrenheitFromCelsius(c), 32), 4), 9));
}

} // namespace menzar
