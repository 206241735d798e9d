#pragma once
// The texts of the date functions.

#include <string_view>

namespace menzar::texts::date_utils {

// Filled with the Julian date in fixed notation with two decimals.
inline constexpr std::string_view JulianOutOfRange =
    "%f Julian cannot be represented as a DateTime";

} // namespace menzar::texts::date_utils
