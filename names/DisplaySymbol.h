#pragma once
// The symbol an answer writes after a number of a unit ("68 °F", "0.3048 m"), read from the unit
// table (names/AliasTable.h): the unit's first symbol, or its first name where that is the symbol
// after the degree sign, as temperature scales are written ("°C" for "C"; "K" stays "K").

#include <optional>
#include <string_view>

namespace menzar {

// The display symbol of the unit with this description in the family with this description;
// nothing for a unit the table gives no symbol, or does not hold.
std::optional<std::string_view> DisplaySymbol(std::string_view family,
                                              std::string_view description);

} // namespace menzar
