#pragma once
// Suggestions for a misspelt family or unit name: the command line's, Find's and the desktop
// search's.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// At most MaxCloseNames of the candidates closest to the name, nearest first and equally near ones
// in CompareText order. Nearness is the count of characters inserted, deleted, replaced or swapped
// with their neighbour to turn one text into the other, ASCII letters compared ignoring case; a
// candidate is close when that count is at most a third of the name's length in characters, and
// at least 1. Candidates that are the same by SameText are offered once. A name longer than
// MaxHintedNameBytes gets none: the search would cost time in the square of its length.
inline constexpr std::size_t MaxCloseNames = 3;
inline constexpr std::size_t MaxHintedNameBytes = 64;
std::vector<std::string> CloseNames(std::string_view name, std::span<const std::string> candidates);

} // namespace menzar
