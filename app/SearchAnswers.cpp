#include "app/SearchAnswers.h"

#include "app/WindowLines.h"
#include "catalogues/CustConvsTexts.h"
#include "catalogues/EuroConvTexts.h"
#include "catalogues/EverydayConvsTexts.h"
#include "catalogues/StdConvsTexts.h"
#include "catalogues/TemperatureTimeTexts.h"
#include "names/DisplaySymbol.h"
#include "names/Query.h"

#include <algorithm>
#include <array>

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
constexpr char IdSeparator = '|';       // never part of a number text or a description
constexpr std::size_t IdFieldCount = 4; // VALUE, family, from, to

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
    TConvFamily Family;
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
    return TQueryUnits{*query.Value, units->Family, units->From, units->To};
}

// The number and the unit's display symbol, or its description where it has none.
std::string TitleOf(const TWindowLine& line, const std::string& family, TConvType type) {
    const std::string description = TypeDescription(type);
    return line.Number + ' ' +
           std::string(DisplaySymbol(family, description).value_or(description));
}

// The sentence as shown: the rates of the euro family are fixed, and not today's.
std::string DescriptionOf(const std::string& sentence, const std::string& family) {
    return family == ec::Euro ? sentence + " (fixed rate)" : sentence;
}

std::string IdOf(const TQueryUnits& units, TConvType to) {
    return units.ValueText + IdSeparator + FamilyDescription(units.Family) + IdSeparator +
           TypeDescription(units.From) + IdSeparator + TypeDescription(to);
}

// The answers for the units `to`: the window's lines of the query's units that it computes.
std::vector<TSearchAnswer> Answers(const TQueryUnits& units, const std::vector<TConvType>& to) {
    TWindowLines lines(units.ValueText, units.Family, units.From);
    const std::string family = FamilyDescription(units.Family);
    std::vector<TSearchAnswer> answers;
    for (const TConvType type : to)
        if (const std::optional<TWindowLine> line = lines.Line(type))
            answers.push_back({IdOf(units, type), TitleOf(*line, family, type), line->Sentence,
                               DescriptionOf(line->Sentence, family), units.To.has_value()});
    return answers;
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

// The fields of an id between its separators; no more than one past those of an id.
std::vector<std::string_view> IdFields(std::string_view id) {
    std::vector<std::string_view> fields;
    for (std::size_t begin = 0; fields.size() <= IdFieldCount;) {
        const std::size_t end = id.find(IdSeparator, begin);
        fields.push_back(id.substr(begin, end - begin));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return fields;
}

// A VALUE the query reader gives: one word (no blank) that the value box reads as a number.
bool IsIssuedValue(std::string_view value) {
    return value.size() <= LongestSearchQuery && value.find(' ') == std::string_view::npos &&
           IsNumberText(value);
}

// The registered family with exactly this description (FindFamily ignores case).
std::optional<TConvFamily> FamilyDescribed(std::string_view description) {
    const TConvFamilyArray families = ListFamilies();
    const auto found = std::ranges::find(families, description, FamilyDescription);
    return found == families.end() ? std::nullopt : std::optional(*found);
}

std::optional<TConvType> TypeDescribed(TConvFamily family, std::string_view description) {
    const TConvTypeArray types = ListTypes(family);
    const auto found = std::ranges::find(types, description, TypeDescription);
    return found == types.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::vector<TSearchAnswer> SearchAnswers(std::string_view query) {
    if (query.size() > LongestSearchQuery || HasControlCharacter(query)) return {};
    const std::optional<TQueryUnits> units = ReadUnits(query);
    if (!units) return {};
    return Answers(*units, units->To ? std::vector{*units->To} : TargetsFor(units->From));
}

std::optional<TSearchAnswer> AnswerWithId(std::string_view id) {
    const std::vector<std::string_view> fields = IdFields(id);
    if (fields.size() != IdFieldCount || !IsIssuedValue(fields[0])) return std::nullopt;
    const std::optional<TConvFamily> family = FamilyDescribed(fields[1]);
    if (!family) return std::nullopt;
    const std::optional<TConvType> from = TypeDescribed(*family, fields[2]);
    const std::optional<TConvType> to = TypeDescribed(*family, fields[3]);
    if (!from || !to) return std::nullopt;
    std::vector<TSearchAnswer> answers =
        Answers({std::string(fields[0]), *family, *from, *to}, {*to});
    if (answers.empty()) return std::nullopt;
    return std::move(answers.front());
}

} // namespace menzar
