#pragma once
// Exact definitions as unit tables write them: decimal numbers and "pi" joined by "*" and "/",
// read left to right ("0.45359237*9.80665/0.00064516" is the psi in pascals, "pi/180" the degree
// in radians). Tables keep them as text so that a row is a constant; the value is made when a
// conversion needs it.

#include "algebra/Rational.h"

#include <string_view>

namespace menzar::algebra {

// The value of the definition. Raises EAlgebraError for a text that is none ("not a definition:
// ..."), EZeroDivide for a division by zero.
TRational ExactValue(std::string_view definition);

} // namespace menzar::algebra
