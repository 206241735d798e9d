#pragma once
// The one text comparison of the program: case-insensitive, by the user's locale. It decides
// duplicate descriptions, look-ups by description and list order. On Windows it is
// CompareStringEx for the user's default locale; on Linux an ICU collator of strength secondary
// for LC_ALL, else LC_COLLATE, else LANG (the C/POSIX locale uses the root collation).

#include <string_view>

namespace menzar {

// Negative, zero or positive as a sorts before, equal to or after b. Texts are UTF-8.
int CompareText(std::string_view a, std::string_view b);

inline bool SameText(std::string_view a, std::string_view b) {
    return CompareText(a, b) == 0;
}

} // namespace menzar
