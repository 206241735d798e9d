/*
 * Checks the optional everyday units that are laid over the documented catalogues and can be
 * turned on and off. The fixture records the registry as text, then turns the units on, so a test
 * body begins with them registered and can compare against the state before. One group of tests
 * checks factors, formulas and conversion results, including the failures of fuel economy at zero.
 * The other turns the catalogue off and on, restarts the registry or makes a registration fail,
 * and compares snapshots to show that handles, order and descriptions are unchanged.
 */
#include "catalogues/EverydayConvs.h"

#include "CatalogueTesting.h"
#include "app/ConverterLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numbers>
#include <string>
#include <typeinfo>
#include <vector>

namespace menzar {
namespace {

using testing::Convert;
using testing::ExpectConversions;
using testing::FamilyNamed;
using testing::TypeNamed;
using Texts = std::vector<std::string>;

// The whole registry as text, one line per family with its handle and its types' handles and
// descriptions in registration order.
Texts Snapshot() {
    // Handles are part of the text, so two equal snapshots mean that nothing was renumbered, not
    // merely that the same names exist. Factors are not included; tests that care about them
    // convert a value as well.
    Texts lines;
    for (TConvFamily family : ListFamilies()) {
        std::string line = std::to_string(family) + " " + FamilyDescription(family) + ":";
        for (TConvType type : ListTypes(family))
            line += " " + std::to_string(type) + " " + TypeDescription(type);
        lines.push_back(line);
    }
    return lines;
}

// The documented catalogues, then the everyday one on top.
class EverydayConvs : public testing::CataloguesTest {
protected:
    // The order matters: the base fixture must have filled the registry before the snapshot, and
    // the snapshot must be taken before the everyday units go in, or documented would not describe
    // the state without them.
    void SetUp() override {
        CataloguesTest::SetUp();
        documented = Snapshot();
        RegisterEverydayCatalogue();
    }

