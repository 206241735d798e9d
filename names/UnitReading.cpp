/*
 * Turns a unit's name into its exact measure (dimension, factor and zero) by lookup in one index,
 * built from the alias table and the declared units on first use and only read after that.
 * ReadUnitName tries a declared name as written, then a prefix before a symbol that takes one,
 * then a declared name ignoring ASCII case; the first step that finds anything decides, with a
 * reading or an error. Names refer to units by position in units_, so a unit can have several
 * names and a name several units, which OneOf settles by comparing measures.
 */
#include "names/UnitReading.h"

#include "algebra/ExactDefinition.h"
#include "names/AliasTable.h"
#include "names/DeclaredUnits.h"
#include "names/NameKey.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace menzar {
namespace {

// A declared unit as the algebra reads it. Label names it in messages; Description is empty for
// the units that no family holds.
struct TDeclared {
    std::string Label;
    std::string_view Description;
    TUnitReading Reading;
};

// A name of a declared unit, and the unit.
struct TNamed {
    // A view into the tables' own text, which must outlive the index.
    std::string_view Text;
    std::size_t Unit;
};

// A symbol that takes prefixes, and whether the binary ones too.
struct TPrefixable {
    std::size_t Unit;
    bool Binary;
};

// Bytes beyond ASCII stay as they are, so a UTF-8 character is never broken: "KM²" becomes "km²".
std::string AsciiFolded(std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

// Calls visit(text) for each text of a "|"-separated list.
template <typename Visit> void ForEachName(std::string_view names, Visit visit) {
    while (!names.empty()) {
        // Without a further bar, find gives npos and the size stands in for it. For "m|metre" the
        // bar is at 1, then at 5, the size of "metre"; removing min(6, 5) bytes empties the list
        // and ends the loop.
        const std::size_t bar = std::min(names.find('|'), names.size());
        visit(names.substr(0, bar));
        names.remove_prefix(std::min(bar + 1, names.size()));
    }
}

bool IsShadowed(std::string_view symbol) {
    return std::ranges::any_of(NameClashes(),
                               [&](const TNameClash& clash) { return clash.Symbol == symbol; });
}

bool IsTradeValue(std::string_view family, std::string_view unit) {
    return std::ranges::any_of(TradeValues(), [&](const TTradeValue& trade) {
        return trade.Family == family && trade.Unit == unit;
    });
}

class TReadingIndex {
public:
    TReadingIndex() {
        AddUnitTable();
        AddDeclaredUnits();
    }

    // The units of the declared names equal to `name`: as written, or ignoring ASCII case.
    std::vector<TNamed> Declared(std::string_view name, bool ignoringCase) const {
        const auto& names = ignoringCase ? folded_ : asWritten_;
        // Folding comes after NameKey, as in AddName; both must build keys the same way or lookups
        // miss.
        const std::string key = ignoringCase ? AsciiFolded(NameKey(name)) : NameKey(name);
        std::vector<TNamed> found;
        const auto [first, last] = names.equal_range(key);
        for (auto it = first; it != last; ++it)
            found.push_back(it->second);
        // Equal keys of an unordered map come in no promised order. Sorting fixes which unit OneOf
        // returns and how its messages list them.
        std::ranges::sort(found, {}, &TNamed::Unit); // table order
        return found;
    }

    // The readings of `name` as a prefix and a symbol that takes it.
    std::vector<TUnitReading> Prefixed(std::string_view name) const {
        std::vector<TUnitReading> readings;
        const auto add = [&](const TPrefix& prefix, bool binary) {
            if (!name.starts_with(prefix.Symbol)) return;
            // Matched byte for byte, without NameKey or folding, since case tells prefixes apart:
            // "mW" is not "MW".
            const auto symbol = prefixable_.find(std::string(name.substr(prefix.Symbol.size())));
            if (symbol == prefixable_.end() || (binary && !symbol->second.Binary)) return;
            TUnitReading reading = units_[symbol->second.Unit].Reading;
            // Works on a copy, so the index keeps the plain unit. Radix 10 with exponent 3
            // multiplies the factor by 1000; the zero is left alone.
            reading.Measure.Factor =
                reading.Measure.Factor * algebra::TRational(prefix.Radix).Power(prefix.Exponent);
            readings.push_back(std::move(reading));
        };
        for (const TPrefix& prefix : SiPrefixes())
            add(prefix, false);
        for (const TPrefix& prefix : BinaryPrefixes())
            add(prefix, true);
        return readings;
    }

    const TDeclared& Unit(std::size_t unit) const { return units_[unit]; }
    std::span<const TDeclared> Units() const { return units_; }

private:
    void AddUnitTable() {
        std::string_view family;
        algebra::TDimension dimension;
        algebra::TRational scale;
        // A family step sets the name, dimension and scale for the units that follow it, so the
        // order of the table matters.
        for (const TAliasStep& step : AliasTable()) {
            if (step.Kind == TAliasStepKind::Family ||
                step.Kind == TAliasStepKind::EverydayFamily) {
                family = step.Description;
                dimension = step.Dimension;
                scale = algebra::ExactValue(step.Exact);
                continue;
            }
            // A unit without an exact value gets no entry, so none of its names are read from this
            // table.
            if (step.Exact.empty()) continue;
            // An exact value of 12 in a family of scale 1/10 gives the factor 6/5. The zero is not
            // multiplied by the scale.
            const algebra::TUnitMeasure measure{dimension, algebra::ExactValue(step.Exact) * scale,
                                                step.Zero.empty() ? 0
                                                                  : algebra::ExactValue(step.Zero)};
            const std::size_t unit = units_.size();
            units_.push_back({std::string(step.Description) + " (" + std::string(family) + ")",
                              step.Description,
                              {measure, IsTradeValue(family, step.Description)}});
            AddName(step.Description, unit);
            ForEachName(step.Symbols, [&](std::string_view symbol) { AddName(symbol, unit); });
            ForEachName(step.Names, [&](std::string_view name) { AddName(name, unit); });
            // These symbols are registered for prefixes only; one reads bare only where it is also
            // added as a name.
            ForEachName(step.Prefixed, [&](std::string_view symbol) {
                prefixable_.emplace(symbol, TPrefixable{unit, false});
            });
        }
    }

    void AddDeclaredUnits() {
        for (const TDeclaredUnit& declared : DeclaredUnits()) {
            const std::size_t unit = units_.size();
            const std::string_view display = declared.Symbols.substr(0, declared.Symbols.find('|'));
            units_.push_back({std::string(display),
                              {},
                              {{declared.Dimension, algebra::ExactValue(declared.Exact), 0}}});
            ForEachName(declared.Symbols, [&](std::string_view symbol) {
                // A shadowed symbol is left out of the names but still takes prefixes. As emplace
                // keeps an existing entry, a symbol that AddUnitTable registered keeps its unit
                // and its refusal of binary prefixes.
                if (!IsShadowed(symbol)) AddName(symbol, unit);
                if (declared.Prefixes != TPrefixes::None)
                    prefixable_.emplace(
                        symbol, TPrefixable{unit, declared.Prefixes == TPrefixes::SiAndBinary});
            });
            ForEachName(declared.Names, [&](std::string_view name) { AddName(name, unit); });
        }
    }

    void AddName(std::string_view text, std::size_t unit) {
        std::string key = NameKey(text);
        // The folded entry is made first because the next line moves the key away.
        folded_.emplace(AsciiFolded(key), TNamed{text, unit});
        asWritten_.emplace(std::move(key), TNamed{text, unit});
    }

    std::vector<TDeclared> units_;
    std::unordered_multimap<std::string, TNamed> asWritten_;
    std::unordered_multimap<std::string, TNamed> folded_;
    std::unordered_map<std::string, TPrefixable> prefixable_;
};

const TReadingIndex& Index() {
    // Built once, at the first call, also when threads race for it. The constructor must not reach
    // Index() itself, as that would re-enter the initialisation.
    static const TReadingIndex index;
    return index;
}

// Compares exact values without tolerance and ignores labels, so one unit listed in two families
// counts as one.
bool SameUnit(const algebra::TUnitMeasure& a, const algebra::TUnitMeasure& b) {
    return a.Dimension == b.Dimension && a.Factor == b.Factor && a.Zero == b.Zero;
}

std::string Listed(const std::vector<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts)
        list.append(list.empty() ? "" : ", ").append(text);
    return list;
}

// The one reading of the declared names found; raises EUnitNameError when they differ.
TUnitReading OneOf(std::string_view name, const std::vector<TNamed>& found, bool ignoringCase) {
    // Expects at least one name found. `units` keeps one unit for each distinct measure: three
    // names with factors 1, 1 and 2 leave two units and raise the error, while 1, 1 and 1 return
    // the first unit in table order.
    const TReadingIndex& index = Index();
    std::vector<std::size_t> units;
    std::vector<std::string> texts;
    std::vector<std::string> labels;
    for (const TNamed& named : found) {
        const TUnitReading& reading = index.Unit(named.Unit).Reading;
        if (std::ranges::none_of(units, [&](std::size_t u) {
                return SameUnit(index.Unit(u).Reading.Measure, reading.Measure);
            }))
            units.push_back(named.Unit);
        if (std::ranges::find(texts, named.Text) == texts.end()) texts.emplace_back(named.Text);
        labels.push_back(index.Unit(named.Unit).Label);
    }
    if (units.size() == 1) return index.Unit(units.front()).Reading;
    const std::string quoted = "'" + std::string(name) + "'";
    // Listing spellings helps only when they differ; a single spelling shared by several units
    // needs their labels to tell them apart.
    if (ignoringCase && texts.size() > 1)
        throw EUnitNameError(quoted + " may be any of: " + Listed(texts));
    throw EUnitNameError(quoted + " names units of different sizes: " + Listed(labels));
}

} // namespace

