/*
 * Picks spelling suggestions by measuring the edit distance from the name to each candidate.
 * CloseNames folds both texts to code points, keeps the candidates within a limit set by the
 * name's length, sorts them by distance, then copies out the first distinct ones. Sorting has to
 * come before duplicates are dropped, so that the nearest spelling of a name is the one kept.
 */
#include "names/CloseNames.h"

#include "platform/LocaleCompare.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace menzar {
namespace {

std::u32string Folded(std::string_view text) {
    std::u32string folded = DecodeUtf8(text);
    for (char32_t& c : folded)
        if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    return folded;
}

// Insertions, deletions, replacements and swaps of neighbours (each character edited once).
std::size_t EditDistance(const std::u32string& a, const std::u32string& b) {
    // Three rows of the table: the one before the previous one is needed for swaps.
    std::vector<std::size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
            // The tests on i and j keep the indexes in range and leave before unread until it
            // holds a real row. Turning "tm" into "mt" costs before[0] + 1 = 1 here instead of 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        // Two swaps rotate the rows without copying: the finished row becomes previous, and the
        // oldest becomes current, to be overwritten.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace

std::vector<std::string> CloseNames(std::string_view name,
                                    std::span<const std::string> candidates) {
    if (name.size() > MaxHintedNameBytes) return {};
    const std::u32string folded = Folded(name);
    // Integer division: 5 characters allow 1 edit, 6 allow 2.
    const std::size_t limit = std::max<std::size_t>(1, folded.size() / 3);

    struct TCandidate {
        std::size_t Distance;
        const std::string* Name;
    };
    std::vector<TCandidate> close;
    for (const std::string& candidate : candidates)
        if (const std::size_t d = EditDistance(folded, Folded(candidate)); d <= limit)
            close.push_back({d, &candidate});
    std::ranges::sort(close, [](const TCandidate& a, const TCandidate& b) {
        return a.Distance != b.Distance ? a.Distance < b.Distance
                                        : CompareText(*a.Name, *b.Name) < 0;
    });

    std::vector<std::string> names;
    for (const TCandidate& candidate : close) {
        if (names.size() == MaxCloseNames) break;
        const auto same = [&](const std::string& n) { return SameText(n, *candidate.Name); };
        if (std::ranges::none_of(names, same)) names.push_back(*candidate.Name);
    }
    return names;
}

} // namespace menzar
