#pragma once
// The dimension of a quantity: its exponents over the seven SI base quantities, and over three
// counted quantities that the SI takes as 1 but that must not mix in a converter: plane angle
// (so that rpm meets rad/s but not Hz unnoticed), currency and information (the bit).

#include <array>
#include <cstdint>
#include <string>

namespace menzar::algebra {

enum class TQuantity : std::uint8_t {
    Length,
    Mass,
    Time,
    Current,
    Temperature,
    Amount,
    Luminosity,
    Angle,
    Currency,
    Information,
};
inline constexpr std::size_t QuantityCount = 10;

// No exponent of a unit expression goes beyond this either way: far above any unit in use, low
// enough that exact factors stay small.
inline constexpr int MaxExponent = 24;

// Raises EAlgebraError: an exponent went beyond ±MaxExponent.
[[noreturn]] void RaiseExponentBeyondBound();

class TDimension {
public:
    constexpr TDimension() = default; // dimensionless
    constexpr explicit TDimension(TQuantity quantity) {
        exponents_[static_cast<std::size_t>(quantity)] = 1;
    }

    constexpr int Exponent(TQuantity quantity) const {
        return exponents_[static_cast<std::size_t>(quantity)];
    }

    // Raise EAlgebraError when an exponent would go beyond ±MaxExponent.
    friend constexpr TDimension operator*(const TDimension& a, const TDimension& b) {
        return a.Combined(b, 1);
    }
    friend constexpr TDimension operator/(const TDimension& a, const TDimension& b) {
        return a.Combined(b, -1);
    }
    constexpr TDimension Power(int exponent) const {
        Checked(exponent); // before the products, which it keeps in range
        TDimension power;
        for (std::size_t q = 0; q < QuantityCount; ++q)
            power.exponents_[q] = Checked(exponents_[q] * exponent);
        return power;
    }

    friend constexpr bool operator==(const TDimension&, const TDimension&) = default;

    // What the dimension is called in messages: "power", "mass/volume", "length/time²"; one
    // without a name of its own is written from its base quantities ("length·mass/time").
    std::string Name() const;
    // The coherent unit of the dimension, written with the base units' symbols: "kg/m³", "m·s";
    // "1" for the dimensionless. The counted quantities are written "rad", "EUR" and "bit".
    std::string CoherentUnit() const;

private:
    static constexpr std::int8_t Checked(int exponent) {
        if (exponent > MaxExponent || exponent < -MaxExponent) RaiseExponentBeyondBound();
        return static_cast<std::int8_t>(exponent);
    }
    constexpr TDimension Combined(const TDimension& other, int sign) const {
        TDimension combined;
        for (std::size_t q = 0; q < QuantityCount; ++q)
            combined.exponents_[q] = Checked(exponents_[q] + sign * other.exponents_[q]);
        return combined;
    }

    std::array<std::int8_t, QuantityCount> exponents_{};
};

// The base quantities as dimensions, for definitions written as products: Mass / Volume.
namespace dimensions {
inline constexpr TDimension One;
inline constexpr TDimension Length{TQuantity::Length};
inline constexpr TDimension Mass{TQuantity::Mass};
inline constexpr TDimension Time{TQuantity::Time};
inline constexpr TDimension Current{TQuantity::Current};
inline constexpr TDimension Temperature{TQuantity::Temperature};
inline constexpr TDimension Amount{TQuantity::Amount};
inline constexpr TDimension Luminosity{TQuantity::Luminosity};
inline constexpr TDimension Angle{TQuantity::Angle};
inline constexpr TDimension Currency{TQuantity::Currency};
inline constexpr TDimension Information{TQuantity::Information};

inline constexpr TDimension Area = Length * Length;
inline constexpr TDimension Volume = Area * Length;
inline constexpr TDimension Frequency = One / Time;
inline constexpr TDimension Force = Mass * Length / Time.Power(2);
inline constexpr TDimension Pressure = Force / Area;
inline constexpr TDimension Energy = Force * Length;
inline constexpr TDimension Power = Energy / Time;
inline constexpr TDimension Charge = Time * Current;
inline constexpr TDimension Voltage = Power / Current;
} // namespace dimensions

// A positive exponent in superscript digits, as units are written ("²", "¹²").
std::string Superscript(int exponent);

} // namespace menzar::algebra