    Texts documented;
};

TEST_F(EverydayConvs, AddsItsUnitsAfterTheEngineeringOnesAndItsFamiliesLast) {
    EXPECT_TRUE(EverydayCatalogueRegistered());
    const Texts families{"Velocity", "Energy", "Power",  "Heat Flow Rate", "Volume Flow",
                         "Pressure", "Force",  "Torque", "Fuel Economy",   "Angle"};
    // Each row belongs to the family at the same index in families. The first six families already
    // exist in the documented catalogues and gain units at their end, while the last four are new.
    const Texts types[] = {
        {"m/s", "ft/s", "fpm", "mph", "km/h", "knots"},
        {"Joules", "KJ", "Btu", "Wh", "kWh", "MJ", "cal", "kcal", "therm", "ft·lbf"},
        {"kW", "HP", "W", "MW"},
        {"kW", "Btu/hr", "kCal/hr", "Tons", "W", "MW"},
        {"m³/s", "m³/hr", "cfm", "L/s", "L/min", "m³/min", "gpm"},
        {"Pa", "kPa", "IWG", "InchHG", "Bar", "Atm", "m head", "ft head", "psi", "hPa", "mbar",
         "MPa", "mmHg", "Torr", "kgf/cm²", "ksi"},
        {"N", "kN", "lbf", "kgf", "dyn"},
        {"N·m", "kN·m", "lbf·ft", "lbf·in", "kgf·m"},
        {"L/100 km", "km/L", "mpg US", "mpg UK"},
        {"Degrees", "Radians", "Gradians", "Turns", "Arcminutes", "Arcseconds"},
    };
    for (std::size_t i = 0; i < families.size(); ++i)
        EXPECT_EQ(testing::TypeDescriptions(FamilyNamed(families[i])), types[i]) << families[i];
    // The new families must come after the 20 documented ones, so indexes 20 to 23 of the registry
    // match entries 6 to 9 of families: Force, Torque, Fuel Economy and Angle.
    const TConvFamilyArray all = ListFamilies();
    ASSERT_EQ(all.size(), 24u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(FamilyDescription(all[20 + i]), families[6 + i]);
}

// Every factor unit: one unit in its family's base bit for bit, and that value the double nearest
// to its definition numerator / denominator.
TEST_F(EverydayConvs, FactorsAreTheDefinitionsRoundedOnce) {
    // The definition is held as a fraction of two 64-bit integers, because many of these values,
    // such as 1852 / 3600 for knots, have no exact decimal or binary form. Both parts must stay
    // below 2^64, about 1.8e19.
    struct Row {
        const char* Family;
        const char* Base;
        const char* Type;
        double Factor;
        std::uint64_t Numerator;
        std::uint64_t Denominator;
    };
    // The ft·lbf numerator is divided by 10 because its denominator would otherwise be 1e20, which
    // does not fit. The product 3048 * 44482216152605 ends in 0, so the integer division loses
    // nothing.
    const Row rows[] = {
        {"Velocity", "m/s", "mph", 0.44704, 44704, 100000},
        {"Velocity", "m/s", "km/h", 0.27777777777777779, 10, 36},
        {"Velocity", "m/s", "knots", 0.51444444444444448, 1852, 3600},
        {"Energy", "KJ", "Wh", 3.6, 36, 10},
        {"Energy", "KJ", "kWh", 3600, 3600, 1},
        {"Energy", "KJ", "MJ", 1000, 1000, 1},
        {"Energy", "KJ", "cal", 0.0041868, 41868, 10000000},
        {"Energy", "KJ", "kcal", 4.1868, 41868, 10000},
        {"Energy", "KJ", "therm", 105480.4, 1054804, 10},
        {"Energy", "KJ", "ft·lbf", 0.0013558179483314004, 3048 * 44482216152605ull / 10,
         10000000000000000000ull},
        {"Power", "kW", "W", 0.001, 1, 1000},
        {"Power", "kW", "MW", 1000, 1000, 1},
        {"Heat Flow Rate", "kW", "W", 0.001, 1, 1000},
        {"Heat Flow Rate", "kW", "MW", 1000, 1000, 1},
        {"Volume Flow", "m³/s", "L/s", 0.001, 1, 1000},
        {"Volume Flow", "m³/s", "L/min", 1.6666666666666667e-05, 1, 60000},
        {"Volume Flow", "m³/s", "m³/min", 0.016666666666666666, 1, 60},
        {"Volume Flow", "m³/s", "gpm", 6.30901964e-05, 3785411784, 60000000000000},
        {"Pressure", "Pa", "hPa", 100, 100, 1},
        {"Pressure", "Pa", "mbar", 100, 100, 1},
        {"Pressure", "Pa", "MPa", 1000000, 1000000, 1},
        {"Pressure", "Pa", "mmHg", 133.322387415, 133322387415, 1000000000},
        {"Pressure", "Pa", "Torr", 133.32236842105263, 101325, 760},
        {"Pressure", "Pa", "kgf/cm²", 98066.5, 980665, 10},
        {"Force", "N", "N", 1, 1, 1},
        {"Force", "N", "kN", 1000, 1000, 1},
        {"Force", "N", "lbf", 4.4482216152605, 44482216152605, 10000000000000},
        {"Force", "N", "kgf", 9.80665, 980665, 100000},
        {"Force", "N", "dyn", 1e-05, 1, 100000},
        {"Torque", "N·m", "N·m", 1, 1, 1},
        {"Torque", "N·m", "kN·m", 1000, 1000, 1},
        {"Torque", "N·m", "lbf·ft", 1.3558179483314004, 44482216152605 * 3048, 100000000000000000},
        {"Torque", "N·m", "lbf·in", 0.1129848290276167, 44482216152605 * 254, 100000000000000000},
        {"Torque", "N·m", "kgf·m", 9.80665, 980665, 100000},
        {"Angle", "Degrees", "Degrees", 1, 1, 1},
        {"Angle", "Degrees", "Gradians", 0.9, 9, 10},
        {"Angle", "Degrees", "Turns", 360, 360, 1},
        {"Angle", "Degrees", "Arcminutes", 0.016666666666666666, 1, 60},
        {"Angle", "Degrees", "Arcseconds", 0.00027777777777777778, 1, 3600},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Family) + " " + row.Type);
        // Compares the exact dynamic type, so a unit registered with conversion functions instead
        // of a plain factor fails here even if its numbers agree.
        EXPECT_TRUE(typeid(*LookupType(TypeNamed(row.Family, row.Type))) ==
                    typeid(TConvTypeFactor));
        // The two checks complement each other: this one ties the registered unit to the literal,
        // and the next ties the literal to the definition. A wrong literal copied into both places
        // would pass only the first.
        EXPECT_EQ(Convert(1, row.Family, row.Type, row.Base), row.Factor);
        EXPECT_TRUE(testing::IsNearestDouble(row.Factor, row.Numerator, row.Denominator));
    }
    // 180 / π formed from the extended π is 0.28 units in the last place from the exact quotient,
    // far from a tie, so it rounds to the same double.
    EXPECT_EQ(Convert(1, "Angle", "Radians", "Degrees"),
              static_cast<double>(180 / std::numbers::pi_v<long double>));
}

TEST_F(EverydayConvs, ConvertsThroughTheBaseUnits) {
    ExpectConversions("Velocity", {{60, "mph", "km/h", 96.56063999999999},
                                   {10, "knots", "km/h", 18.52},
                                   {100, "km/h", "mph", 62.1371192237334}});
    // The Btu here is 1.055 KJ, which is why a kWh of 3600 KJ gives 3412.322… of them. Changing
    // that documented factor would move this result.
    ExpectConversions("Energy", {{1, "kWh", "Btu", 3412.322274881517},
                                 {1, "therm", "kWh", 29.30011111111111},
                                 {1000, "cal", "kcal", 1}});
    ExpectConversions("Power", {{1, "HP", "W", 745.7}});
    ExpectConversions("Heat Flow Rate", {{1, "Tons", "W", 3516}});
    ExpectConversions("Volume Flow", {{1, "gpm", "L/min", 3.785411784}});
    // ksi is a thousand of the family's psi (a trade value), so the two lines agree.
    ExpectConversions("Pressure", {{760, "Torr", "Atm", 1},
                                   {1, "ksi", "psi", 1000},
                                   {1, "ksi", "Pa", 6895000},
                                   {1, "MPa", "ksi", 0.14503263234227701},
                                   {1, "kgf/cm²", "Bar", 0.980665}});
    ExpectConversions("Force", {{1, "kgf", "lbf", 2.2046226218487757}});
    ExpectConversions("Torque",
                      {{1, "lbf·ft", "N·m", 1.3558179483314003}, {12, "lbf·in", "lbf·ft", 1}});
    ExpectConversions("Angle", {{180, "Degrees", "Radians", std::numbers::pi},
                                {1, "Turns", "Radians", 2 * std::numbers::pi},
                                {100, "Gradians", "Degrees", 90},
                                {3600, "Arcseconds", "Degrees", 1}});
}

// L/100 km is 100 over km/L; miles per gallon are km/L times a mile over a gallon.
TEST_F(EverydayConvs, FuelEconomyConvertsThroughKilometersPerLiter) {
    // Fuel economy needs formulas because L/100 km is a reciprocal, which no single factor can
    // express. The other units use them too, although they are proportional to km/L.
    for (TConvType type : ListTypes(FamilyNamed("Fuel Economy")))
        EXPECT_TRUE(typeid(*LookupType(type)) == typeid(TConvTypeProcs)) << TypeDescription(type);
    // Traced for 30 mpg US: about 12.754 km/L in the base, then 100 / 12.754 gives about 7.84
    // L/100 km.
    ExpectConversions("Fuel Economy", {{30, "mpg US", "L/100 km", 7.840486111111111},
                                       {30, "mpg US", "km/L", 12.75431122290816},
                                       {8, "L/100 km", "km/L", 12.5},
                                       {12.5, "km/L", "L/100 km", 8},
                                       {8, "L/100 km", "mpg US", 29.401822916666667},
                                       {8, "L/100 km", "mpg UK", 35.310117041477774},
                                       {40, "mpg UK", "mpg US", 33.30696738515955},
                                       {7, "L/100 km", "L/100 km", 7},
                                       {2.5, "km/L", "km/L", 2.5}});
    // The two zeros fail at different steps. Zero L/100 km divides 100 by zero on the way into the
    // base, while zero mpg UK reaches the base as 0 km/L and divides on the way out.
    EXPECT_THROW(Convert(0, "Fuel Economy", "L/100 km", "mpg US"), EZeroDivide);
    EXPECT_THROW(Convert(0, "Fuel Economy", "mpg UK", "L/100 km"), EZeroDivide);
    // The divisor is tiny but not zero, so the quotient of about 1e312 exceeds the largest double,
    // near 1.8e308, and is reported as overflow.
    EXPECT_THROW(Convert(1e-310, "Fuel Economy", "km/L", "L/100 km"), EOverflow);
}

// The converter turns the division by zero into its failure line, after the lines before it.
TEST_F(EverydayConvs, NoFuelUsedCannotBeParsed) {
    TNoView view;
    TConverterLogic logic{view};
    logic.Starting({});
    // Finds a row by its text, so the test does not depend on how the converter orders its lists.
    // A text that is not found yields the list's size, one past the last row.
    const auto position = [](const std::vector<TListEntry>& list, std::string_view text) {
        return static_cast<int>(std::ranges::find(list, text, &TListEntry::Text) - list.begin());
    };
    // Selecting a row and telling the logic about it are separate steps: the family has to be
    // chosen and its change handled before the list of types is searched below.
    logic.SelectFamily(position(logic.Families(), "Fuel Economy"));
    logic.ConvFamiliesChange();
    logic.SetValueText("0");
    // Zero km/L can still be shown, but the next line needs 100 / 0. The failure line ends the
    // list, so the two mpg lines do not appear.
    EXPECT_EQ(logic.Results(), (Texts{"0 km/L", "Cannot parse value"}));
    logic.SelectType(position(logic.Types(), "L/100 km"));
    logic.ConvTypesClick();
    // With L/100 km as the source, the division fails on the way into the base, before the first
    // line can be made.
    EXPECT_EQ(logic.Results(), Texts{"Cannot parse value"});
    // The failure does not stick: the next valid value fills the whole list again, with 100 / 5 =
    // 20 km/L first.
    logic.SetValueText("5");
    EXPECT_EQ(logic.Results(),
              (Texts{"20 km/L", "5 L/100 km", "56.4962 mpg UK", "47.0429 mpg US"}));
}

TEST_F(EverydayConvs, UnregisteringLeavesTheDocumentedCataloguesExactly) {
    UnregisterEverydayCatalogue();
    EXPECT_FALSE(EverydayCatalogueRegistered());
    EXPECT_EQ(Snapshot(), documented);
    // Turning off what is already off must change nothing.
    UnregisterEverydayCatalogue();
    EXPECT_EQ(Snapshot(), documented);
}

// Registration is a state here, not a count: after two calls, a single unregistration removes the
// units. The standard catalogue differs, since its start-ups and shut-downs must balance.
TEST_F(EverydayConvs, RegisteringTwiceIsHarmless) {
    const Texts registered = Snapshot();
    RegisterEverydayCatalogue();
    EXPECT_EQ(Snapshot(), registered);
    UnregisterEverydayCatalogue();
    EXPECT_EQ(Snapshot(), documented);
}

TEST_F(EverydayConvs, ALaterRegistrationKeepsItsHandlesAndWorks) {
    const TConvFamily force = FamilyNamed("Force");
    const TConvType mph = TypeNamed("Velocity", "mph");
    const Texts registered = Snapshot();
    UnregisterEverydayCatalogue();
    // While the catalogue is off, its old handles look up as null, so a caller that kept one must
    // check the result before using it. They become valid again, for the same units, once the
    // catalogue is back on.
    EXPECT_EQ(LookupType(mph), nullptr);
    EXPECT_EQ(LookupFamily(force), nullptr);
    RegisterEverydayCatalogue();
    EXPECT_EQ(Snapshot(), registered);
    EXPECT_EQ(FamilyNamed("Force"), force);
    EXPECT_EQ(TypeNamed("Velocity", "mph"), mph);
    ExpectConversions("Velocity", {{60, "mph", "km/h", 96.56063999999999}});
    EXPECT_EQ(Convert(1, "Force", "kN", "N"), 1000);
}

// Each turn on and off once spent some 47 of the 65 535 type handles; now none: the next
// registration of anything gets the handle it would have got before the turns.
TEST_F(EverydayConvs, TurningItOnAndOffSpendsNoHandles) {
    const Texts registered = Snapshot();
    const TConvFamily family = RegisterFamily("Probe");
    const TConvType type = RegisterFactorType(family, "probe", 1);
    // The number of turns is chosen large enough to matter: at 47 handles a turn, 2000 turns would
    // need 94 000, more than the 65 535 that exist.
    for (int turn = 0; turn < 2000; ++turn) {
        UnregisterEverydayCatalogue();
        RegisterEverydayCatalogue();
    }
    // Family and type handles are counted separately, so both are probed. The next of each must
    // directly follow the one taken before the loop.
    EXPECT_EQ(RegisterFamily("Probe 2"), family + 1);
    EXPECT_EQ(RegisterFactorType(family, "probe 2", 1), type + 1);
    // The probe families go away again, along with their types, so that the snapshot can match the
    // one taken at the start.
    UnregisterFamily(family);
    UnregisterFamily(family + 1);
    EXPECT_EQ(Snapshot(), registered);
}

// A registry started again holds nothing of the hidden units: the catalogue registers anew there,
// leaving alone the units that now have the handles its hidden ones had.
TEST_F(EverydayConvs, ARestartedRegistryGetsTheCatalogueAnew) {
    testing::StopCatalogues();
    testing::StartCatalogues();
    const TConvFamily other = RegisterFamily("Other");
    // Sixty types are more than the catalogue adds, so they cover the handles its units had before
    // the restart. Showing those old handles again would then affect these units instead.
    for (int i = 0; i < 60; ++i)
        RegisterFactorType(other, "u" + std::to_string(i), 1);
    const Texts before = Snapshot();
    RegisterEverydayCatalogue();
    // Twenty documented families, the one registered here and the four new everyday ones.
    EXPECT_EQ(ListFamilies().size(), 25u);
    ExpectConversions("Velocity", {{60, "mph", "km/h", 96.56063999999999}});
    UnregisterEverydayCatalogue();
    EXPECT_EQ(Snapshot(), before);
}

// A registration that fails at its last family takes back everything it had added or shown.
TEST_F(EverydayConvs, AFailedRegistrationLeavesNothingBehind) {
    const auto failAtTheLastFamily = [] {
        // Angle is the last family the catalogue adds, so taking its name first makes the
        // registration fail only after the other units and families are in place, when there is
        // the most to undo.
        const TConvFamily angle = RegisterFamily("Angle");
        // Taken after the blocking family is registered, because that family must survive the
        // failed attempt.
        const Texts before = Snapshot();
        EXPECT_THROW(RegisterEverydayCatalogue(), EConversionError);
        EXPECT_FALSE(EverydayCatalogueRegistered());
        EXPECT_EQ(Snapshot(), before);
        UnregisterFamily(angle);
        // With the name free again the same call succeeds, which shows that the failure left no
        // state that blocks a retry.
        RegisterEverydayCatalogue();
        EXPECT_EQ(Convert(1, "Angle", "Turns", "Degrees"), 360);
    };
    // Shown again after it was turned off, then registered anew in a registry started again.
    UnregisterEverydayCatalogue();
    // This run leaves the catalogue on. The restart below clears the registry, so the second run
    // begins with the catalogue off and nothing hidden to show again.
    failAtTheLastFamily();
    testing::StopCatalogues();
    testing::StartCatalogues();
    failAtTheLastFamily();
}

} // namespace
} // namespace menzar
