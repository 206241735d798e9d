// Dimensions: products and powers, their names in messages, and the bound on exponents.

#include "algebra/Dimension.h"
#include "algebra/AlgebraError.h"

#include <gtest/gtest.h>

namespace menzar::algebra {
namespace {

using namespace dimensions;

// A factor with a negative exponent goes below the stroke, a lone one bare and several in
// parentheses. Power is m²·kg/s³, so dividing it by length and temperature leaves m·kg/(s³·K).
// With nothing above the stroke a 1 stands there, as in 1/s.
TEST(Dimension, CoherentUnits) {
    const struct {
        TDimension dimension;
        const char* unit;
    } rows[] = {
        {Mass / Volume, "kg/m³"},
        {Length * Time, "m·s"},
        {One, "1"},
        {Frequency, "1/s"},
        {Force, "m·kg/s²"},
        {Angle / Time, "rad/s"},
        {Information / Time, "bit/s"},
        {Power / (Length * Temperature), "m·kg/(s³·K)"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.dimension.CoherentUnit(), row.unit);
}

// The order of the factors in a name does not follow the order in which they were multiplied: Mass
// * Length and Volume * Mass both put length first. A named quantity such as volume or power may
// stand as one side of a quotient, but within a product volume falls apart into length³.
TEST(Dimension, Names) {
    const struct {
        TDimension dimension;
        const char* name;
    } rows[] = {
        {Mass / Volume, "mass/volume"},
        {Power, "power"},
        {Length, "length"},
        {One, "dimensionless"},
        {Frequency, "frequency"},
        {Angle / Time, "plane angle/time"},
        {Power / (Length * Temperature), "power/(length·temperature)"},
        {Information / Time, "information/time"},
        {Mass * Length / Time, "length·mass/time"}, // no name of its own
        {Volume * Mass, "length³·mass"},
        {One / (Current * Time.Power(12)), "1/(time¹²·electric current)"},
        {Currency / Mass, "currency/mass"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.dimension.Name(), row.name);
}

TEST(Dimension, Algebra) {
    EXPECT_EQ(Energy / Time, Power);
    EXPECT_EQ(Force / Area, Pressure);
    EXPECT_EQ(Length.Power(-3), One / Volume);
    EXPECT_EQ(Volume.Exponent(TQuantity::Length), 3);
    EXPECT_NE(Angle / Time, Frequency); // the plane angle is not dropped
    EXPECT_NE(Information, One);
}

TEST(Dimension, ExponentBound) {
    EXPECT_EQ(Length.Power(MaxExponent).Exponent(TQuantity::Length), MaxExponent);
    EXPECT_EQ(Length.Power(-MaxExponent).Exponent(TQuantity::Length), -MaxExponent);
    // Gives "accepted" when nothing is raised, so a missing refusal shows as a plain mismatch of
    // texts.
    const auto refused = [](auto make) {
        try {
            make();
            return std::string("accepted");
        } catch (const EAlgebraError& error) {
            return error.Message();
        }
    };
    const std::string message = "a unit's exponent beyond ±24";
    EXPECT_EQ(refused([] { return Length.Power(MaxExponent + 1); }), message);
    EXPECT_EQ(refused([] { return Length.Power(-MaxExponent - 1); }), message);
    // Volume to the 8th has the exponent 3 * 8 = 24, still allowed; the product then reaches 25,
    // so multiplication has to check the bound as well as Power.
    EXPECT_EQ(refused([] { return Volume.Power(8) * Length; }), message);
    // One has only zero exponents, which stay zero under every power, so the power itself must be
    // held to the bound and not just the resulting exponents.
    EXPECT_EQ(refused([] { return One.Power(1 << 30); }), message); // no overflow on the way
}

} // namespace
} // namespace menzar::algebra
