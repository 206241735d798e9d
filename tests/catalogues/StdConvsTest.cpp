/*
 * Checks the standard catalogue of distance, area, volume and mass: its units and factors, the
 * numbering of handles, the results of conversions and the balance of start-up and shut-down
 * calls. The fixture gives each test a newly started registry with the catalogue registered once.
 * A conversion multiplies by the source factor to reach the base unit and divides by the target
 * factor, and results are compared bit for bit. Expected values therefore include the rounding
 * that these steps produce, even where the exact answer is a whole number.
 */
#include "catalogues/StdConvs.h"

#include "CatalogueTesting.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>

namespace menzar {
namespace {

// Each test starts a fresh registry and runs the catalogue's start-up step; the shut-down step
// balances it, so the start-up counter is back at 0 for the next test.
class StdConvsTest : public ::testing::Test {
protected:
    // Stopping first clears whatever an earlier test in the same process may have left in the
    // registry. The registry must be running before the catalogue can add its families.
    void SetUp() override {
        StopConversionRegistry();
        StartConversionRegistry();
        RegisterStandardCatalogue();
    }
    // Runs in the reverse order of SetUp. A test that calls the start-up or shut-down step itself
    // must end with exactly one start-up outstanding, or the call here leaves the counter off for
    // the next test.
    void TearDown() override {
        UnregisterStandardCatalogue();
        StopConversionRegistry();
    }

