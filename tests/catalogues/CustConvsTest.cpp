/*
 * Checks the engineering catalogue's thirteen families against a table of their units and factors.
 * Each test runs on a freshly started registry with the standard and Euro catalogues registered
 * before, so the order and the handles can be predicted. Conversions are compared bit for bit,
 * without tolerance, which makes a changed factor or a different rounding visible. The last test
 * shows where the factors that are reciprocals come from.
 */
#include "catalogues/CustConvs.h"

#include "CatalogueTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace menzar {
namespace {

using testing::Convert;
using testing::ExpectConversions;
using testing::TypeNamed;
using CustConvs = testing::CataloguesTest;

// Every unit of the thirteen families, as the catalogue documents it, in registration order.
TEST_F(CustConvs, RegistersThirteenFamiliesAfterEuroInTableOrder) {
    // Base has to equal the description of one of the Units, as the base type is looked up by that
    // name.
    struct Family {
        const char* Description;
        const char* Base;
        std::vector<testing::UnitRow> Units;
    };
    // The order of families and of units is part of the check: moving a row fails the test even if
    // its factor is right. A factor is the number of base units in one unit, so m³/hr has 1 /
    // 3600.
    const Family families[] = {
        {"Volume Flow",
         "m³/s",
         {{"m³/s", 1}, {"m³/hr", 0.0002777777777777778}, {"cfm", 0.00047192071731949034}}},
        {"Mass Flow",
         "kg/s",
         {{"kg/s", 1}, {"lb/s", 0.45351473922902497}, {"lb/hr", 0.00012597631645250694}}},
        {"Conductance", "W/m²K", {{"W/m²K", 1}, {"Btu/hr·ft²·°F", 5.678}}},
        {"Density", "kg/m³", {{"kg/m³", 1}, {"lb/ft³", 16.02}}},
        {"Enthalpy", "kJ/kg", {{"kJ/kg", 1}, {"Btu/lb", 2.326}}},
        {"Heat Flow Rate",
         "kW",
         {{"kW", 1},
          {"Btu/hr", 0.0002929973630237328},
          {"kCal/hr", 0.0011630611770179111},
          {"Tons", 3.516}}},
        {"Power", "kW", {{"kW", 1}, {"HP", 0.7457}}},
        {"Pressure",
         "Pa",
         {{"Pa", 1},
          {"kPa", 1000},
          {"IWG", 249.09},
          {"InchHG", 3386},
          {"Bar", 100000},
          {"Atm", 101325},
          {"m head", 9806},
          {"ft head", 2989},
          {"psi", 6895}}},
        {"Specific Heat", "kJ/kg·K", {{"kJ/kg·K", 1}, {"Btu/lb·°F", 4.187}}},
        {"Specific Volume", "m³/kg", {{"m³/kg", 1}, {"ft³/lb", 0.062421972534332085}}},
        {"Velocity",
         "m/s",
         {{"m/s", 1}, {"ft/s", 0.3047851264858275}, {"fpm", 0.00508001016002032}}},
        {"Energy", "KJ", {{"Joules", 0.001}, {"KJ", 1}, {"Btu", 1.055}}},
        {"Thermal Conductivity",
         "W/mK",
         {{"W/mK", 1}, {"Btu·in/h·ft²°F", 0.1442}, {"Btu·ft/h·ft²°F", 1.731}}},
    };
    // The six standard families and Euro hold the handles 1 to 7.
    TConvFamily handle = 8;
    for (const Family& family : families) {
        EXPECT_EQ(FamilyDescription(handle), family.Description);
        testing::ExpectUnitTable(family.Description, family.Base, family.Units);
        ++handle;
    }
    EXPECT_EQ(ListFamilies().size(), 20u);
    // "barrel" was registered between the Velocity types and the Energy family.
    EXPECT_EQ(ListTypes(VolumeFamily()).size(), 49u);
    EXPECT_EQ(TypeDescription(ListTypes(VolumeFamily()).back()), "barrel");
    // Type numbers are handed out in one sequence over all families. With fpm at 182, barrel gets
    // 183 and Joules 184, although barrel belongs to Volume.
    EXPECT_EQ(ListTypes(VolumeFamily()).back(), TypeNamed("Velocity", "fpm") + 1);
    EXPECT_EQ(TypeNamed("Energy", "Joules"), TypeNamed("Velocity", "fpm") + 2);
    // Energy's base unit KJ is registered second, so the first type of a family need not be its
    // base.
    EXPECT_LT(TypeNamed("Energy", "Joules"), TypeNamed("Energy", "KJ"));
}

// A description identifies a type only within its family.
TEST_F(CustConvs, SharedDescriptionsAreDistinctTypesOfTheirFamilies) {
    EXPECT_NE(TypeNamed("Heat Flow Rate", "kW"), TypeNamed("Power", "kW"));
    EXPECT_NE(TypeNamed("Heat Flow Rate", "Tons"), TypeNamed("Mass", "Tons"));
    // Even equal names do not convert across families; the registry throws.
    EXPECT_THROW(ConvertValue(1, TypeNamed("Heat Flow Rate", "kW"), TypeNamed("Power", "kW")),
                 EConversionError);
    EXPECT_EQ(Convert(1, "Heat Flow Rate", "Tons", "kW"), 3.516);
    // 2000 pounds of 453.59237 grams each, whereas the "Tons" above are a heat flow of 3.516 kW.
    EXPECT_EQ(Convert(1, "Mass", "Tons", "Grams"), 907184.74);
}

TEST_F(CustConvs, ConvertsAsTheFactorsDictate) {
    ExpectConversions("Volume Flow", {{1, "m³/s", "m³/hr", 3600}, {1, "m³/s", "cfm", 2119}});
    // A value goes through the base unit with rounded factors, which can leave a trace: 1 kg/s
    // gives 7937.999999999999 lb/hr instead of 7938.
    ExpectConversions("Mass Flow", {{1, "kg/s", "lb/s", 2.205},
                                    {1, "kg/s", "lb/hr", 7937.999999999999},
                                    {3600, "lb/hr", "lb/s", 1}});
    // 60 fpm are not exactly 1 ft/s, because the two factors come from separately rounded figures:
    // 60 * 3.281 / 196.85 = 196.86 / 196.85, about 1.00005.
    ExpectConversions("Velocity", {{1, "m/s", "ft/s", 3.2809999999999997},
                                   {1, "m/s", "fpm", 196.85},
                                   {60, "fpm", "ft/s", 1.0000508001016002}});
    ExpectConversions("Pressure", {{1, "Bar", "psi", 14.5032632342277},
                                   {1, "Atm", "Pa", 101325},
                                   {1, "Atm", "kPa", 101.325}});
    ExpectConversions("Energy", {{1, "Btu", "Joules", 1055}, {1, "KJ", "Joules", 1000}});
    ExpectConversions("Volume", {{1, "barrel", "CubicMeters", 0.159}});
}

TEST_F(CustConvs, ReciprocalFactorsAreTheExactQuotientsRoundedOnce) {
    struct Case {
        const char* Family;
        const char* Type;
        const char* Base;
        double Stored;
        std::uint64_t Numerator; // 1/x = Numerator / Denominator
        std::uint64_t Denominator;
        // The divisor as a double, equal to Denominator / Numerator: 2205 / 1000 = 2.205.
        double X;
        // Set where the stored factor is the next double above the result of 1.0 / X.
        bool AboveDoubleDivision;
    };
    const Case cases[] = {
        {"Volume Flow", "m³/hr", "m³/s", 0.0002777777777777778, 1, 3600, 3600, false},
        {"Volume Flow", "cfm", "m³/s", 0.00047192071731949034, 1, 2119, 2119, false},
        {"Mass Flow", "lb/s", "kg/s", 0.45351473922902497, 1000, 2205, 2.205, true},
        {"Mass Flow", "lb/hr", "kg/s", 0.00012597631645250694, 1, 7938, 7938, false},
        {"Heat Flow Rate", "Btu/hr", "kW", 0.0002929973630237328, 1, 3413, 3413, false},
        {"Heat Flow Rate", "kCal/hr", "kW", 0.0011630611770179111, 10, 8598, 859.8, false},
        {"Specific Volume", "ft³/lb", "m³/kg", 0.062421972534332085, 100, 1602, 16.02, false},
        {"Velocity", "ft/s", "m/s", 0.3047851264858275, 1000, 3281, 3.281, true},
        {"Velocity", "fpm", "m/s", 0.00508001016002032, 100, 19685, 196.85, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Convert(1, c.Family, c.Type, c.Base), c.Stored) << c.Type;
        // Works on the integer terms, so the check does not depend on how a double division
        // rounds.
        EXPECT_TRUE(testing::IsNearestDouble(c.Stored, c.Numerator, c.Denominator)) << c.Type;
        // A divisor such as 2.205 has no exact double, so dividing by it can miss the nearest
        // double to 1000 / 2205 by one step. nextafter towards 1.0 moves up, since all these
        // quotients are below 1.
        const double division = 1.0 / c.X;
        EXPECT_EQ(c.AboveDoubleDivision ? std::nextafter(division, 1.0) : division, c.Stored)
            << c.Type;
    }
}

} // namespace
} // namespace menzar
