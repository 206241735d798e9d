#pragma once
// The unit-expression reader: a unit written as a product, quotient and power of declared units,
// as engineers write them: "kg/m³", "kg·m⁻³", "W/(m K)", "BTU/(h·ft²·°F)", "ft-lb", "s-1".
//
//   - Factors are joined by "·", "⋅", "*", or "-" between two names ("kW-h"); a blank also joins
//     them. A declared name that itself holds a blank or a joiner is one name, never its parts
//     multiplied ("sq ft", "N m" for N·m, "ft-lb" for ft·lb).
//   - After a "/", every factor up to the next "/" is in the denominator, as the catalogue's own
//     names are written: "J/kg·K" is J/(kg·K), and "a/b/c" is a/(b·c).
//   - Powers: "^n", "**n", superscript digits ("m³", "s⁻¹"), and digits glued to a name ("m2",
//     "s-1": a "-" before a digit is an exponent's sign); a power of a parenthesis raises it all.
//   - A text that is a declared name as a whole is that unit ("lb/ft³", "Btu/hr·ft²·°F").
// Names are read by ReadUnitName.

#include "algebra/UnitReduction.h"
#include "platform/Exception.h"

#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// A text that is no unit expression: "missing unit in 'kg/'", "unbalanced parentheses in
// 'W/(m·K'", "missing exponent in 'm^'", "a unit expression longer than 256 bytes", "parentheses
// nested deeper than 16 in '((...'".
class EUnitExpressionError : public Exception {
public:
    using Exception::Exception;
};

struct TUnitExpression {
    // Text is the expression as answers write it: the names as typed, "·" between factors, powers
    // as superscripts, one "/" before the denominator ("kg·m⁻³" is "kg/m³", "m s" is "m·s").
    algebra::TReducedUnit Unit;
    // The names, as typed, of units whose family's line shows a rounded trade value.
    std::vector<std::string> CatalogueDiffers;
    // The names, as typed, of temperature scales with a zero of their own that stand in a compound
    // and so count as differences ("°C" in "W/(m·°C)").
    std::vector<std::string> TemperatureDifferences;
};

// Raises EUnitExpressionError, EUnitNameError for a name that names no unit or several, and
// EAlgebraError for an exponent beyond the algebra's bound.
TUnitExpression ReadUnitExpression(std::string_view text);

} // namespace menzar
