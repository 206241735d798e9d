#pragma once
// The form in which the name index compares names: "·", "⋅", "*", "-", ".", spaces and tabs left
// out, "²" and "³" written "2" and "3", the micro sign and the Greek mu written "u", "°" written
// "deg". Bytes that are not UTF-8 are kept as they are.

#include <string>
#include <string_view>

namespace menzar {

std::string NameKey(std::string_view name);

} // namespace menzar
