#pragma once
// Whether a text names a unit of the index as written: the name index leaves separators out of
// names ("N m", "N*m" and "Nm" are all N·m), so that "m s" would be ms and "ft m" the fathom. A
// text is a name as written when every blank, dot or dash it holds stands where the name itself
// has one ("sq ft", "N m" for N·m, "Nm" too); names run together are none.

#include <string_view>

namespace menzar {

// Whether UnitsCalled finds the text and the text adds no separator to the name it matches.
bool IsNameAsWritten(std::string_view text);

} // namespace menzar
