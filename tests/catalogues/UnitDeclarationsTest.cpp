// The catalogue rows as one declaration of every unit: they hold exactly the registered families
// and units in registration order, and each unit's rank, system and display symbol.

#include "catalogues/UnitDeclarations.h"
#include "tests/catalogues/CatalogueTesting.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace menzar {
namespace {

using testing::CataloguesTest;

// Gives the registry test a suite name of its own. GoogleTest does not allow TEST and TEST_F in
// one suite, so the tests below that need no fixture use a different name.
class UnitDeclarations : public CataloguesTest {};

TEST_F(UnitDeclarations, AreTheRegisteredFamiliesAndUnitsInRegistrationOrder) {
    // Has to come before the listing, which reads what has been registered.
    RegisterEverydayCatalogue();
    std::vector<std::string> registered;
    for (const TConvFamily family : ListFamilies()) {
        // The colon marks a family heading in the flat list, so a unit that slips into the
        // neighbouring family changes the sequence and fails, even if the units keep their order.
        registered.push_back(FamilyDescription(family) + ":");
        for (const TConvType type : ListTypes(family))
            registered.push_back(TypeDescription(type));
    }
    std::vector<std::string> declared;
    for (const TDeclaredFamily& family : DeclaredFamilies()) {
        declared.push_back(std::string(family.Row->Description) + ":");
        for (const TDeclaredUnitRow& unit : family.Units)
            declared.emplace_back(unit.Row->Description);
    }
    EXPECT_EQ(declared, registered);
}

TEST(UnitDeclarationRows, RankSystemAndSymbol) {
    using enum TMeasureSystem;
    // Lookups take the family as well as the unit because descriptions repeat: Tons is "ton" under
    // Mass but "TR" under Heat Flow Rate. A missing rank means the unit is declared but unranked,
    // whereas Neither is a real system value, held by units such as Hours.
    const struct {
        std::string_view family;
        std::string_view unit;
        std::optional<int> rank;
        TMeasureSystem system;
        std::string_view symbol;
    } rows[] = {
        {"Distance", "Meters", 1, Metric, "m"},
        {"Distance", "Feet", 2, Customary, "ft"},
        {"Distance", "Inches", std::nullopt, Customary, "in"},
        {"Distance", "Hands", std::nullopt, Customary, ""},
        {"Mass", "Kilograms", 1, Metric, "kg"},
        {"Mass", "Pounds", 2, Customary, "lb"},
        {"Mass", "Tons", std::nullopt, Customary, "ton"},
        {"Temperature", "Celsius", 1, Metric, "°C"},
        {"Temperature", "Fahrenheit", 2, Customary, "°F"},
        {"Temperature", "Kelvin", 3, Metric, "K"},
        {"Volume", "Liters", 2, Metric, "L"},
        {"Volume", "MilliLiters", 1, Metric, "mL"},
        {"Volume", "FluidCups", 4, Customary, "cup"},
        {"Volume", "CubicMeters", std::nullopt, Metric, "m³"},
        {"Volume", "barrel", std::nullopt, Customary, "bbl"},
        {"Time", "Hours", 3, Neither, "h"},
        {"Pressure", "psi", 2, Customary, "psi"},
        {"Pressure", "Bar", 3, Metric, "bar"},
        {"Heat Flow Rate", "Tons", 3, Customary, "TR"},
        {"Velocity", "ft/s", 5, Customary, "ft/s"},
        {"Energy", "KJ", 1, Metric, "kJ"},
        {"Energy", "Btu", 3, Customary, "Btu"},
        {"Angle", "Degrees", 1, Metric, "°"},
        {"Euro", "EUEuro", 1, Neither, "EUR"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.family) + " " + std::string(row.unit));
        EXPECT_EQ(UnitRank(row.family, row.unit), row.rank);
        EXPECT_EQ(UnitSystem(row.family, row.unit), row.system);
        EXPECT_EQ(DisplaySymbol(row.family, row.unit), row.symbol);
    }
    // An unknown pair gives an empty optional or an empty symbol instead of throwing. The symbol
    // alone cannot tell an unknown unit from a declared one without a symbol, since Hands also
    // yields an empty string; the system can, as Hands has one and Meters under Mass does not.
    EXPECT_EQ(UnitRank("Distance", "Furlong"), std::nullopt);
    EXPECT_EQ(UnitSystem("Mass", "Meters"), std::nullopt);
    EXPECT_EQ(DisplaySymbol("Pressure", "PSI"), ""); // descriptions exactly as registered
}

