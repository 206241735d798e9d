#pragma once
// A result written in several units of one dimension, as people write heights and durations:
// "5 ft 10.8661 in", "1 h 30 min". Every part but the last is a whole number of its unit; the last
// is rounded to the answer's significant digits, and where it rounds up to a whole of the unit
// before, that unit counts one more ("6 ft 0 in", never "5 ft 12 in"). A sign stands in front of
// the whole: "-5 ft 10.8661 in".

#include "algebra/Rational.h"

#include <string>
#include <vector>

namespace menzar {

// One unit of a mixed result: as the answer writes it, and its size in the result's last unit.
struct TMixedUnit {
    std::string Text;
    algebra::TRational InLastUnit; // 12 for "ft" in "ft+in"; 1 for the last unit itself
};

// `value` (exact, in the last of `units`) written in `units`, largest first, with `digits`
// significant digits in the last part.
std::string MixedResultText(const algebra::TRational& value, const std::vector<TMixedUnit>& units,
                            int digits);

} // namespace menzar