    // Looks a unit up by its description. A missing one records a failure but does not stop the
    // test, and the caller goes on with IllegalType, so a conversion error right after it usually
    // means a misspelt name.
    static TConvType Type(TConvFamily family, const std::string& description) {
        TConvType type = IllegalType;
        EXPECT_TRUE(FindType(family, description, type)) << description;
        return type;
    }
};

// Some expected values look wrong but are intended: a stone is exactly 14 pounds, yet the stored
// gram factors 6350.29318 and 453.59237 are rounded doubles, and their quotient comes out as
// 13.999999999999998.
TEST_F(StdConvsTest, ConversionsGoThroughTheBaseUnitBitForBit) {
    struct Row {
        // The family is held as a function that returns its current handle, because the handle is
        // assigned at registration and changes when the catalogue is registered again.
        TConvFamily (*family)();
        double value;
        const char* from;
        const char* to;
        double expected;
    };
    const Row rows[] = {
        {DistanceFamily, 1, "Inches", "Centimeters", 2.54},
        {DistanceFamily, 1, "Inches", "Meters", 0.0254},
        {DistanceFamily, 1, "Miles", "Feet", 5280},
        {DistanceFamily, 1, "Miles", "Kilometers", 1.609344},
        {DistanceFamily, 1, "Yards", "Feet", 3},
        {DistanceFamily, 1, "Chains", "Links", 100},
        {DistanceFamily, 1, "Feet", "Inches", 12.000000000000002},
        {DistanceFamily, 1, "Parsecs", "LightYears", 3.261636260088641},
        {DistanceFamily, 1, "LightYears", "Meters", 9460528404879358},
        // Rounding the extended product once to a double gives these, not the plain double
        // arithmetic's 3.2556523820000005 and 102.89590695538057.
        {DistanceFamily, 235.286, "Points", "Inches", 3.2556523819999996},
        {DistanceFamily, 1, "Feet", "Feet", 1},
        {MassFamily, 1, "Stones", "Pounds", 13.999999999999998},
        {MassFamily, 1, "Kilograms", "Grams", 1000},
        {MassFamily, 1, "Pounds", "Grams", 453.59237},
        {MassFamily, 1, "Pounds", "Kilograms", 0.45359237},
        {MassFamily, 484, "Grains", "Grams", 31.36267244},
        {VolumeFamily, 1, "UKGallons", "Liters", 4.5460899999999995},
        {VolumeFamily, 1, "KiloLiters", "CubicMeters", 1},
        {VolumeFamily, 1, "KiloLiters", "Steres", 1},
        {VolumeFamily, 1, "CubicMiles", "CubicMeters", 4168181825.4405794},
        {VolumeFamily, 1, "UKPottle", "UKGill", 16},
        {AreaFamily, 1, "Acres", "Hectares", 0.40468564224000003},
    };
    for (const Row& row : rows) {
        const TConvFamily family = row.family();
        EXPECT_EQ(ConvertValue(row.value, Type(family, row.from), Type(family, row.to)),
                  row.expected)
            << row.value << " " << row.from << " -> " << row.to;
    }
}

// Every unit of the four factor families, as the catalogue documents it, in registration order.
TEST_F(StdConvsTest, EveryUnitIsRegisteredWithItsDocumentedFactor) {
    // Factors are metres in one unit. The light year and parsec are above 2^53, where a double can
    // no longer hold every integer, so their last digits are already those of a representable
    // value. Related units agree with each other: 12 points of 0.0003514598 make one pica of
    // 0.0042175176.
    const testing::UnitRow distance[] = {
        {"Micromicrons", 0.000000000001},
        {"Angstroms", 0.0000000001},
        {"Millimicrons", 0.000000001},
        {"Microns", 0.000001},
        {"Millimeters", 0.001},
        {"Centimeters", 0.01},
        {"Decimeters", 0.1},
        {"Meters", 1},
        {"Decameters", 10},
        {"Hectometers", 100},
        {"Kilometers", 1000},
        {"Megameters", 1000000},
        {"Gigameters", 1000000000},
        {"Inches", 0.0254},
        {"Feet", 0.3048},
        {"Yards", 0.9144},
        {"Miles", 1609.344},
        {"NauticalMiles", 1852},
        {"AstronomicalUnits", 149598000000},
        {"LightYears", 9460528404879358},
        {"Parsecs", 30856802484953068},
        {"Cubits", 0.4572},
        {"Fathoms", 1.8288},
        {"Furlongs", 201.168},
        {"Hands", 0.1016},
        {"Paces", 0.762},
        {"Rods", 5.0292},
        {"Chains", 20.1168},
        {"Links", 0.201168},
        {"Picas", 0.0042175176},
        {"Points", 0.0003514598},
    };
    // Square units are the squares of the distance factors, for example 0.3048 * 0.3048 =
    // 0.09290304 for square feet. Centares, ares and hectares repeat the factors 1, 100 and 10000
    // under a second name, which is allowed because only descriptions must differ.
    const testing::UnitRow area[] = {
        {"SquareMillimeters", 0.000001},
        {"SquareCentimeters", 0.0001},
        {"SquareDecimeters", 0.01},
        {"SquareMeters", 1},
        {"SquareDecameters", 100},
        {"SquareHectometers", 10000},
        {"SquareKilometers", 1000000},
        {"SquareInches", 0.00064516},
        {"SquareFeet", 0.09290304},
        {"SquareYards", 0.83612736},
        {"SquareMiles", 2589988.110336},
        {"Acres", 4046.8564224},
        {"Centares", 1},
        {"Ares", 100},
        {"Hectares", 10000},
        {"SquareRods", 25.29285264},
    };
    // There are three separate gallons, fluid, dry and UK, and the smaller units follow their own
    // gallon: a fluid quart is 0.003785411784 / 4 and a UK quart 0.00454609 / 4. An acre foot is
    // the acre times the foot, 4046.8564224 * 0.3048. Changing one gallon means changing the units
    // derived from it too.
    const testing::UnitRow volume[] = {
        {"CubicMillimeters", 0.000000001},
        {"CubicCentimeters", 0.000001},
        {"CubicDecimeters", 0.001},
        {"CubicMeters", 1},
        {"CubicDecameters", 1000},
        {"CubicHectometers", 1000000},
        {"CubicKilometers", 1000000000},
        {"CubicInches", 0.000016387064},
        {"CubicFeet", 0.028316846592},
        {"CubicYards", 0.764554857984},
        {"CubicMiles", 4168181825.4405794},
        {"MilliLiters", 0.000001},
        {"CentiLiters", 0.00001},
        {"DeciLiters", 0.0001},
        {"Liters", 0.001},
        {"DecaLiters", 0.01},
        {"HectoLiters", 0.1},
        {"KiloLiters", 1},
        {"AcreFeet", 1233.48183754752},
        {"AcreInches", 102.79015312896},
        {"Cords", 3.624556363776},
        {"CordFeet", 0.453069545472},
        {"Decisteres", 0.1},
        {"Steres", 1},
        {"Decasteres", 10},
        {"FluidGallons", 0.003785411784},
        {"FluidQuarts", 0.000946352946},
        {"FluidPints", 0.000473176473},
        {"FluidCups", 0.0002365882365},
        {"FluidGills", 0.00011829411825},
        {"FluidOunces", 0.0000295735295625},
        {"FluidTablespoons", 0.00001478676478125},
        {"FluidTeaspoons", 0.00000492892159375},
        {"DryGallons", 0.00440488377086},
        {"DryQuarts", 0.001101220942715},
        {"DryPints", 0.0005506104713575},
        {"DryPecks", 0.00880976754172},
        {"DryBuckets", 0.01761953508344},
        {"DryBushels", 0.03523907016688},
        {"UKGallons", 0.00454609},
        {"UKPottle", 0.002273045},
        {"UKQuarts", 0.0011365225},
        {"UKPints", 0.00056826125},
        {"UKGill", 0.0001420653125},
        {"UKOunces", 0.0000284130625},
        {"UKPecks", 0.00909218},
        {"UKBuckets", 0.01818436},
        {"UKBushels", 0.03636872},
    };
    // The base is the gram, not the kilogram. Tons are 2000 pounds, long tons 2240 pounds and
    // metric tons a million grams, so the three must not be confused.
    const testing::UnitRow mass[] = {
        {"Nanograms", 0.000000001}, {"Micrograms", 0.000001},   {"Milligrams", 0.001},
        {"Centigrams", 0.01},       {"Decigrams", 0.1},         {"Grams", 1},
        {"Decagrams", 10},          {"Hectograms", 100},        {"Kilograms", 1000},
        {"MetricTons", 1000000},    {"Drams", 1.7718451953125}, {"Grains", 0.06479891},
        {"Tons", 907184.74},        {"LongTons", 1016046.9088}, {"Ounces", 28.349523125},
        {"Pounds", 453.59237},      {"Stones", 6350.29318},
    };
    // The second argument names the base unit, the one with factor 1. Area and volume have other
    // units with that factor as well, so the base cannot be recognised from the factor alone.
    testing::ExpectUnitTable("Distance", "Meters", distance);
    testing::ExpectUnitTable("Area", "SquareMeters", area);
    testing::ExpectUnitTable("Volume", "CubicMeters", volume);
    testing::ExpectUnitTable("Mass", "Grams", mass);
}

// Units with the same factor must be interchangeable as targets, down to the last bit. Any source
// unit converted to one of them has to give the same double as for the others in its group.
TEST_F(StdConvsTest, TypesOfEqualFactorGiveEqualResults) {
    const struct {
        TConvFamily (*family)();
        std::set<std::string> types;
    } groups[] = {
        {AreaFamily, {"SquareMeters", "Centares"}},
        {AreaFamily, {"SquareDecameters", "Ares"}},
        {AreaFamily, {"SquareHectometers", "Hectares"}},
        {VolumeFamily, {"CubicMeters", "KiloLiters", "Steres"}},
        {VolumeFamily, {"CubicDecimeters", "Liters"}},
        {VolumeFamily, {"CubicCentimeters", "MilliLiters"}},
        {VolumeFamily, {"HectoLiters", "Decisteres"}},
    };
    for (const auto& group : groups) {
        const TConvFamily family = group.family();
        // A set is sorted, so this is the alphabetically first name, such as Ares in the group
        // with SquareDecameters. It serves as the reference and is also compared with itself,
        // which does no harm.
        const TConvType first = Type(family, *group.types.begin());
        // Goes through the family's whole type list as sources, not just the group, with values
        // that include 0.1, which has no exact binary form and so exposes differences in rounding.
        for (const std::string& other : group.types)
            for (TConvType type : ListTypes(family))
                for (double value : {1.0, 0.1, 123456.789})
                    EXPECT_EQ(ConvertValue(value, type, first),
                              ConvertValue(value, type, Type(family, other)))
                        << TypeDescription(type) << " -> " << other;
    }
}

TEST_F(StdConvsTest, FamiliesAndTypesAreNumberedInRegistrationOrder) {
    // Type handles run on across families without gaps: 31 distances take 1 to 31, so area starts
    // at 32, volume at 48 and mass at 96, ending at 112. Adding a unit to one family moves the
    // first handle of those after it.
    const struct {
        TConvFamily handle;
        const char* description;
        TConvType firstType;
        std::size_t types;
    } families[] = {
        {DistanceFamily(), "Distance", 1, 31},
        {AreaFamily(), "Area", 32, 16},
        {VolumeFamily(), "Volume", 48, 48},
        {MassFamily(), "Mass", 96, 17},
    };
    TConvFamily expectedHandle = 1;
    for (const auto& family : families) {
        EXPECT_EQ(family.handle, expectedHandle++);
        EXPECT_EQ(FamilyDescription(family.handle), family.description);
        TConvTypeArray expected(family.types);
        // Builds the expected run of consecutive handles, for example 32 to 47 for the 16 area
        // types.
        std::iota(expected.begin(), expected.end(), family.firstType);
        EXPECT_EQ(ListTypes(family.handle), expected) << family.description;
        // A set drops repeats, so a size below the number of types means that two types of the
        // family share a description.
        std::set<std::string> descriptions;
        for (TConvType type : expected)
            descriptions.insert(TypeDescription(type));
        EXPECT_EQ(descriptions.size(), family.types) << family.description;
    }
    // Lookup ignores case, but the description that comes back is the one that was registered.
    EXPECT_EQ(TypeDescription(Type(VolumeFamily(), "ukpottle")), "UKPottle");
    EXPECT_EQ(TypeDescription(Type(VolumeFamily(), "ukgill")), "UKGill");
    EXPECT_EQ(TypeDescription(Type(MassFamily(), "TONS")), "Tons");
}

TEST_F(StdConvsTest, OverflowBeyondTheDoubleRangeRaisesTheFloatingPointError) {
    const TConvType meters = Type(DistanceFamily(), "Meters");
    // A light year is about 9.46e15 metres, so the product is near 9.5e323, far above the largest
    // double of about 1.8e308. The second case overflows on the division instead: 1e300 / 1e-12 is
    // 1e312. Both must raise an error rather than return infinity.
    EXPECT_THROW(ConvertValue(1e308, Type(DistanceFamily(), "LightYears"), meters), EOverflow);
    EXPECT_THROW(ConvertValue(1e300, meters, Type(DistanceFamily(), "Micromicrons")), EOverflow);
}

// Follows the start-up counter, which is 1 after SetUp, through 2, 1, 0, -1, 0 and back to 1. The
// families are registered when it rises to 1 and removed when it falls to 0, and the other steps
// leave the registry alone.
TEST_F(StdConvsTest, OnlyTheBalancingShutDownUnregisters) {
    const TConvFamilyArray registered = ListFamilies();
    // Protects the access to registered[0] further down.
    ASSERT_GE(registered.size(), 4u);

    RegisterStandardCatalogue(); // a second start-up registers nothing and raises nothing
    EXPECT_EQ(ListFamilies(), registered);
    UnregisterStandardCatalogue(); // balances the second start-up only
    EXPECT_EQ(ListFamilies(), registered);
    UnregisterStandardCatalogue(); // balances the first: everything goes
    EXPECT_TRUE(ListFamilies().empty());
    // Asking for the types of a family that has been removed gives an empty list instead of an
    // error.
    EXPECT_TRUE(ListTypes(registered[0]).empty());

    UnregisterStandardCatalogue(); // without a start-up: does nothing
    RegisterStandardCatalogue();   // ...and leaves one start-up step without effect
    EXPECT_TRUE(ListFamilies().empty());
    RegisterStandardCatalogue(); // balanced again: registers, for the fixture to remove
    EXPECT_EQ(ListFamilies().size(), registered.size());
    // Removed handles are not given out again while the registry keeps running: the first four
    // families had 1 to 4, so Distance is now 5. Code that kept an old handle would not find the
    // new family.
    EXPECT_EQ(DistanceFamily(), registered.size() + 1);
}

} // namespace
} // namespace menzar