TUnitReading ReadUnitName(std::string_view name) {
    const TReadingIndex& index = Index();
    if (const std::vector<TNamed> found = index.Declared(name, false); !found.empty())
        return OneOf(name, found, false);
    if (const std::vector<TUnitReading> readings = index.Prefixed(name); !readings.empty()) {
        // More than one prefix can fit, as "d" and "da" both begin "da…"; that is accepted only
        // when all the readings have the same measure.
        if (std::ranges::all_of(readings, [&](const TUnitReading& r) {
                return SameUnit(r.Measure, readings.front().Measure);
            }))
            return readings.front();
        throw EUnitNameError("'" + std::string(name) + "' names units of different sizes");
    }
    // A small letter alone says its case ("k" is no kelvin); a capital may be typed for it.
    if (name.size() > 1 || (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z'))
        if (const std::vector<TNamed> found = index.Declared(name, true); !found.empty()) {
            TUnitReading reading = OneOf(name, found, true);
            // Set only on this path, so a caller can replace what was typed with the declared
            // spelling; elsewhere the typed name already has the right case.
            reading.Declared = found.front().Text;
            return reading;
        }
    throw EUnknownUnitName("unknown unit '" + std::string(name) + "'");
}

// Units from DeclaredUnits have an empty Description and are passed over. Where a description
// occurs again within the dimension, the first in table order is kept.
std::vector<TFamilyUnit> FamilyUnitsOf(const algebra::TDimension& dimension) {
    std::vector<TFamilyUnit> units;
    for (const TDeclared& unit : Index().Units()) {
        if (unit.Description.empty() || unit.Reading.Measure.Dimension != dimension ||
            std::ranges::find(units, unit.Description, &TFamilyUnit::Description) != units.end())
            continue;
        units.push_back({unit.Description, unit.Reading});
    }
    return units;
}

// Looks at the declared spelling found, not at `text`: "ft-lb" counts because the name declared is
// "ft·lb".
bool IsSpacedName(std::string_view text) {
    const auto spaced = [](const TNamed& named) {
        return named.Text.find(' ') != std::string_view::npos ||
               named.Text.find("·") != std::string_view::npos;
    };
    return std::ranges::any_of(Index().Declared(text, false), spaced) ||
           std::ranges::any_of(Index().Declared(text, true), spaced);
}

} // namespace menzar
