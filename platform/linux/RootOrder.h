#pragma once
// The order of ICU's root collation at strength secondary on texts of printable ASCII characters,
// the signs "²", "³", "₂", "·", "°", "µ", "£", "¥", "€", "′" and "″", and the Latin letters with
// accents of Latin-1 but "ñ", known without loading ICU: nearly every comparison the program makes
// is between such texts (every catalogue name is one, and every alias), and loading ICU costs more
// than the whole rest of a short run. The tests prove it against ICU itself.

#include <optional>
#include <string_view>

namespace menzar {

// Whether the collation of that locale ("" the root, "en_US", "de" ...) orders these texts as the
// root collation does, as far as this program knows.
bool KeepsRootOrder(std::string_view locale);

// The root collation's answer (negative, zero or positive) when both UTF-8 texts are made of
// those characters only and the answer does not hang on the accents of both; nothing otherwise.
std::optional<int> CompareInRootOrder(std::string_view a, std::string_view b);

} // namespace menzar
