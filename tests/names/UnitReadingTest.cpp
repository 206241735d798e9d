// One unit name read as the algebra reads it: declared names as written, then prefixed symbols in
// their exact case, then declared names ignoring case; the clash table; the errors.

#include "names/UnitReading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace menzar {
namespace {

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

TEST(UnitReading, NamesAndPrefixes) {
    const struct {
        const char* name;
        const char* dimension;
        double factor;
    } rows[] = {
        // Declared names win over prefixed readings.
        {"m", "length", 1},
        {"mm", "length", 0.001},
        {"Mm", "length", 1e6},
        {"min", "time", 60},
        {"ft", "length", 0.3048},
        {"Pa", "pressure", 1},
        {"ms", "time", 0.001},
        {"kt", "length/time", 1852.0 / 3600},
        {"Gs", "magnetic flux density", 1e-4},
        {"cd", "volume", 3.624556363776},
        {"kW", "power", 1000}, // in two families, one unit
        {"kg", "mass", 1},
        // Prefixed readings, in their exact case.
        {"mPa", "pressure", 0.001},
        {"MPa", "pressure", 1e6},
        {"GPa", "pressure", 1e9},
        {"µm", "length", 1e-6},
        {"μm", "length", 1e-6},
        {"um", "length", 1e-6},
        {"Qm", "length", 1e30},
        {"qg", "mass", 1e-33},
        {"daN", "force", 10},
        {"GW", "power", 1e9},
        {"mrad", "plane angle", 0.001},
        {"kHz", "frequency", 1000},
        {"keV", "energy", 1.602176634e-16},
        {"mAh", "electric charge", 3.6},
        {"µL", "volume", 1e-9},
        {"ml", "volume", 1e-6},
        {"kt", "length/time", 1852.0 / 3600},
        {"Mt", "mass", 1e9},
        {"kbar", "pressure", 1e8},
        {"mK", "temperature", 0.001},
        // Bits and bytes, with SI and binary prefixes.
        {"bit", "information", 1},
        {"b", "information", 1},
        {"B", "information", 8},
        {"kB", "information", 8000},
        {"MB", "information", 8e6},
        {"Mb", "information", 1e6},
        {"Mbit", "information", 1e6},
        {"KiB", "information", 8192},
        {"GiB", "information", 8589934592},
        {"Yibit", "information", 1208925819614629174706176.0},
        // The clash table: the unit table's units keep the symbol, prefixes reach the others.
        {"F", "temperature", 5.0 / 9},
        {"C", "temperature", 1},
        {"St", "mass", 6.35029318},
        {"µF", "capacitance", 1e-6},
        {"farad", "capacitance", 1},
        {"mC", "electric charge", 0.001},
        {"coulomb", "electric charge", 1},
        {"cSt", "length²/time", 1e-6},
        {"stokes", "length²/time", 1e-4},
        {"candela", "luminous intensity", 1},
        {"mcd", "luminous intensity", 0.001},
        {"′", "plane angle", 0.00029088820866572158},
        // Ignoring case, only where nothing is read as written.
        {"KG", "mass", 1},
        {"LB", "mass", 0.45359237},
        {"mpa", "pressure", 1e6},
        {"BTU", "energy", 1055.05585262},
        {"MS", "electric conductance", 1e6}, // prefixed as written: megasiemens
        {"M", "length", 1},                  // a capital typed for a small letter
        {"G", "mass", 0.001},
        // Declared through psi in its family, yet exact here: 1000 lbf/in².
        {"ksi", "pressure", 6894757.2931683613},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TUnitReading reading = ReadUnitName(row.name);
        EXPECT_EQ(reading.Measure.Dimension.Name(), row.dimension);
        EXPECT_EQ(Bits(reading.Measure.Factor.ToDouble()), Bits(row.factor))
            << reading.Measure.Factor.ToDouble();
    }
}

TEST(UnitReading, TemperatureScalesKeepTheirZero) {
    EXPECT_EQ(ReadUnitName("°F").Measure.Zero, algebra::TRational(45967, 180));
    EXPECT_EQ(ReadUnitName("degC").Measure.Zero, algebra::TRational(5463, 20));
    EXPECT_TRUE(ReadUnitName("K").Measure.Zero.IsZero());
}

TEST(UnitReading, TradeValuesDifferFromTheirLines) {
    EXPECT_TRUE(ReadUnitName("psi").CatalogueDiffers);
    EXPECT_TRUE(ReadUnitName("lb/ft³").CatalogueDiffers);
    EXPECT_TRUE(ReadUnitName("ksi").CatalogueDiffers);
    EXPECT_FALSE(ReadUnitName("lb").CatalogueDiffers);
    EXPECT_FALSE(ReadUnitName("kPa").CatalogueDiffers);
    EXPECT_FALSE(ReadUnitName("eV").CatalogueDiffers);
}

TEST(UnitReading, Errors) {
    const struct {
        const char* name;
        const char* message;
    } rows[] = {
        {"k", "unknown unit 'k'"}, // one character is never read ignoring case
        {"I", "unknown unit 'I'"},
        {"kkg", "unknown unit 'kkg'"},
        {"Kim", "unknown unit 'Kim'"},   // binary prefixes only on bits and bytes
        {"KiPa", "unknown unit 'KiPa'"}, // likewise
        {"Kmm", "unknown unit 'Kmm'"},
        {"kmin", "unknown unit 'kmin'"}, // the minute takes no prefix
        {"USD", "unknown unit 'USD'"},   // an exchange rate is no exact factor
        {"MM", "'MM' may be any of: mm, Mm"},
        {"ton", "'ton' names units of different sizes: Tons (Mass), Tons (Heat Flow Rate)"},
        {"", "unknown unit ''"},
    };
    for (const auto& row : rows) {
        try {
            ReadUnitName(row.name);
            ADD_FAILURE() << row.name;
        } catch (const EUnitNameError& error) {
            EXPECT_EQ(error.Message(), row.message);
        }
    }
}

} // namespace
} // namespace menzar
