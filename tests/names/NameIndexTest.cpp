// The alias table against the registered catalogues, the units names find, the search as the user
// types, and the close-name hints.

#include "names/NameIndex.h"
#include "tests/catalogues/CatalogueTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace menzar {

void PrintTo(const TUnitName& unit, std::ostream* out) {
    *out << unit.Family << "/" << unit.Unit << (unit.Everyday ? " (everyday)" : "");
}

namespace {

using Units = std::vector<TUnitName>;

const TIndexedUnit* IndexedUnit(std::string_view family, std::string_view unit) {
    for (const TIndexedUnit& indexed : IndexedUnits())
        if (indexed.Unit.Family == family && indexed.Unit.Unit == unit) return &indexed;
    return nullptr;
}

class NameIndexTest : public testing::CataloguesTest {};

// Every registered unit is in the table under its exact description, with a name of its own.
TEST_F(NameIndexTest, EveryRegisteredUnitHasAnAlias) {
    for (const TConvFamily family : ListFamilies())
        for (const TConvType type : ListTypes(family)) {
            const TIndexedUnit* unit =
                IndexedUnit(FamilyDescription(family), TypeDescription(type));
            ASSERT_NE(unit, nullptr) << FamilyDescription(family) << " " << TypeDescription(type);
            EXPECT_FALSE(unit->Aliases.empty()) << TypeDescription(type);
            EXPECT_FALSE(unit->Unit.Everyday) << TypeDescription(type);
        }
}

// The table names no unit the catalogues do not register, except the everyday catalogue's.
TEST_F(NameIndexTest, EveryTableUnitIsRegisteredOrEveryday) {
    for (const TIndexedUnit& unit : IndexedUnits()) {
        if (unit.Unit.Everyday) continue;
        TConvFamily family = IllegalFamily;
        TConvType type = IllegalType;
        ASSERT_TRUE(FindFamily(unit.Unit.Family, family)) << unit.Unit.Family;
        ASSERT_TRUE(FindType(family, unit.Unit.Unit, type)) << unit.Unit.Unit;
        EXPECT_EQ(TypeDescription(type), unit.Unit.Unit);
        EXPECT_EQ(FamilyDescription(family), unit.Unit.Family);
    }
}

// Each name finds its own unit, and no other unit of that family.
TEST_F(NameIndexTest, NoAliasNamesTwoUnitsOfOneFamily) {
    for (const TIndexedUnit& unit : IndexedUnits()) {
        std::vector<std::string_view> names{unit.Unit.Unit};
        for (const TAlias& alias : unit.Aliases)
            names.push_back(alias.Text);
        for (const std::string_view name : names) {
            const Units found = UnitsCalled(name);
            EXPECT_TRUE(std::ranges::find(found, unit.Unit) != found.end()) << name;
            for (const TUnitName& other : found)
                EXPECT_TRUE(other == unit.Unit || other.Family != unit.Unit.Family)
                    << "'" << name << "' names " << unit.Unit.Unit << " and " << other.Unit;
        }
    }
}

TEST(NameIndex, UnitsCalled) {
    const TUnitName feet{"Distance", "Feet"}, meters{"Distance", "Meters"},
        megameters{"Distance", "Megameters"}, millimeters{"Distance", "Millimeters"},
        microns{"Distance", "Microns"}, squareMeters{"Area", "SquareMeters"},
        cubicFeet{"Volume", "CubicFeet"}, gallons{"Volume", "FluidGallons"},
        tonne{"Mass", "MetricTons"}, shortTon{"Mass", "Tons"},
        refrigerationTon{"Heat Flow Rate", "Tons"}, fahrenheit{"Temperature", "Fahrenheit"},
        flow{"Volume Flow", "m³/s"}, marks{"Euro", "GermanMarks"}, euro{"Euro", "EUEuro"},
        decimeters{"Distance", "Decimeters"};
    const TUnitName kcal{"Energy", "kcal", true}, newtonMeters{"Torque", "N·m", true},
        kmh{"Velocity", "km/h", true};
    const struct {
        const char* name;
        Units units;
    } rows[] = {
        {"ft", {feet}},
        {"FEET", {feet}}, // names ignore case
        {"foot", {feet}},
        {"metre", {meters}}, // UK and US spellings
        {"meter", {meters}},
        {"m", {meters}},
        {"M", {}}, // a symbol matches as written
        {"mm", {millimeters}},
        {"Mm", {megameters}},
        {"MM", {}},
        {"dm", {decimeters}}, // the symbol, not the currency's "DM"
        {"DM", {marks}},
        {"µm", {microns}}, // the micro sign
        {"μm", {microns}}, // the Greek mu
        {"um", {microns}},
        {"m²", {squareMeters}},
        {"m2", {squareMeters}},
        {"sq m", {squareMeters}},
        {"sq  m", {squareMeters}},
        {"ft³", {cubicFeet}},
        {"ft3", {cubicFeet}},
        {"cu ft", {cubicFeet}},
        {"°F", {fahrenheit}},
        {"degF", {fahrenheit}},
        {"F", {fahrenheit}},
        {"m3/s", {flow}},
        {"M3/S", {flow}},   // a description ignores case
        {"gal", {gallons}}, // the US liquid gallon
        {"t", {tonne}},     // the metric ton
        {"ton", {shortTon, refrigerationTon}},
        {"kcal", {kcal}}, // the IT calorie
        {"EUR", {euro}},
        {"dem", {marks}},
        {"N·m", {newtonMeters}},
        {"N*m", {newtonMeters}},
        {"N m", {newtonMeters}},
        {"N-m", {newtonMeters}},
        {"N.m", {newtonMeters}},
        {"N\u22C5m", {newtonMeters}}, // the dot operator
        {"N\tm", {newtonMeters}},
        {"Nm", {newtonMeters}},
        {"n·m", {{"Distance", "Millimicrons"}, newtonMeters}}, // the description and "nm"
        {"nm", {{"Distance", "Millimicrons"}}},
        {"NM", {{"Distance", "NauticalMiles"}}},
        {"kph", {kmh}},
        {"kmh", {}},
        {"", {}},
        {" · ", {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(UnitsCalled(row.name), row.units) << row.name;
}

TEST(NameIndex, EverydayFamilies) {
    for (const char* family : {"Force", "torque", "Fuel Economy", "ANGLE"})
        EXPECT_TRUE(IsEverydayFamily(family)) << family;
    for (const char* family : {"Velocity", "Energy", "Forc", ""})
        EXPECT_FALSE(IsEverydayFamily(family)) << family;
}

TEST(NameIndex, SearchAsTyped) {
    const struct {
        const char* typed;
        std::vector<std::string> hits; // "name — unit (family)"
    } rows[] = {
        {"ps", {"psi — psi (Pressure)"}},
        {"PS", {"psi — psi (Pressure)"}},
        {"knot", {"knot — knots (Velocity)"}}, // each unit once, by its best name
        {"kWh", {"kWh — kWh (Energy)"}},
        {"m3/h", {"m³/h — m³/hr (Volume Flow)"}},
        {"MM", {"mmHg — mmHg (Pressure)"}}, // descriptions ignore case
        {"", {}},
    };
    for (const auto& row : rows) {
        std::vector<std::string> hits;
        for (const TNameHit& hit : SearchNames(row.typed, 2))
            hits.push_back(std::string(hit.Name) + " — " + std::string(hit.Unit.Unit) + " (" +
                           std::string(hit.Unit.Family) + ")");
        EXPECT_EQ(hits, row.hits) << row.typed;
    }
}

TEST(NameIndex, WholeNamesComeFirst) {
    const std::vector<TNameHit> hits = SearchNames("ft", 3);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].Unit, (TUnitName{"Distance", "Feet"}));
    EXPECT_TRUE(hits[0].Whole);
    EXPECT_FALSE(hits[1].Whole);
}

TEST(NameIndex, CloseNames) {
    const std::vector<std::string_view> mass{"Mass"};
    const struct {
        const char* name;
        std::span<const std::string_view> families;
        std::vector<std::string> close;
    } rows[] = {
        {"kmh", {}, {"km/h", "kWh"}}, // descriptions of the everyday catalogue
        {"Meterz", {}, {"Meters"}},   // descriptions before names
        {"pounda", mass, {"Pounds"}},
        {"lbz", mass, {"lb", "lbm", "lbs"}}, // names when no description is close
        {"lbz", {}, {"lbf"}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CloseUnitNames(row.name, row.families), row.close) << row.name;
}

// Hostile texts find nothing and return at once.
TEST(NameIndex, HostileTexts) {
    const std::string huge(1 << 20, 'm');
    const std::string spaced = std::string(1 << 20, ' ') + "m";
    for (const std::string& text : {huge, spaced, std::string("\xff\xfe"), std::string("m\x01"),
                                    std::string("\xc2"), std::string(1 << 20, '\x01')}) {
        EXPECT_EQ(UnitsCalled(text), Units{}) << text.size();
        EXPECT_TRUE(SearchNames(text, 5).empty()) << text.size();
        if (text.size() > MaxHintedNameBytes) {
            EXPECT_TRUE(CloseUnitNames(text, {}).empty()) << text.size();
        }
    }
}

} // namespace
} // namespace menzar
