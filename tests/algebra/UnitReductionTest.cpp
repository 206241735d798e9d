// Unit expressions reduced and converted with one rounding: results compared bit for bit with the
// exact quotients of the definitions, rounded once; temperature points and differences; the
// cycle rule; the dimension error.

#include "algebra/UnitReduction.h"
#include "algebra/AlgebraError.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace menzar::algebra {
namespace {

using namespace dimensions;

// Reads the text exactly; a double literal such as 0.3048 would bring its own rounding into the
// definition and spoil the comparison of bits.
TRational D(const char* decimal) {
    return TRational::Decimal(decimal);
}

// A few units as their definitions give them (NIST SP 811, BIPM).
const TUnitMeasure m{Length}, kg{Mass}, s{Time}, K{Temperature}, rad{Angle}, J{Energy}, W{Power},
    Hz{Frequency}, g{Mass, TRational(1, 1000)}, cm{Length, TRational(1, 100)},
    ft{Length, D("0.3048")}, in{Length, D("0.0254")}, lb{Mass, D("0.45359237")},
    lbf{Force, D("0.45359237") * D("9.80665")}, h{Time, 3600}, min{Time, 60},
    Btu{Energy, D("1055.05585262")}, rev{Angle, 2 * TRational::Pi()},
    eV{Energy, D("1.602176634e-19")}, degC{Temperature, 1, D("273.15")},
    degF{Temperature, TRational(5, 9), D("459.67") * TRational(5, 9)},
    degR{Temperature, TRational(5, 9)};

// Refers to a unit without copying it, so the unit must outlive the term. The default exponent
// lets {g} stand for the first power.
struct TTerm {
    const TUnitMeasure& Unit;
    int Exponent = 1;
};

// The text is the label that appears in messages, while the terms carry the meaning; a row has to
// keep the two in agreement. The addresses taken here are those of the unit constants above,
// reached through the reference in each term, so they stay valid after the list of terms is gone.
TReducedUnit Unit(const char* text, std::initializer_list<TTerm> terms) {
    std::vector<TUnitPower> powers;
    for (const TTerm& term : terms)
        powers.push_back({&term.Unit, term.Exponent});
    return Reduce(text, powers);
}

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// A temperature standing alone converts as a point, with its zero: 98.6 °F is (98.6 + 459.67) *
// 5/9 - 273.15 = 37 °C. Within a compound or a power only the size of the degree counts, so 10 °C²
// is 10 K². The row from 491.67 °R would give 0 for the decimal number, but the double nearest to
// it is slightly off, and the exact arithmetic brings out that remainder.
TEST(UnitReduction, Conversions) {
    const struct {
        double value;
        TReducedUnit from, to;
        double expected;
    } rows[] = {
        {1, Unit("g/cm³", {{g}, {cm, -3}}), Unit("lb/ft³", {{lb}, {ft, -3}}), 62.42796057614461},
        {1, Unit("psi", {{lbf}, {in, -2}}), Unit("Pa", {{kg}, {m, -1}, {s, -2}}),
         6894.757293168362},
        {1, Unit("Btu/(h·ft²·°F)", {{Btu}, {h, -1}, {ft, -2}, {degF, -1}}),
         Unit("W/(m²·K)", {{W}, {m, -2}, {K, -1}}), 5.678263341113488},
        {1, Unit("ft/s²", {{ft}, {s, -2}}), Unit("m/s²", {{m}, {s, -2}}), 0.3048},
        {1, Unit("eV", {{eV}}), Unit("J", {{J}}), 1.602176634e-19},
        {3, Unit("lb·ft", {{lb}, {ft}}), Unit("kg·m", {{kg}, {m}}), 0.414764863128}, // exact
        {1e300, Unit("m³", {{m, 3}}), Unit("in³", {{in, 3}}), 6.102374409473228e+304},
        {98.6, Unit("°F", {{degF}}), Unit("°C", {{degC}}), 37.0},
        {-40, Unit("°C", {{degC}}), Unit("°F", {{degF}}), -40.0},
        {0, Unit("K", {{K}}), Unit("°F", {{degF}}), -459.67},
        {491.67, Unit("°R", {{degR}}), Unit("°C", {{degC}}),
         8.842309600570136e-15}, // 491.67 as held
        {1, Unit("W/(m·°C)", {{W}, {m, -1}, {degC, -1}}), Unit("W/(m·K)", {{W}, {m, -1}, {K, -1}}),
         1.0},
        {10, Unit("°C²", {{degC, 2}}), Unit("K²", {{K, 2}}), 10.0}, // a power is a difference
    };
    for (const auto& row : rows)
        EXPECT_EQ(Bits(Convert(row.value, row.from, row.to).Value), Bits(row.expected))
            << row.value << " " << row.from.Text << " in " << row.to.Text;
}

// The flag is raised when a scale with a shifted zero, such as °C, is used for a difference. A
// point converted as a point does not raise it, and neither does the kelvin.
TEST(UnitReduction, TemperatureDifferenceIsReported) {
    const TReducedUnit perDegC = Unit("W/(m·°C)", {{W}, {m, -1}, {degC, -1}});
    const TReducedUnit perK = Unit("W/(m·K)", {{W}, {m, -1}, {K, -1}});
    EXPECT_TRUE(Convert(1, perDegC, perK).TemperatureDifference);
    EXPECT_FALSE(Convert(1, perK, perK).TemperatureDifference); // the kelvin's zero is absolute
    EXPECT_FALSE(Convert(1, Unit("°C", {{degC}}), Unit("K", {{K}})).TemperatureDifference);
    EXPECT_FALSE(Unit("°C", {{degC}}).TemperatureDifference);
    EXPECT_TRUE(Unit("K", {{K}}).PointZero->IsZero());
    // The metres cancel and leave a plain temperature dimension, yet the unit was not written as a
    // lone temperature, so it has no point zero.
    EXPECT_FALSE(Unit("°C·m/m", {{degC}, {m}, {m, -1}}).PointZero);
}

TEST(UnitReduction, RevolutionCountedAsCycle) {
    const TReducedUnit rpm = Unit("rpm", {{rev}, {min, -1}});
    const TReducedUnit hertz = Unit("Hz", {{Hz}});
    const TReducedUnit radPerS = Unit("rad/s", {{rad}, {s, -1}});
    // 60 rev/min is one revolution per second, which counts as 1 Hz although the two dimensions
    // differ by a plane angle; the flag tells the caller that this rule was used.
    const TConverted sixty = Convert(60, rpm, hertz);
    EXPECT_EQ(Bits(sixty.Value), Bits(1.0));
    EXPECT_TRUE(sixty.RevolutionAsCycle);
    // The same rule holds for radians: 2π rad/s is one cycle per second, and back again.
    EXPECT_EQ(Bits(Convert(6.283185307179586, radPerS, hertz).Value), Bits(1.0));
    EXPECT_EQ(Bits(Convert(1, hertz, radPerS).Value), Bits(6.283185307179586));
    // Both sides are plane angle over time here, so the ordinary conversion applies and the flag
    // stays down.
    const TConverted same = Convert(1, rpm, radPerS);
    EXPECT_EQ(Bits(same.Value), Bits(0.10471975511965978)); // 2π/60, no cycle involved
    EXPECT_FALSE(same.RevolutionAsCycle);
}

TEST(UnitReduction, DimensionError) {
    // Returns the error's text, or "converted" when no error came, so that a conversion wrongly
    // let through shows up as a mismatch.
    const auto message = [](const TReducedUnit& from, const TReducedUnit& to) {
        try {
            Convert(1, from, to);
            return std::string("converted");
        } catch (const EDimensionError& error) {
            return error.Message();
        }
    };
    EXPECT_EQ(message(Unit("kg/m³", {{kg}, {m, -3}}), Unit("W", {{W}})),
              "cannot convert kg/m³ (mass/volume) to W (power)");
    // One plane angle apart, but no rate: no cycle to count.
    EXPECT_EQ(message(Unit("rad", {{rad}}), Unit("m/m", {{m}, {m, -1}})),
              "cannot convert rad (plane angle) to m/m (dimensionless)");
    // The cycle rule covers a single plane angle over time; with the angle squared the dimensions
    // are simply different.
    EXPECT_EQ(message(Unit("rad²/s", {{rad, 2}, {s, -1}}), Unit("Hz", {{Hz}})),
              "cannot convert rad²/s (plane angle²/time) to Hz (frequency)");
}

TEST(UnitReduction, Failures) {
    // The exponent 25 is beyond the bound of 24, so this fails while the unit is reduced, before
    // there is anything to convert.
    EXPECT_THROW(Unit("m²⁵", {{m, 25}}), EAlgebraError);
    // One m⁴ is 10^8 cm⁴, so the result would be 1e309, beyond the largest double of about
    // 1.8e308.
    EXPECT_THROW(Convert(1e301, Unit("m⁴", {{m, 4}}), Unit("cm⁴", {{cm, 4}})), EOverflow);
    // The value is turned into an exact fraction first, and infinity has none.
    EXPECT_THROW(Convert(INFINITY, Unit("m", {{m}}), Unit("cm", {{cm}})), EInvalidOp);
}

} // namespace
} // namespace menzar::algebra
