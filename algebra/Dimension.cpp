/*
 * Writes dimensions as text for messages, and raises the error for an exponent out of bounds. Name
 * first looks for a dimension with a name of its own and otherwise spells it out from the base
 * quantities; CoherentUnit always spells it out, with unit symbols. Both go through Quotient,
 * which has Factors collect the positive exponents for the numerator and the negative ones for the
 * denominator.
 */
#include "algebra/Dimension.h"

#include "algebra/AlgebraError.h"

#include <string_view>

namespace menzar::algebra {
namespace {

using namespace dimensions;

// Indexed by the value of TQuantity, like QuantitySymbols, so both must follow the order of that
// enum. A missing last entry would compile and leave an empty name.
constexpr std::string_view QuantityNames[QuantityCount] = {
    "length",
    "mass",
    "time",
    "electric current",
    "temperature",
    "amount of substance",
    "luminous intensity",
    "plane angle",
    "currency",
    "information",
};

// The table of these is a constant, so an entry whose exponents went out of bounds would fail to
// compile.
struct TNamedDimension {
    TDimension Dimension;
    std::string_view Name;
};

// The SI's derived quantities by their names; quotients by what they divide ("mass/volume").
constexpr TNamedDimension NamedDimensions[] = {
    {One, "dimensionless"},
    {Area, "area"},
    {Volume, "volume"},
    {Frequency, "frequency"},
    {Length / Time, "length/time"},
    {Length / Time.Power(2), "length/time²"},
    {Mass / Volume, "mass/volume"},
    {Volume / Mass, "volume/mass"},
    {Volume / Time, "volume/time"},
    {Mass / Time, "mass/time"},
    {Force, "force"},
    {Pressure, "pressure"},
    {Energy, "energy"},
    {Power, "power"},
    {Energy / Mass, "energy/mass"},
    {Energy / (Mass * Temperature), "energy/(mass·temperature)"},
    {Power / Area, "power/area"},
    {Power / (Area * Temperature), "power/(area·temperature)"},
    {Power / (Length * Temperature), "power/(length·temperature)"},
    {Angle / Time, "plane angle/time"},
    {Angle * Angle, "solid angle"},
    {Charge, "electric charge"},
    {Voltage, "voltage"},
    {Voltage / Current, "electric resistance"},
    {Current / Voltage, "electric conductance"},
    {Charge / Voltage, "capacitance"},
    {Voltage * Time, "magnetic flux"},
    {Voltage * Time / Area, "magnetic flux density"},
    {Voltage * Time / Current, "inductance"},
    {Luminosity * Angle * Angle, "luminous flux"},
    {Luminosity * Angle * Angle / Area, "illuminance"},
    {Amount / Time, "catalytic activity"},
    {Information / Time, "information/time"},
};

constexpr std::string_view QuantitySymbols[QuantityCount] = {
    "m", "kg", "s", "A", "K", "mol", "cd", "rad", "EUR", "bit",
};

// The base quantities whose exponent has the sign `sign` (+1 or -1) by their `names`, as
// "length·mass²".
std::string Factors(const TDimension& dimension, int sign,
                    const std::string_view (&names)[QuantityCount], int& count) {
    std::string text;
    count = 0;
    for (std::size_t q = 0; q < QuantityCount; ++q) {
        // With a sign of -1 an exponent of -2 counts as 2, so the same loop serves the
        // denominator; zeros and exponents of the other sign are skipped.
        const int exponent = dimension.Exponent(static_cast<TQuantity>(q)) * sign;
        if (exponent <= 0) continue;
        text.append(count++ == 0 ? "" : "·").append(names[q]);
        if (exponent > 1) text.append(Superscript(exponent));
    }
    return text;
}

// The dimension as a quotient of products of the base quantities' `names`.
std::string Quotient(const TDimension& dimension, const std::string_view (&names)[QuantityCount]) {
    int above = 0, below = 0;
    const std::string numerator = Factors(dimension, 1, names, above);
    const std::string denominator = Factors(dimension, -1, names, below);
    if (below == 0) return above == 0 ? "1" : numerator;
    // Only a denominator of several factors needs brackets: pressure is "kg/(m·s²)", frequency
    // "1/s".
    return (above == 0 ? std::string("1") : numerator) + "/" +
           (below > 1 ? "(" + denominator + ")" : denominator);
}

} // namespace

std::string Superscript(int exponent) {
    // Strings, not characters, because a superscript digit takes more than one byte in UTF-8.
    static constexpr std::string_view Digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    // The digits come last first, so each goes in at the front: 12 gives "²", then "¹²". Zero
    // would give an empty text.
    for (; exponent != 0; exponent /= 10)
        text.insert(0, Digits[exponent % 10]);
    return text;
}

void RaiseExponentBeyondBound() {
    throw EAlgebraError("a unit's exponent beyond ±" + std::to_string(MaxExponent));
}

std::string TDimension::Name() const {
    // Only exponents are compared, so a force times a length is called "energy" whatever it was
    // meant as.
    for (const TNamedDimension& named : NamedDimensions)
        if (named.Dimension == *this) return std::string(named.Name);
    return Quotient(*this, QuantityNames);
}

std::string TDimension::CoherentUnit() const {
    return Quotient(*this, QuantitySymbols);
}

} // namespace menzar::algebra
