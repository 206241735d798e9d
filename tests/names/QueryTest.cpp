// The query reader's grammar, and queries resolved against the registered catalogues and against a
// registry holding every unit of the alias table.

#include "names/Query.h"
#include "names/NameIndex.h"
#include "names/UnitResolver.h"
#include "numtext/NumberText.h"
#include "tests/catalogues/CatalogueTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace menzar {
namespace {

using Text = std::optional<std::string>;

TEST(ReadQuery, Grammar) {
    const struct {
        const char* text;
        Text value;
        std::string from;
        Text to;
    } rows[] = {
        {"6 ft to m", "6", "ft", "m"},
        {"6 ft in m", "6", "ft", "m"},
        {"6 ft into m", "6", "ft", "m"},
        {"6 ft -> m", "6", "ft", "m"},
        {"6ft->m", "6", "ft", "m"},
        {"6 ft TO m", "6", "ft", "m"},
        {"6ft", "6", "ft", {}},
        {"98.6°F in °C", "98.6", "°F", "°C"},
        {"-40°C to F", "-40", "°C", "F"},
        {"1e3m to km", "1e3", "m", "km"},
        {"6em", "6", "em", {}}, // an exponent needs its digits
        {"10″", "10", "″", {}}, // alone, the mark stays the arcsecond
        {"  -.5   Kelvin  ", "-.5", "Kelvin", {}},
        {"1e400 Acres", "1e400", "Acres", {}}, // a number too large for a double is a number
        {"ft to m", {}, "ft", "m"},
        {"Acres", {}, "Acres", {}},
        {"1 in in cm", "1", "in", "cm"}, // "in" connects only between names
        {"1 in", "1", "in", {}},
        {"1 in cm", "1", "in cm", {}}, // two names side by side, the first the inch
        {"1 in to cm", "1", "in", "cm"},
        {"1 sq in in sq cm", "1", "sq in", "sq cm"}, // the last one connects
        {"1 ft in", "1", "ft in", {}},
        {"1 m head\tto ft  head", "1", "m head", "ft  head"},
        {"10 L/100 km to mpg US", "10", "L/100 km", "mpg US"},
        {"1 to to m", "1", "to", "m"},
    };
    for (const auto& row : rows) {
        const TQueryText query = ReadQuery(row.text);
        EXPECT_EQ(query.Value, row.value) << row.text;
        EXPECT_EQ(query.From, row.from) << row.text;
        EXPECT_EQ(query.To, row.to) << row.text;
        EXPECT_FALSE(query.Amount) << row.text; // the value box reads each VALUE as typed
    }
}

// Amounts the value box would not read: the VALUE becomes the amount's decimal value in its
// first unit, exactly summed and rounded once, and FROM that unit.
TEST(ReadQuery, Amounts) {
    const struct {
        const char* text;
        const char* value;
        const char* from;
        Text to;
        const char* amount; // as answers write it
    } rows[] = {
        {"5 ft 10 in", "5.833333333333333", "ft", {}, "5 ft 10 in"},
        {"5 ft 10 in to cm", "5.833333333333333", "ft", "cm", "5 ft 10 in"},
        {"5'10\" in m", "5.833333333333333", "ft", "m", "5 ft 10 in"},
        {"5′10″ to cm", "5.833333333333333", "ft", "cm", "5 ft 10 in"},
        {"5' 10\"", "5.833333333333333", "ft", {}, "5 ft 10 in"},
        {"-5 ft 10 in in m", "-5.833333333333333", "ft", "m", "-5 ft 10 in"},
        {"1 h 30 min in s", "1.5", "h", "s", "1 h 30 min"},
        {"2 lb 3 oz", "2.1875", "lb", {}, "2 lb 3 oz"},
        {"3 st 4 lb", "3.2857142857142856", "st", {}, "3 st 4 lb"},
        {"5.5 ft 3 in", "5.75", "ft", {}, "5.5 ft 3 in"},
        {"1 ft 1/2 in", "1.0416666666666667", "ft", {}, "1 ft 1/2 in"},
        {"1/8 in", "0.125", "in", {}, "1/8 in"},
        {"1/8 in in mm", "0.125", "in", "mm", "1/8 in"},
        {"1/3 ft", "0.3333333333333333", "ft", {}, "1/3 ft"},
        {"1 1/2 cup", "1.5", "cup", {}, "1 1/2 cup"},
        {"1 ½ cup", "1.5", "cup", {}, "1 ½ cup"},
        {"1½ in", "1.5", "in", {}, "1½ in"},
        {"½ cup", "0.5", "cup", {}, "½ cup"},
        {"¾ in", "0.75", "in", {}, "¾ in"},
        {"¼ in", "0.25", "in", {}, "¼ in"},
        {"⅓ ft", "0.3333333333333333", "ft", {}, "⅓ ft"},
        {"⅞ in", "0.875", "in", {}, "⅞ in"},
        {"2 1/2 ft 3/4 in", "2.5625", "ft", {}, "2 1/2 ft 3/4 in"},
        {"−40 °C to F", "-40", "°C", "F", "-40 °C"},
        {"+½ in", "0.5", "in", {}, "½ in"},
        {"5'", "5", "'", {}, "5 '"}, // alone, the mark stays the arcminute
        // After a number "in" is the inch; an amount and a unit of its dimension side by side
        // are FROM and TO.
        {"5 ft 10 in cm", "5.833333333333333", "ft", "cm", "5 ft 10 in"},
        {"1/8 in mm", "0.125", "in", "mm", "1/8 in"},
        {"½ in mm", "0.5", "in", "mm", "½ in"},
        {"1 h 30 min s", "1.5", "h", "s", "1 h 30 min"},
        {"5'10\" cm", "5.833333333333333", "ft", "cm", "5 ft 10 in"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const TQueryText query = ReadQuery(row.text);
        EXPECT_EQ(query.Value, row.value);
        EXPECT_EQ(query.From, row.from);
        EXPECT_EQ(query.To, row.to);
        ASSERT_TRUE(query.Amount);
        EXPECT_EQ(query.Amount->Text(), row.amount);
    }
}

// A comma is a decimal mark only where the regional decimal mark is one.
TEST(ReadQuery, DecimalComma) {
    const char mark = NumberMarks().DecimalMark;
    NumberMarks().DecimalMark = ',';
    const TQueryText plain = ReadQuery("1,5 m");
    const TQueryText mixed = ReadQuery("1,25 ft 3 in");
    const TQueryText dotted = ReadQuery("1.25 ft 3 in");
    NumberMarks().DecimalMark = mark;
    EXPECT_EQ(plain.Value, "1,5");
    EXPECT_FALSE(plain.Amount);
    EXPECT_EQ(mixed.Value, "1,5");
    EXPECT_EQ(dotted.Value, "1,5");
}

TEST(WithNamesApart, SplitsTwoNamesStandingSideBySide) {
    const std::string apart = "1 ft" + std::string(124, ' ') + "km"; // 128 bytes of names
    const std::string farApart = "1 ft" + std::string(125, ' ') + "km";
    const struct {
        std::string text;
        std::string from;
        std::optional<std::string> to;
    } rows[] = {
        {"350 °F C", "°F", "C"},
        {"60 mph km/h", "mph", "km/h"}, // everyday units split whether registered or not
        {"1 in cm", "in", "cm"},
        {"1 sq ft sq m", "sq ft", "sq m"},
        {"3 ft head kPa", "ft head", "kPa"},
        {"1 ft \t km", "ft", "km"},
        {"3 ft head", "ft head", {}}, // a name as a whole stays whole
        {"1 xyzzy m", "xyzzy m", {}},
        {"6 ft to m", "ft", "m"},
        {apart, "ft", "km"},
        {farApart, farApart.substr(2), {}}, // longer than any two names
    };
    for (const auto& row : rows) {
        const TQueryText query = WithNamesApart(ReadQuery(row.text));
        EXPECT_EQ(query.From, row.from) << row.text;
        EXPECT_EQ(query.To, row.to) << row.text;
    }
}

TEST(ReadQuery, Errors) {
    const struct {
        const char* text;
        const char* message;
    } rows[] = {
        {"", "missing VALUE and FROM"},
        {" \t ", "missing VALUE and FROM"},
        {"6", "missing FROM after the VALUE"},
        {"6 to m", "missing FROM before 'to'"},
        {"6 ft To", "missing TO after 'To'"},
        {"->", "missing FROM before '->'"},
        {"6 ft ->", "missing TO after '->'"},
        {"2,5 m", "write 2.5 for a decimal number; ',' is no decimal mark here"},
        {"5 ft 1,25 in", "write 1.25 for a decimal number; ',' is no decimal mark here"},
        {"5 ft 30 min", "'5 ft 30 min' mixes ft (length) and min (time)"},
        {"1 h 5'", "'1 h 5 ft' mixes h (time) and ft (length)"},
        {"5 ft 10 xyzzy", "unknown unit 'xyzzy'"},
    };
    for (const auto& row : rows) {
        try {
            ReadQuery(row.text);
            ADD_FAILURE() << row.text;
        } catch (const EQueryError& error) {
            EXPECT_STREQ(error.what(), row.message) << row.text;
        }
    }
}

// Texts of any size and bytes read in one pass, without a crash.
TEST(ReadQuery, HostileTexts) {
    const std::string words = [] {
        std::string text;
        for (int i = 0; i < 100000; ++i)
            text += "in ";
        return text;
    }();
    const TQueryText query = ReadQuery(words);
    EXPECT_EQ(query.From.size() + query.To->size(), words.size() - 5);
    EXPECT_EQ(ReadQuery("\xff\xfe to \x01").To, "\x01");
    EXPECT_EQ(ReadQuery(std::string(1 << 20, '-')).From.size(), 1u << 20);
    EXPECT_THROW(ReadQuery(std::string(400, '9') + " ft 1 in"), EQueryError); // beyond the doubles
    const std::string longFraction = std::string(1 << 20, '1') + "/3 ft";
    EXPECT_EQ(ReadQuery(longFraction).From, longFraction); // too long for an amount
}

class ResolveTest : public testing::CataloguesTest {
protected:
    // "Family: from -> to", or the outcome's name.
    static std::string Described(const TResolvedUnits& units) {
        switch (units.Outcome) {
        case TResolveOutcome::Found:
            return FamilyDescription(units.Family) + ": " + TypeDescription(units.From) +
                   (units.To ? " -> " + TypeDescription(*units.To) : "");
        case TResolveOutcome::Unknown:
            return "unknown " + std::string(units.UnknownName);
        case TResolveOutcome::Everyday:
            return "everyday " + std::string(units.UnknownName);
        case TResolveOutcome::NoCommonFamily:
            return "no common family";
        case TResolveOutcome::Ambiguous: {
            std::string text = "several:";
            for (const TConvFamily family : units.Families)
                text += " " + FamilyDescription(family);
            return text;
        }
        }
        return {};
    }
};

TEST_F(ResolveTest, Queries) {
    const struct {
        const char* query;
        const char* family;
        const char* resolved;
    } rows[] = {
        {"6 ft to m", nullptr, "Distance: Feet -> Meters"},
        {"1 Acres SquareFeet", nullptr, "unknown Acres SquareFeet"},
        {"1 acre in sq ft", nullptr, "Area: Acres -> SquareFeet"},
        {"98.6°F in °C", nullptr, "Temperature: Fahrenheit -> Celsius"},
        {"98.6 degF to degC", nullptr, "Temperature: Fahrenheit -> Celsius"},
        {"1 m3/s -> m³/hr", nullptr, "Volume Flow: m³/s -> m³/hr"},
        {"1 cu m/s to cfm", nullptr, "Volume Flow: m³/s -> cfm"},
        {"1 ton", nullptr, "several: Mass Heat Flow Rate"},
        {"1 Tons", nullptr, "several: Mass Heat Flow Rate"},
        {"1 ton to kW", nullptr, "Heat Flow Rate: Tons -> kW"}, // the other unit decides
        {"1 ton to lb", nullptr, "Mass: Tons -> Pounds"},
        {"1 ton", "Heat Flow Rate", "Heat Flow Rate: Tons"}, // or the family
        {"1 kW", "Power", "Power: kW"},
        {"1 t to lb", nullptr, "Mass: MetricTons -> Pounds"},
        {"1 gal to L", nullptr, "Volume: FluidGallons -> Liters"},
        {"1 kcal/h to kW", nullptr, "Heat Flow Rate: kCal/hr -> kW"},
        {"1 m to lb", nullptr, "no common family"},
        {"1 m", "Mass", "unknown m"},
        {"60 mph to km/h", nullptr, "everyday mph"},
        {"60 m/s to mph", nullptr, "everyday mph"},
        {"1 N", nullptr, "everyday N"},
        {"1 N", "Mass", "unknown N"},
        {"1 kcal to kJ", nullptr, "everyday kcal"},
        {"1 xyzzy to m", nullptr, "unknown xyzzy"},
        {"1 m to xyzzy", nullptr, "unknown xyzzy"},
        {"100 EUR to DEM", nullptr, "Euro: EUEuro -> GermanMarks"},
        {"1 MM", nullptr, "unknown MM"},
        {"1 Mm to mm", nullptr, "Distance: Megameters -> Millimeters"},
    };
    for (const auto& row : rows) {
        const std::optional<TConvFamily> family =
            row.family ? std::optional(testing::FamilyNamed(row.family)) : std::nullopt;
        const TQueryText query = ReadQuery(row.query);
        EXPECT_EQ(Described(ResolveUnits(query.From, query.To, family)), row.resolved) << row.query;
    }
}

// A registered description wins over the names of other units, as FindType alone would find it.
TEST_F(ResolveTest, DescriptionsComeFirst) {
    RegisterFactorType(testing::FamilyNamed("Mass"), "ft", 1);
    EXPECT_EQ(Described(ResolveUnits("ft", std::nullopt, std::nullopt)), "Mass: ft");
    EXPECT_EQ(Described(ResolveUnits("FT", "lb", std::nullopt)), "Mass: ft -> Pounds");
    EXPECT_EQ(Described(ResolveUnits("feet", "m", std::nullopt)), "Distance: Feet -> Meters");
}

// A registry that holds every unit of the table, the everyday ones included.
class WholeTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        StopConversionRegistry();
        StartConversionRegistry();
        for (const TIndexedUnit& unit : IndexedUnits()) {
            TConvFamily family = IllegalFamily;
            if (!FindFamily(unit.Unit.Family, family)) family = RegisterFamily(unit.Unit.Family);
            RegisterFactorType(family, unit.Unit.Unit, 1);
        }
    }
    void TearDown() override { StopConversionRegistry(); }
};

// Every name, alone, finds its own unit, or its family among several; no description of another
// unit hides it.
TEST_F(WholeTableTest, EveryNameFindsItsUnit) {
    for (const TIndexedUnit& unit : IndexedUnits()) {
        const TConvFamily family = testing::FamilyNamed(unit.Unit.Family);
        const TConvType type = testing::TypeNamed(unit.Unit.Family, unit.Unit.Unit);
        for (const TAlias& alias : unit.Aliases) {
            const TResolvedUnits alone = ResolveUnits(alias.Text, std::nullopt, std::nullopt);
            const bool found = alone.Outcome == TResolveOutcome::Found && alone.From == type;
            const bool among = alone.Outcome == TResolveOutcome::Ambiguous &&
                               std::ranges::find(alone.Families, family) != alone.Families.end();
            EXPECT_TRUE(found || among) << alias.Text << " of " << unit.Unit.Unit;
            const TResolvedUnits scoped = ResolveUnits(alias.Text, std::nullopt, family);
            EXPECT_EQ(scoped.From, type) << alias.Text << " of " << unit.Unit.Unit;
        }
    }
}

} // namespace
} // namespace menzar
