/*
 * Holds the extra units, the symbol clashes and the prefixes as constant tables, and hands each
 * out as a read-only span. Unit rows are built by Unit and SiUnit from a dimension, often one
 * composed just above the tables, so a change to a composed dimension reaches every row that uses
 * it. The tables have static storage, so the spans stay valid for the whole run. Clashes refers to
 * rows of Units by plain text, so the two must be edited together.
 */
#include "names/DeclaredUnits.h"

#include "catalogues/StdConvsTexts.h"
#include "catalogues/TemperatureTimeTexts.h"

namespace menzar {
namespace {

using namespace algebra::dimensions;

constexpr algebra::TDimension SolidAngle = Angle * Angle;
constexpr algebra::TDimension Resistance = Voltage / Current;
constexpr algebra::TDimension Capacitance = Charge / Voltage;
// Wb, T, H and Gs all derive from this, which gives T and Gs one dimension: 1 Gs is 1e-4 T.
constexpr algebra::TDimension MagneticFlux = Voltage * Time;
constexpr algebra::TDimension LuminousFlux = Luminosity * SolidAngle;
constexpr algebra::TDimension Viscosity = Pressure * Time;

// The arguments follow the field order of TDeclaredUnit, which the braces fill by position;
// symbols, names and exact share one type, so a swapped pair would still compile. The exact text
// is passed on unevaluated: kip keeps its product 1000*0.45359237*9.80665, about 4448.22 newtons.
constexpr TDeclaredUnit Unit(std::string_view symbols, std::string_view names,
                             algebra::TDimension dimension, std::string_view exact,
                             TUnitSystem system, TPrefixes prefixes) {
    return {symbols, names, dimension, exact, system, prefixes};
}

// A coherent SI unit: one of it is one, and it takes the SI prefixes.
constexpr TDeclaredUnit SiUnit(std::string_view symbols, std::string_view names,
                               algebra::TDimension dimension) {
    return Unit(symbols, names, dimension, "1", TUnitSystem::Si, TPrefixes::Si);
}

// Definitions from the SI Brochure (9th edition) and NIST SP 811, appendix B.
constexpr TDeclaredUnit Units[] = {
    SiUnit("A", "ampere|amperes|amp|amps", Current),
    SiUnit("mol", "mole|moles", Amount),
    SiUnit("cd", "candela|candelas", Luminosity),
    SiUnit("sr", "steradian|steradians", SolidAngle),
    SiUnit("C", "coulomb|coulombs", Charge),
    SiUnit("V", "volt|volts", Voltage),
    SiUnit("F", "farad|farads", Capacitance),
    SiUnit("Ω", "ohm|ohms", Resistance),
    SiUnit("S", "siemens", One / Resistance),
    SiUnit("Wb", "weber|webers", MagneticFlux),
    SiUnit("T", "tesla|teslas", MagneticFlux / Area),
    SiUnit("H", "henry|henries|henrys", MagneticFlux / Current),
    SiUnit("Hz", "hertz", Frequency),
    SiUnit("lm", "lumen|lumens", LuminousFlux),
    SiUnit("lx", "lux", LuminousFlux / Area),
    SiUnit("Bq", "becquerel|becquerels", Frequency),
    SiUnit("Gy", "gray|grays", Energy / Mass),
    SiUnit("Sv", "sievert|sieverts", Energy / Mass),
    SiUnit("kat", "katal|katals", Amount / Time),
    Unit("Da", "dalton|daltons", Mass, "1.66053906660e-27", TUnitSystem::AcceptedWithSi,
         TPrefixes::Si),
    Unit("eV", "electronvolt|electronvolts|electron volt|electron volts", Energy, "1.602176634e-19",
         TUnitSystem::AcceptedWithSi, TPrefixes::Si),
    Unit("erg", "ergs", Energy, "1e-7", TUnitSystem::Cgs, TPrefixes::None),
    Unit("P", "poise", Viscosity, "0.1", TUnitSystem::Cgs, TPrefixes::Si),
    Unit("St", "stokes", Area / Time, "1e-4", TUnitSystem::Cgs, TPrefixes::Si),
    Unit("Gs", "gauss", MagneticFlux / Area, "1e-4", TUnitSystem::Cgs, TPrefixes::None),
    Unit("Ah", "ampere hour|ampere hours|amp hour|amp hours", Charge, "3600",
         TUnitSystem::AcceptedWithSi, TPrefixes::Si),
    Unit("rpm", "revolutions per minute|rev/min|r/min", Angle / Time, "2*pi/60",
         TUnitSystem::Customary, TPrefixes::None),
    Unit("kip", "kips|kilopound force", Force, "1000*0.45359237*9.80665", TUnitSystem::Customary,
         TPrefixes::None),
    Unit("bit|b", "bits", Information, "1", TUnitSystem::Information, TPrefixes::SiAndBinary),
    Unit("B", "byte|bytes|octet|octets", Information, "8", TUnitSystem::Information,
         TPrefixes::SiAndBinary),
};

// The last column repeats the first name in the losing unit's row of Units, such as "farad" for F.
constexpr TNameClash Clashes[] = {
    {"F", texts::temperature_time::Fahrenheit, "farad"},
    {"C", texts::temperature_time::Celsius, "coulomb"},
    {"cd", texts::std_convs::Cords, "candela"},
    {"St", texts::std_convs::Stones, "stokes"},
};

// Micro has three rows, for the micro sign, the Greek mu and the letter u. A text beginning with
// "da" fits both "d" and "da", so the first match need not be the right one.
constexpr TPrefix SiTable[] = {
    {"q", 10, -30}, {"r", 10, -27}, {"y", 10, -24}, {"z", 10, -21}, {"a", 10, -18}, {"f", 10, -15},
    {"p", 10, -12}, {"n", 10, -9},  {"µ", 10, -6},  {"μ", 10, -6},  {"u", 10, -6},  {"m", 10, -3},
    {"c", 10, -2},  {"d", 10, -1},  {"da", 10, 1},  {"h", 10, 2},   {"k", 10, 3},   {"M", 10, 6},
    {"G", 10, 9},   {"T", 10, 12},  {"P", 10, 15},  {"E", 10, 18},  {"Z", 10, 21},  {"Y", 10, 24},
    {"R", 10, 27},  {"Q", 10, 30},
};

// With the byte's 8 bits, "KiB" comes to 2^10 * 8 = 8192 bits. Only the bit and byte rows ask for
// these prefixes.
constexpr TPrefix BinaryTable[] = {
    {"Ki", 2, 10}, {"Mi", 2, 20}, {"Gi", 2, 30}, {"Ti", 2, 40},
    {"Pi", 2, 50}, {"Ei", 2, 60}, {"Zi", 2, 70}, {"Yi", 2, 80},
};

} // namespace

// The span takes its length from the array, so a new row needs no count.
std::span<const TDeclaredUnit> DeclaredUnits() {
    return Units;
}

std::span<const TNameClash> NameClashes() {
    return Clashes;
}

std::span<const TPrefix> SiPrefixes() {
    return SiTable;
}

std::span<const TPrefix> BinaryPrefixes() {
    return BinaryTable;
}

} // namespace menzar
