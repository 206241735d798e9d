#pragma once
// ICU's collator for the user's locale, strength secondary: the comparison that decides wherever
// the root order cannot. ICU's library is loaded, and the collator made, on the first comparison
// that needs them; a library that cannot be loaded fails that comparison with an Exception.

#include <string>
#include <string_view>

namespace menzar {

// The collation locale of LC_ALL, else LC_COLLATE, else LANG, without encoding and modifier:
// "en_US.UTF-8@euro" gives "en_US"; "" (the root collation) for C, POSIX or none.
std::string UserCollationLocale();

// Negative, zero or positive as a sorts before, equal to or after b by that collator.
int CompareByCollator(std::string_view a, std::string_view b);

} // namespace menzar
