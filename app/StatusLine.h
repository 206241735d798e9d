#pragma once
// What a window's status line shows of a sentence. A value of megabytes makes a sentence that
// would take seconds to lay out whole: such a sentence is shown by its start and its end, joined
// by "…"; the clipboard still gets it whole. Lengths are counted as both toolkits count a text's
// characters, in UTF-16 code units.

#include <cstddef>
#include <string>
#include <string_view>

namespace menzar {

// The longest text a line lays out whole.
inline constexpr std::size_t LongestWholeLine = 100'000;
// The length of each end a longer text is shown by.
inline constexpr std::size_t HugeTextEnd = 1024;

// The sentence itself up to LongestWholeLine code units; a longer one as its first and its last
// HugeTextEnd code units around "…", never splitting a character.
std::string ShownInStatusLine(std::string_view sentence);

} // namespace menzar
