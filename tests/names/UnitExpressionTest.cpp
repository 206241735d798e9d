// Unit expressions read to what they measure: products, quotients, powers, parentheses, the "/"
// rule, "-" between names and before exponents, glued digits, superscripts, blanks; the text the
// answers write; the errors. Factors compared bit for bit with the exact definitions rounded once.

#include "names/UnitExpression.h"
#include "algebra/AlgebraError.h"
#include "names/UnitReading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace menzar {
namespace {

// Comparing the bit patterns makes a factor that is off by one unit in the last place fail, and
// tells 0.0 from -0.0, which == on doubles does not.
std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Each row is checked for what the expression measures, its size and its written form, so
// different spellings of one unit must agree: "kg/m^3", "kg·m⁻³" and "kg⋅m**-3" all give
// mass/volume, 1 and "kg/m³".
TEST(UnitExpression, ReducedDimensionFactorAndText) {
    const struct {
        const char* expression;
        const char* dimension;
        // The size in coherent SI units, with information counted in bits: "g/cm3" is 0.001 kg
        // over 0.000001 m³, so 1000, and "MB/s" is 8e6.
        double factor;
        // A declared name read as a whole keeps its typed form, as "lbf/in2" does, while a
        // composed expression is rewritten: "kip/in^2" becomes "kip/in²" and "J/kg·K" gains the
        // parentheses of its denominator.
        const char* text;
    } rows[] = {
        {"kg/m^3", "mass/volume", 1, "kg/m³"},
        {"kg/m³", "mass/volume", 1, "kg/m³"},
        {"kg·m⁻³", "mass/volume", 1, "kg/m³"},
        {"kg⋅m**-3", "mass/volume", 1, "kg/m³"},
        {"g/cm3", "mass/volume", 1000, "g/cm³"},
        {"lb/ft³", "mass/volume", 16.018463373960138, "lb/ft³"},
        {"lb/ft^3", "mass/volume", 16.018463373960138, "lb/ft³"},
        {"W/(m·K)", "power/(length·temperature)", 1, "W/(m·K)"},
        {"W/(m K)", "power/(length·temperature)", 1, "W/(m K)"},
        {"W/(m*K)", "power/(length·temperature)", 1, "W/(m*K)"}, // declared, as typed
        // A name read ignoring case is written as declared.
        {"KG/M^3", "mass/volume", 1, "kg/m³"},
        {"LB", "mass", 0.45359237, "lb"},
        {"lbf·ft", "energy", 1.3558179483314003, "lbf·ft"},
        {"ft*lbf", "energy", 1.3558179483314003, "ft*lbf"},
        // Torque and energy names are declared units, never a length times the pound mass.
        {"ft-lb", "energy", 1.3558179483314003, "ft-lb"},
        {"ft·lbf", "energy", 1.3558179483314003, "ft·lbf"},
        {"lb-ft", "energy", 1.3558179483314003, "lb-ft"},
        {"foot-pound", "energy", 1.3558179483314003, "foot-pound"},
        {"foot-pounds", "energy", 1.3558179483314003, "foot-pounds"},
        {"inch-pound", "energy", 0.1129848290276167, "inch-pound"},
        {"inch-pounds", "energy", 0.1129848290276167, "inch-pounds"},
        {"in-lb", "energy", 0.1129848290276167, "in-lb"},
        {"in·lbf", "energy", 0.1129848290276167, "in·lbf"},
        {"ft-lb/s", "power", 1.3558179483314003, "ft-lb/s"},
        {"N-m/s", "power", 1, "N-m/s"},
        {"ft/s2", "length/time²", 0.3048, "ft/s²"},
        {"gal/min", "volume/time", 6.30901964e-05, "gal/min"},
        {"BTU/(h·ft²·°F)", "power/(area·temperature)", 5.678263341113488, "Btu/(h·ft²·°F)"},
        {"BTU/(hr ft2 F)", "power/(area·temperature)", 5.678263341113488, "Btu/(hr·ft²·F)"},
        {"N/mm²", "pressure", 1e6, "N/mm²"},
        {"lbf/in2", "pressure", 6894.757293168362, "lbf/in2"}, // psi's own name
        {"kip/in^2", "pressure", 6894757.293168361, "kip/in²"},
        // After "/", the factors up to the next "/" are the denominator.
        {"J/kg·K", "energy/(mass·temperature)", 1, "J/(kg·K)"},
        {"J/kg K", "energy/(mass·temperature)", 1, "J/(kg·K)"},
        {"m/s/s", "length/time²", 1, "m/(s·s)"},
        {"m/s·s", "length/time²", 1, "m/(s·s)"},
        {"(m/s)/s", "length/time²", 1, "m/(s·s)"},
        {"m/(s/s)", "length", 1, "m·s/s"},
        // "-" between names joins them; before digits it is an exponent's sign.
        {"kW-h", "energy", 3.6e6, "kW·h"},
        {"kN-h", "length·mass/time", 3.6e6, "kN·h"},
        {"m-lb", "length·mass", 0.45359237, "m·lb"},
        {"s-1", "frequency", 1, "1/s"},
        {"m2", "area", 1, "m2"}, // a declared name as a whole
        {"m2·s-2", "energy/mass", 1, "m²/s²"},
        {"(m/s)^2", "energy/mass", 1, "m²/s²"},
        {"(m/s)²", "energy/mass", 1, "m²/s²"},
        {"m^-1", "1/length", 1, "1/m"},
        {"m^−1", "1/length", 1, "1/m"},
        {"m^0", "dimensionless", 1, "1"},
        // Blanks multiply, but never run names together; a name that holds a blank is one.
        {"m s", "length·time", 1, "m·s"},
        {"m·s", "length·time", 1, "m·s"}, // not ms, which the index would read
        {"kg m/s2", "force", 1, "kg·m/s²"},
        {"sq ft", "area", 0.09290304, "sq ft"},
        {"sq ft/s", "length²/time", 0.09290304, "sq ft/s"},
        {"N m", "energy", 1, "N m"},
        // Prefixes inside expressions, data rates, rotations.
        {"Mbit/s", "information/time", 1e6, "Mbit/s"},
        {"MB/s", "information/time", 8e6, "MB/s"},
        {"KiB/ms", "information/time", 8192000, "KiB/ms"},
        {"mm²/s", "length²/time", 1e-6, "mm²/s"},
        {"rpm", "plane angle/time", 0.10471975511965978, "rpm"},
        {"rad/s", "plane angle/time", 1, "rad/s"},
        {"µF·kV", "electric charge", 1e-3, "µF·kV"},
    };
    for (const auto& row : rows) {
        // Names the expression in a failure of any of the three checks below.
        SCOPED_TRACE(row.expression);
        const algebra::TReducedUnit unit = ReadUnitExpression(row.expression).Unit;
        EXPECT_EQ(unit.Dimension.Name(), row.dimension);
        // Each expected factor is rounded on its own: psi is 6894.757293168362 and kip/in²
        // 6894757.293168361, whose last digits differ. The double is streamed because a failure
        // would otherwise print just two integers.
        EXPECT_EQ(Bits(unit.Factor.ToDouble()), Bits(row.factor)) << unit.Factor.ToDouble();
        EXPECT_EQ(unit.Text, row.text);
    }
}

// A temperature name alone is a point on a scale and carries the scale's zero; inside a compound
// it is a difference, where an offset has no meaning.
TEST(UnitExpression, TemperaturesArePointsAloneAndDifferencesInCompounds) {
    const algebra::TReducedUnit alone = ReadUnitExpression("°C").Unit;
    ASSERT_TRUE(alone.PointZero.has_value());
    // 5463/20 is 273.15, the Celsius zero in kelvins. The fraction is compared exactly, since no
    // binary double holds 273.15.
    EXPECT_EQ(*alone.PointZero, algebra::TRational(5463, 20));
    const algebra::TReducedUnit compound = ReadUnitExpression("W/(m·°C)").Unit;
    EXPECT_FALSE(compound.PointZero.has_value());
    EXPECT_TRUE(compound.TemperatureDifference);
    // The list holds the name as typed, "degF" and not "°F".
    EXPECT_EQ(ReadUnitExpression("Btu/(hr·ft²·degF)").TemperatureDifferences,
              std::vector<std::string>{"degF"});
    // Kelvin in a compound is not listed, and neither is a temperature standing alone, which stays
    // a point.
    EXPECT_TRUE(ReadUnitExpression("W/(m·K)").TemperatureDifferences.empty());
    EXPECT_TRUE(ReadUnitExpression("°F").TemperatureDifferences.empty());
}

// A name is listed only when it was read as a declared unit, so the spelling decides, not the
// size.
TEST(UnitExpression, NamesWhoseLinesShowTradeValues) {
    EXPECT_EQ(ReadUnitExpression("lb/ft³").CatalogueDiffers, std::vector<std::string>{"lb/ft³"});
    // The second psi is not listed again, and the names keep the order in which they first appear.
    EXPECT_EQ(ReadUnitExpression("psi/Btu·psi").CatalogueDiffers,
              (std::vector<std::string>{"psi", "Btu"}));
    // With "^3" the text is composed from lb and ft, so nothing is listed, although its factor
    // equals that of "lb/ft³".
    EXPECT_TRUE(ReadUnitExpression("lb/ft^3").CatalogueDiffers.empty());
}

TEST(UnitExpression, Errors) {
    // One level beyond the limit of 16. The twin below sits exactly on it and must still read, its
    // parentheses leaving no trace in the text.
    const std::string tooDeep = std::string(17, '(') + "m" + std::string(17, ')');
    const std::string deepEnough = std::string(16, '(') + "m" + std::string(16, ')');
    EXPECT_EQ(ReadUnitExpression(deepEnough).Unit.Text, "m");
    // Blanks count towards the limit and "·" takes two bytes in UTF-8: 1 + 255 + 2 + 1 is 259
    // bytes, over the 256 allowed.
    const std::string tooLong = "m" + std::string(255, ' ') + "·s";
    const struct {
        std::string expression;
        // The exponent bound applies to the combined power: "m^24·m" and "(m^5)^5" both reach 25.
        // The twenty-digit exponent does not fit in 64 bits and must give the same message instead
        // of wrapping round.
        std::string message;
    } rows[] = {
        {"kg/", "missing unit in 'kg/'"},
        {"/s", "missing unit in '/s'"},
        {"kg//m", "missing unit in 'kg//m'"},
        {"m·", "missing unit in 'm·'"},
        {"", "missing unit in ''"},
        {"m 2", "missing unit in 'm 2'"},
        {"L/100 km", "missing unit in 'L/100 km'"},
        {"W/(m·K", "unbalanced parentheses in 'W/(m·K'"},
        {"m)", "unbalanced parentheses in 'm)'"},
        {"m^", "missing exponent in 'm^'"},
        {"m^x", "missing exponent in 'm^x'"},
        {"m⁻", "missing exponent in 'm⁻'"},
        {tooDeep, "parentheses nested deeper than 16 in '" + tooDeep + "'"},
        {tooLong, "a unit expression longer than 256 bytes"},
        {"k m", "unknown unit 'k'"},
        {"ton/h", "'ton' names units of different sizes: Tons (Mass), Tons (Heat Flow Rate)"},
        {"m^25", "a unit's exponent beyond ±24"},
        {"m^24·m", "a unit's exponent beyond ±24"},
        {"(m^5)^5", "a unit's exponent beyond ±24"},
        {"m^99999999999999999999", "a unit's exponent beyond ±24"},
    };
    for (const auto& row : rows) {
        try {
            ReadUnitExpression(row.expression);
            // Reached only when the reader returns without throwing. It records the failure and
            // lets the remaining rows run.
            ADD_FAILURE() << row.expression;
        } catch (const Exception& error) {
            // Any error derived from Exception is caught here, so the message alone tells whether
            // the right check fired.
            EXPECT_EQ(error.Message(), row.message) << row.expression;
        }
    }
}

// The bound includes 24 itself in both directions, and nested powers multiply before it is
// applied: -4 times 6 is -24.
TEST(UnitExpression, TheExponentBoundHolds) {
    EXPECT_EQ(ReadUnitExpression("m^24").Unit.Dimension, algebra::dimensions::Length.Power(24));
    EXPECT_EQ(ReadUnitExpression("(m^-4)^6").Unit.Dimension,
              algebra::dimensions::Length.Power(-24));
}

} // namespace
} // namespace menzar
