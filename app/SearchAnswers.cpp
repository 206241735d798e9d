#include "app/SearchAnswers.h"

#include "catalogues/CustConvsTexts.h"
#include "catalogues/EuroConvTexts.h"
#include "catalogues/StdConvsTexts.h"
#include "catalogues/TemperatureTimeTexts.h"
#include "numtext/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>

namespace menzar {
namespace {

namespace sc = texts::std_convs;
namespace tt = texts::temperature_time;
namespace cc = texts::cust_convs;
namespace ec = texts::euro_conv;

// The units a search without a target offers, most used first: the everyday SI unit, then its
// customary counterpart, then the next common scale. Families not listed offer all their units.
struct TMostUsed {
    std::string_view Family;
    std::array<std::string_view, 4> Units;
};
constexpr std::array<TMostUsed, 12> MostUsedUnits{{
    {sc::Distance, {sc::Meters, sc::Feet, sc::Kilometers, sc::Miles}},
    {sc::Area, {sc::SquareMeters, sc::SquareFeet, sc::Hectares, sc::Acres}},
    {sc::Volume, {sc::Liters, sc::FluidGallons, sc::CubicMeters, sc::CubicFeet}},
    {sc::Mass, {sc::Kilograms, sc::Pounds, sc::Grams, sc::Ounces}},
    {tt::Temperature, {tt::Celsius, tt::Fahrenheit, tt::Kelvin}},
    {tt::Time, {tt::Seconds, tt::Minutes, tt::Hours, tt::Days}},
    {cc::Pressure, {cc::Kilopascals, cc::PoundsPerSquareInch, cc::Bars, cc::Pascals}},
    {cc::HeatFlowRate, {cc::Kilowatts, cc::BtuPerHour, cc::RefrigerationTons}},
    {cc::VolumeFlow, {cc::CubicMetersPerSecond, cc::CubicFeetPerMinute, cc::CubicMetersPerHour}},
    {cc::Velocity, {cc::MetersPerSecond, cc::FeetPerMinute, cc::FeetPerSecond}},
    {cc::Energy, {cc::Kilojoules, cc::BritishThermalUnits, cc::Joules}},
    {ec::Euro, {ec::EUEuro, ec::USDollars, ec::BritishPounds, ec::GermanMarks}},
}};
constexpr std::size_t MostAnswers = 3;
constexpr char IdSeparator = '|'; // never part of a number text

// Well-formed UTF-8 without control characters (C0, DEL, C1): the only text worth reading.
bool IsPrintableUtf8(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned lead = byte(i);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) return false;
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (lead < 0xC2 || lead > 0xF4 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80) return false;
        // C1 controls, overlong forms, surrogates and code points above U+10FFFF.
        const unsigned second = byte(i + 1);
        if ((lead == 0xC2 && second < 0xA0) || (lead == 0xE0 && second < 0xA0) ||
            (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second > 0x8F))
            return false;
        i += length;
    }
    return true;
}

// The first unit, in the families' registration order, whose description the name is.
std::optional<TConvType> UnitNamed(std::string_view name, std::optional<TConvFamily> family) {
    for (const TConvFamily candidate : ListFamilies()) {
        TConvType type = IllegalType;
        if ((!family || *family == candidate) && FindType(candidate, name, type)) return type;
    }
    return std::nullopt;
}

struct TQueryUnits {
    std::string ValueText;
    TConvType From;
    std::optional<TConvType> To;
};

// "VALUE FROM [to|in TO]", the names being unit descriptions ignoring case.
std::optional<TQueryUnits> ReadQuery(std::string_view query) {
    const auto blank = query.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string valueText(query.substr(0, blank));
    std::string_view rest = query.substr(blank + 1);
    std::optional<std::string_view> toName;
    for (const std::string_view word : {" to ", " in "}) {
        const auto at = rest.rfind(word);
        if (at != std::string_view::npos) {
            toName = rest.substr(at + word.size());
            rest = rest.substr(0, at);
            break;
        }
    }
    const std::optional<TConvType> from = UnitNamed(rest, std::nullopt);
    if (!from) return std::nullopt;
    if (!toName) return TQueryUnits{valueText, *from, std::nullopt};
    const std::optional<TConvType> to = UnitNamed(*toName, LookupType(*from)->Family());
    if (!to) return std::nullopt;
    return TQueryUnits{valueText, *from, to};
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
            if (const std::optional<TConvType> type = UnitNamed(name, family))
                chosen.push_back(*type);
    }
    std::erase(chosen, from);
    chosen.resize(std::min(chosen.size(), MostAnswers));
    std::ranges::sort(chosen, {}, [&](TConvType type) { return std::ranges::find(types, type); });
    return chosen;
}

} // namespace

std::vector<TSearchAnswer> SearchAnswers(std::string_view query) {
    if (query.size() > LongestSearchQuery || !IsPrintableUtf8(query)) return {};
    const std::optional<TQueryUnits> units = ReadQuery(query);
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
