#include "catalogues/StdConvs.h"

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
    void SetUp() override {
        StopConversionRegistry();
        StartConversionRegistry();
        RegisterStandardCatalogue();
    }
    void TearDown() override {
        UnregisterStandardCatalogue();
        StopConversionRegistry();
    }

    static TConvType Type(TConvFamily family, const std::string& description) {
        TConvType type = IllegalType;
        EXPECT_TRUE(FindType(family, description, type)) << description;
        return type;
    }
};

TEST_F(StdConvsTest, ConversionsGoThroughTheBaseUnitBitForBit) {
    struct Row {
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
        const TConvType first = Type(family, *group.types.begin());
        for (const std::string& other : group.types)
            for (TConvType type : ListTypes(family))
                for (double value : {1.0, 0.1, 123456.789})
                    EXPECT_EQ(ConvertValue(value, type, first),
                              ConvertValue(value, type, Type(family, other)))
                        << TypeDescription(type) << " -> " << other;
    }
}

TEST_F(StdConvsTest, FamiliesAndTypesAreNumberedInRegistrationOrder) {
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
        std::iota(expected.begin(), expected.end(), family.firstType);
        EXPECT_EQ(ListTypes(family.handle), expected) << family.description;
        std::set<std::string> descriptions;
        for (TConvType type : expected)
            descriptions.insert(TypeDescription(type));
        EXPECT_EQ(descriptions.size(), family.types) << family.description;
    }
    EXPECT_EQ(TypeDescription(Type(VolumeFamily(), "ukpottle")), "UKPottle");
    EXPECT_EQ(TypeDescription(Type(VolumeFamily(), "ukgill")), "UKGill");
    EXPECT_EQ(TypeDescription(Type(MassFamily(), "TONS")), "Tons");
}

TEST_F(StdConvsTest, OverflowBeyondTheDoubleRangeRaisesTheFloatingPointError) {
    const TConvType meters = Type(DistanceFamily(), "Meters");
    EXPECT_THROW(ConvertValue(1e308, Type(DistanceFamily(), "LightYears"), meters), EOverflow);
    EXPECT_THROW(ConvertValue(1e300, meters, Type(DistanceFamily(), "Micromicrons")), EOverflow);
}

TEST_F(StdConvsTest, OnlyTheBalancingShutDownUnregisters) {
    const TConvFamilyArray registered = ListFamilies();
    ASSERT_GE(registered.size(), 4u);

    RegisterStandardCatalogue(); // a second start-up registers nothing and raises nothing
    EXPECT_EQ(ListFamilies(), registered);
    UnregisterStandardCatalogue(); // balances the second start-up only
    EXPECT_EQ(ListFamilies(), registered);
    UnregisterStandardCatalogue(); // balances the first: everything goes
    EXPECT_TRUE(ListFamilies().empty());
    EXPECT_TRUE(ListTypes(registered[0]).empty());

    UnregisterStandardCatalogue(); // without a start-up: does nothing
    RegisterStandardCatalogue();   // ...and leaves one start-up step without effect
    EXPECT_TRUE(ListFamilies().empty());
    RegisterStandardCatalogue(); // balanced again: registers, for the fixture to remove
    EXPECT_EQ(ListFamilies().size(), registered.size());
    EXPECT_EQ(DistanceFamily(), registered.size() + 1);
}

} // namespace
} // namespace menzar
