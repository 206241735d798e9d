#include "app/SearchAnswers.h"

#include "catalogues/CustConvsTexts.h"
#include "catalogues/EuroConvTexts.h"
#include "catalogues/EverydayConvsTexts.h"
#include "catalogues/StdConvsTexts.h"
#include "catalogues/TemperatureTimeTexts.h"
#include "names/Query.h"
#include "numtext/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace menzar {
namespace {

namespace sc = texts::std_convs;
namespace tt = texts::temperature_time;
namespace cc = texts::cust_convs;
namespace ec = texts::euro_conv;
namespace ed = texts::everyday_convs;

// The units a search without a target offers, most used first: the everyday SI (or metric) unit,
// then its customary counterpart, then the next common scale; a unit of the everyday catalogue
// counts only while it is registered. Families not listed offer all their units.
struct TMostUsed {
    std::string_view Family;
    std::array<std::string_view, 4> Units;
};
constexpr std::array<TMostUsed, 16> MostUsedUnits{{
    {sc::Distance, {sc::Meters, sc::Feet, sc::Kilometers, sc::Miles}},
    {sc::Area, {sc::SquareMeters, sc::SquareFeet, sc::Hectares, sc::Acres}},
    {sc::Volume, {sc::Liters, sc::FluidGallons, sc::CubicMeters, sc::CubicFeet}},
    {sc::Mass, {sc::Kilograms, sc::Pounds, sc::Grams, sc::Ounces}},
    {tt::Temperature, {tt::Celsius, tt::Fahrenheit, tt::Kelvin}},
    {tt::Time, {tt::Seconds, tt::Minutes, tt::Hours, tt::Days}},
    {cc::Pressure, {cc::Kilopascals, cc::PoundsPerSquareInch, cc::Bars, cc::Pascals}},
    {cc::HeatFlowRate, {cc::Kilowatts, cc::BtuPerHour, cc::RefrigerationTons}},
    {cc::VolumeFlow, {cc::CubicMetersPerSecond, cc::CubicFeetPerMinute, cc::CubicMetersPerHour}},
    {cc::Velocity, {ed::KilometersPerHour, ed::MilesPerHour, cc::MetersPerSecond, ed::Knots}},
    {cc::Energy, {cc::Kilojoules, ed::KilowattHours, cc::BritishThermalUnits, ed::Kilocalories}},
    {ec::Euro, {ec::EUEuro, ec::USDollars, ec::BritishPounds, ec::GermanMarks}},
    {ed::Force, {ed::Newtons, ed::PoundsForce, ed::KilogramsForce, ed::Kilonewtons}},
    {ed::Torque, {ed::NewtonMeters, ed::PoundForceFeet, ed::PoundForceInches}},
    {ed::FuelEconomy,
     {ed::LitersPer100Kilometers, ed::MilesPerUsGallon, ed::KilometersPerLiter,
      ed::MilesPerImperialGallon}},
    {ed::Angle, {ed::Degrees, ed::Radians, ed::Turns}},
}};
constexpr std::size_t MostAnswers = 3;
constexpr char IdSeparator = '|'; // never part of a number text

// Control characters have no place in a typed query; whatever else is malformed, the query
// reader finds no name in.
bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

struct TQueryUnits {
    std::string ValueText;
    TConvType From;
    std::optional<TConvType> To;
};

// The units the names lead to: where several families fit, the first in registration order.
std::optional<TResolvedUnits> Resolve(std::string_view from, std::optional<std::string_view> to) {
    TResolvedUnits units = ResolveUnits(from, to, std::nullopt);
    if (units.Outcome == TResolveOutcome::Ambiguous)
        units = ResolveUnits(from, to, units.Families.front());
    if (units.Outcome != TResolveOutcome::Found) return std::nullopt;
    return units;
}

// A query with a VALUE whose names lead to units.
std::optional<TQueryUnits> ReadUnits(std::string_view text) {
    TQueryText query;
    try {
        query = WithNamesApart(ReadQuery(text));
    } catch (const EQueryError&) {
        return std::nullopt;
    }
    if (!query.Value) return std::nullopt;
    const std::optional<TResolvedUnits> units = Resolve(query.From, query.To);
    if (!units) return std::nullopt;
    return TQueryUnits{*query.Value, units->From, units->To};
}

std::optional<TSearchAnswer> Answer(const std::string& valueText, TConvType from, TConvType to,
                                    bool exact) {
    try {
        const std::optional<double> value = TryParseNumber(valueText);
        if (!value) return std::nullopt;
        const std::string line =
            FormatResultLine(ConvertValue(*value, from, to), TypeDescription(to));
        return TSearchAnswer{valueText + IdSeparator + std::to_string(from) + IdSeparator +
                                 std::to_string(to),
                             line, valueText + " " + TypeDescription(from) + " = " + line, exact};
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// The most used units of the family without `from`, in the family's registration order.
std::vector<TConvType> TargetsFor(TConvType from) {
    const TConvFamily family = LookupType(from)->Family();
    const TConvTypeArray types = ListTypes(family);
    const std::string description = FamilyDescription(family);
    const auto listed = std::ranges::find(MostUsedUnits, description, &TMostUsed::Family);
    std::vector<TConvType> chosen;
    if (listed == MostUsedUnits.end()) {
        chosen = types;
    } else {
        for (const std::string_view name : listed->Units)
            if (TConvType type = IllegalType; FindType(family, name, type)) chosen.push_back(type);
    }
    std::erase(chosen, from);
    chosen.resize(std::min(chosen.size(), MostAnswers));
    std::ranges::sort(chosen, {}, [&](TConvType type) { return std::ranges::find(types, type); });
    return chosen;
}

} // namespace

std::vector<TSearchAnswer> SearchAnswers(std::string_view query) {
    if (query.size() > LongestSearchQuery || HasControlCharacter(query)) return {};
    const std::optional<TQueryUnits> units = ReadUnits(query);
    if (!units) return {};
    std::vector<TSearchAnswer> answers;
    for (const TConvType to : units->To ? std::vector{*units->To} : TargetsFor(units->From))
        if (std::optional<TSearchAnswer> answer =
                Answer(units->ValueText, units->From, to, units->To.has_value()))
            answers.push_back(std::move(*answer));
    return answers;
}

std::optional<TSearchAnswer> AnswerWithId(std::string_view id) {
    const auto second = id.rfind(IdSeparator);
    const auto first =
        second == std::string_view::npos ? second : id.rfind(IdSeparator, second - 1);
    if (first == std::string_view::npos || second == 0) return std::nullopt;
    const auto handle = [](std::string_view text) -> std::optional<TConvType> {
        TConvType value = IllegalType;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    };
    const std::optional<TConvType> from = handle(id.substr(first + 1, second - first - 1));
    const std::optional<TConvType> to = handle(id.substr(second + 1));
    if (!from || !to) return std::nullopt;
    return Answer(std::string(id.substr(0, first)), *from, *to, true);
}

} // namespace menzar
