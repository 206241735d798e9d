#include "algebra/UnitReduction.h"

#include <cmath>
#include <utility>

namespace menzar::algebra {
namespace {

// Whether the dimensions of `with` and `without` differ by exactly one plane angle and both are
// rates (their time exponent is negative): rev/min against 1/s, rad/s against Hz.
bool OneAngleApart(const TDimension& with, const TDimension& without) {
    return with == without * dimensions::Angle && with.Exponent(TQuantity::Time) < 0 &&
           without.Exponent(TQuantity::Time) < 0;
}

} // namespace

TReducedUnit Reduce(std::string text, std::span<const TUnitPower> powers) {
    TReducedUnit reduced{std::move(text), {}, 1, std::nullopt, false};
    for (const TUnitPower& power : powers) {
        reduced.Dimension = reduced.Dimension * power.Measure->Dimension.Power(power.Exponent);
        reduced.Factor = reduced.Factor * power.Measure->Factor.Power(power.Exponent);
        if (!power.Measure->Zero.IsZero()) reduced.TemperatureDifference = true;
    }
    // A scale alone, to the first power: any other power leaves the dimension of temperature.
    if (powers.size() == 1 && reduced.Dimension == dimensions::Temperature) {
        reduced.PointZero = powers.front().Measure->Zero;
        reduced.TemperatureDifference = false;
    }
    return reduced;
}

EDimensionError::EDimensionError(const TReducedUnit& from, const TReducedUnit& to)
    : Exception("cannot convert " + from.Text + " (" + from.Dimension.Name() + ") to " + to.Text +
                " (" + to.Dimension.Name() + ")") {}

TConvertedExactly ConvertExactly(const TRational& amount, const TReducedUnit& from,
                                 const TReducedUnit& to) {
    TRational ratio = from.Factor / to.Factor;
    TConvertedExactly converted;
    converted.TemperatureDifference = from.TemperatureDifference || to.TemperatureDifference;
    if (from.Dimension != to.Dimension) {
        const TRational cycle = 2 * TRational::Pi(); // radians in one revolution
        if (OneAngleApart(from.Dimension, to.Dimension))
            ratio = ratio / cycle;
        else if (OneAngleApart(to.Dimension, from.Dimension))
            ratio = ratio * cycle;
        else
            throw EDimensionError(from, to);
        converted.RevolutionAsCycle = true;
    }
    if (from.PointZero && to.PointZero)
        converted.Value = (amount * from.Factor + *from.PointZero - *to.PointZero) / to.Factor;
    else
        converted.Value = amount * ratio;
    return converted;
}

TConverted Convert(double value, const TReducedUnit& from, const TReducedUnit& to) {
    if (!std::isfinite(value)) {
        ConvertExactly(0, from, to); // units of different dimensions are the first error
        throw EInvalidOp();
    }
    const TConvertedExactly exact = ConvertExactly(TRational::FromDouble(value), from, to);
    return {exact.Value.ToDouble(), exact.RevolutionAsCycle, exact.TemperatureDifference};
}

} // namespace menzar::algebra
