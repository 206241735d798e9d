/*
 * Gathers the completion table in one pass over the indexed units and one over the command-line
 * options. Each unit's family becomes a position in Families, and the unit's name and aliases are
 * merged into Names under that position. Families is only appended to here, so positions stored
 * earlier stay right.
 */
#include "tools/CompletionTable.h"

#include "cli/CommandLine.h"
#include "names/NameIndex.h"

#include <algorithm>

namespace menzar {
namespace {

// With words {A, B}, B gives 1, while C is appended and gives 2.
std::size_t PositionOf(std::vector<std::string>& words, std::string_view word) {
    const auto found = std::ranges::find(words, word);
    if (found != words.end()) return static_cast<std::size_t>(found - words.begin());
    words.emplace_back(word);
    return words.size() - 1;
}

// Adds the name's family to it, the name first when it is new. A text both a symbol and a name
// matches in any case, as a name does.
void AddName(std::vector<TCompletionName>& names, std::string_view text, bool caseSensitive,
             std::size_t family) {
    auto found = std::ranges::find(names, text, &TCompletionName::Text);
    if (found == names.end()) {
        names.push_back({std::string(text), caseSensitive, {}});
        // push_back may move the elements, so the iterator from the search can't be used any more.
        found = names.end() - 1;
    }
    // Once false, the flag stays false, whatever order the texts come in.
    found->CaseSensitive = found->CaseSensitive && caseSensitive;
    // Two units of one family may share a text; the family is still listed once.
    if (std::ranges::find(found->Families, family) == found->Families.end())
        found->Families.push_back(family);
}

} // namespace

TCompletionTable ReadCompletionTable() {
    TCompletionTable table;
    for (const TIndexedUnit& unit : IndexedUnits()) {
        const std::size_t family = PositionOf(table.Families, unit.Unit.Family);
        AddName(table.Names, unit.Unit.Unit, false, family); // found as FindType finds it
        for (const TAlias& alias : unit.Aliases)
            AddName(table.Names, alias.Text, alias.CaseSensitive, family);
    }
    for (const TOptionInfo& option : CommandOptions()) {
        const bool family = option.Value == TOptionValue::Family;
        const bool digits = option.Value == TOptionValue::Digits;
        // An empty name gets no entry; long and short names share help and value flags.
        for (const std::string_view name : {option.Name, option.Short})
            if (!name.empty())
                table.Options.push_back(
                    {std::string(name), std::string(option.Help), family, digits});
    }
    for (int digits = MinDigits; digits <= MaxDigits; ++digits)
        table.Digits.push_back(std::to_string(digits));
    return table;
}

} // namespace menzar
