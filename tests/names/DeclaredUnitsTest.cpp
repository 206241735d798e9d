// The declared units that no family holds: each has a dimension and an exact definition, and
// every symbol or name it shares with a unit of the unit table is in the clash table, which says
// who keeps it.

#include "names/DeclaredUnits.h"
#include "algebra/ExactDefinition.h"
#include "names/AliasTable.h"
#include "names/NameKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace menzar {
namespace {

// Checks the dimensions and exact definitions of the declared units, then compares their symbols
// and names with those of the unit table. UnitTableNames gathers the table's names into two maps,
// keyed by NameKey and by Folded, and UnitsCalled looks a name up in both. The clash test runs the
// declared names through that lookup and requires the ones found to be exactly those NameClashes
// lists.
std::string Folded(std::string_view text) {
    std::string key = NameKey(text);
    // Only ASCII letters change, so the bytes of characters such as "³" stay as they are.
    std::ranges::transform(key, key.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return key;
}

// Splits at the bars: "bit|b" visits "bit", then "b". An empty list visits nothing.
template <typename Visit> void ForEachName(std::string_view names, Visit visit) {
    while (!names.empty()) {
        const std::size_t bar = std::min(names.find('|'), names.size());
        visit(names.substr(0, bar));
        // The last piece has no bar after it, so the step is held to what remains; remove_prefix
        // past the end is undefined.
        names.remove_prefix(std::min(bar + 1, names.size()));
    }
}

TEST(DeclaredUnits, EveryUnitHasADimensionAndAnExactDefinition) {
    for (const TDeclaredUnit& unit : DeclaredUnits()) {
        EXPECT_FALSE(unit.Symbols.empty());
        EXPECT_NE(unit.Dimension, algebra::TDimension()) << unit.Symbols;
        EXPECT_GT(algebra::ExactValue(unit.Exact).ToDouble(), 0) << unit.Symbols;
    }
}

TEST(DeclaredUnits, DefinitionsOfTheCgsAndTradeUnits) {
    // The key is the whole Symbols text, so "bit|b" is one entry.
    const std::map<std::string, double> expected = {
        {"eV", 1.602176634e-19},
        {"erg", 1e-7},
        {"P", 0.1},
        {"St", 1e-4},
        {"Gs", 1e-4},
        {"Ah", 3600},
        {"B", 8},
        {"bit|b", 1},
        {"kip", 4448.2216152605},
        {"Da", 1.66053906660e-27},
    };
    for (const auto& [symbols, factor] : expected) {
        const auto unit = std::ranges::find(DeclaredUnits(), symbols, &TDeclaredUnit::Symbols);
        // Stops the test before the next line could dereference end().
        ASSERT_NE(unit, DeclaredUnits().end()) << symbols;
        // No tolerance: the exact value, rounded to a double, must equal the literal.
        EXPECT_EQ(algebra::ExactValue(unit->Exact).ToDouble(), factor) << symbols;
    }
}

// The names of the unit table as the name index matches them, with the description of their
// unit: symbols as written, names and descriptions ignoring case.
struct TUnitTableNames {
    std::multimap<std::string, std::string> Symbols; // by key
    std::multimap<std::string, std::string> Names;   // by folded key

    std::vector<std::string> UnitsCalled(std::string_view name) const {
        std::vector<std::string> units;
        // Symbols come first, and a unit matched by both symbol and name is listed twice.
        for (const auto& [map, key] :
             {std::pair{&Symbols, NameKey(name)}, {&Names, Folded(name)}}) {
            const auto [first, last] = map->equal_range(key);
            for (auto it = first; it != last; ++it)
                units.push_back(it->second);
        }
        return units;
    }
};

TUnitTableNames UnitTableNames() {
    TUnitTableNames names;
    for (const TAliasStep& step : AliasTable()) {
        // Family rows head the units after them, so their descriptions must not count as unit
        // names.
        if (step.Kind == TAliasStepKind::Family || step.Kind == TAliasStepKind::EverydayFamily)
            continue;
        const std::string unit(step.Description);
        const auto addName = [&](std::string_view name) {
            names.Names.emplace(Folded(name), unit);
        };
        addName(step.Description);
        ForEachName(step.Names, addName);
        ForEachName(step.Symbols,
                    [&](std::string_view symbol) { names.Symbols.emplace(NameKey(symbol), unit); });
    }
    return names;
}

TEST(DeclaredUnits, TheClashTableListsEverySharedName) {
    const TUnitTableNames unitTable = UnitTableNames();
    std::set<std::string> shared;
    for (const TDeclaredUnit& unit : DeclaredUnits()) {
        const auto check = [&](std::string_view name) {
            if (!unitTable.UnitsCalled(name).empty()) shared.insert(std::string(name));
        };
        ForEachName(unit.Symbols, check);
        ForEachName(unit.Names, check);
    }
    std::set<std::string> listed;
    for (const TNameClash& clash : NameClashes()) {
        listed.insert(std::string(clash.Symbol));
        // Exactly one match may come back: none, or the winner twice, fails the comparison.
        EXPECT_EQ(unitTable.UnitsCalled(clash.Symbol),
                  std::vector<std::string>{std::string(clash.Winner)});
    }
    // Equality works both ways: a shared name missing from the clash table fails, and so does a
    // listed one that is not shared.
    EXPECT_EQ(shared, listed);
    EXPECT_EQ(listed, (std::set<std::string>{"F", "C", "cd", "St"}));
}

} // namespace
} // namespace menzar