// The order within a list matters, and it follows the ranks: MilliLiters has rank 1, Liters 2 and
// FluidCups 4 in the Volume list. No list here exceeds four units, so ft/s, with rank 5, is absent
// from Velocity. Families with fewer ranked units give shorter lists, as Temperature does with
// three.
TEST(UnitDeclarationRows, MostUsedUnits) {
    const std::map<std::string_view, std::vector<std::string_view>> expected = {
        {"Distance", {"Meters", "Feet", "Kilometers", "Miles"}},
        {"Area", {"SquareMeters", "SquareFeet", "Hectares", "Acres"}},
        {"Volume", {"MilliLiters", "Liters", "FluidGallons", "FluidCups"}},
        {"Mass", {"Kilograms", "Pounds", "Grams", "Ounces"}},
        {"Temperature", {"Celsius", "Fahrenheit", "Kelvin"}},
        {"Time", {"Seconds", "Minutes", "Hours", "Days"}},
        {"Euro", {"EUEuro", "USDollars", "BritishPounds", "GermanMarks"}},
        {"Pressure", {"kPa", "psi", "Bar", "Pa"}},
        {"Heat Flow Rate", {"kW", "Btu/hr", "Tons"}},
        {"Velocity", {"km/h", "mph", "m/s", "knots"}},
        {"Energy", {"KJ", "kWh", "Btu", "kcal"}},
        {"Power", {"kW", "HP", "W", "MW"}},
        {"Torque", {"N·m", "lbf·ft", "lbf·in"}},
        {"Fuel Economy", {"L/100 km", "mpg US", "km/L", "mpg UK"}},
    };
    for (const auto& [family, units] : expected)
        EXPECT_EQ(MostUsedUnits(family), units) << family;
    // A family name that matches nothing gives an empty list, not an error.
    EXPECT_TRUE(MostUsedUnits("Distances").empty());
}

// A search offers the best-ranked unit of the other system: each family that holds units of both
// systems ranks one of each, and no two units of a family share a rank.
TEST(UnitDeclarationRows, EachSystemOfAFamilyHasARankedUnit) {
    for (const TDeclaredFamily& family : DeclaredFamilies()) {
        std::set<TMeasureSystem> systems;
        // Collects the systems that have a ranked unit. It can hold nothing that is missing from
        // the set of systems present, so a mismatch at the end means a system without a ranked
        // unit.
        std::set<TMeasureSystem> ranked;
        std::set<int> ranks;
        for (const TDeclaredUnitRow& unit : family.Units) {
            systems.insert(unit.Row->System);
            // Rank 0 stands for unranked and may occur many times in a family, so it must be
            // skipped before the duplicate check, and it must not count as cover for its system.
            if (unit.Row->Rank == 0) continue;
            ranked.insert(unit.Row->System);
            // Inserting into a set reports false when the value is already there, which is how a
            // repeated rank shows up.
            EXPECT_TRUE(ranks.insert(unit.Row->Rank).second)
                << family.Row->Description << " " << unit.Row->Description;
        }
        // Units of neither system need no counterpart, so they are taken out of both sets.
        // Removing Neither from one alone would make a family such as Euro, whose EUEuro has rank
        // 1 and system Neither, compare unequal.
        systems.erase(TMeasureSystem::Neither);
        ranked.erase(TMeasureSystem::Neither);
        EXPECT_EQ(ranked, systems) << family.Row->Description;
    }
}

} // namespace
} // namespace menzar
