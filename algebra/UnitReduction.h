#pragma once
// A unit expression reduced to what it measures: a dimension and an exact factor to the coherent
// SI unit of that dimension. Conversions between two reduced units multiply exact fractions and
// round once, at the end.
//
// Temperatures: a temperature scale standing alone (°C, °F, K) is a point on its scale, and two
// such convert as points (-40 °C is -40 °F). Within a compound or raised to a power, a scale whose
// zero is not absolute counts as a temperature difference (W/(m·°C) is W/(m·K)), and the
// conversion says so.
// Rotations and cycles: two sides whose dimensions differ only by one plane angle, both rates
// (rpm and Hz, rad/s and Hz), convert by counting one revolution (2π rad) as one cycle, and the
// conversion says so.

#include "algebra/Dimension.h"
#include "algebra/Rational.h"
#include "platform/Exception.h"

#include <optional>
#include <span>
#include <string>

namespace menzar::algebra {

// What one declared unit is in the coherent SI unit of its dimension.
struct TUnitMeasure {
    TDimension Dimension;
    TRational Factor = 1; // SI units in one unit (for a temperature scale, one degree in kelvins)
    TRational Zero = 0;   // a temperature scale's zero in kelvins; 0 for every other unit
};

// One factor of a product of units: the unit raised to its exponent.
struct TUnitPower {
    const TUnitMeasure* Measure;
    int Exponent = 1;
};

// A unit expression as the algebra sees it. Text is the expression as the answer writes it.
struct TReducedUnit {
    std::string Text;
    TDimension Dimension;
    TRational Factor = 1;
    std::optional<TRational> PointZero; // a temperature scale alone: converts as a point
    bool TemperatureDifference = false; // a scale with a zero of its own stands in a compound
};

// The product of the powers. Raises EAlgebraError when an exponent leaves ±MaxExponent.
TReducedUnit Reduce(std::string text, std::span<const TUnitPower> powers);

// Two units that measure different things: "cannot convert kg/m³ (mass/volume) to W (power)".
class EDimensionError : public Exception {
public:
    EDimensionError(const TReducedUnit& from, const TReducedUnit& to);
};

struct TConverted {
    double Value = 0;
    bool RevolutionAsCycle = false;     // one revolution was counted as one cycle
    bool TemperatureDifference = false; // a side holds a temperature scale as a difference
};

// `value` in `from` expressed in `to`: the exact result rounded once to the nearest double.
// Raises EDimensionError for units of different dimensions, EOverflow for a result beyond the
// doubles, EInvalidOp for a value that is no finite number.
TConverted Convert(double value, const TReducedUnit& from, const TReducedUnit& to);

// The same conversion of an exact amount, its result left exact; raises EDimensionError.
struct TConvertedExactly {
    TRational Value;
    bool RevolutionAsCycle = false;
    bool TemperatureDifference = false;
};
TConvertedExactly ConvertExactly(const TRational& amount, const TReducedUnit& from,
                                 const TReducedUnit& to);

} // namespace menzar::algebra
