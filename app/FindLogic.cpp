#include "app/FindLogic.h"

#include "app/AlgebraAnswer.h"
#include "names/NameIndex.h"
#include "names/Query.h"
#include "names/UnitResolver.h"
#include "numtext/NumberText.h"
#include "registry/ConvUtils.h"

#include <algorithm>

namespace menzar {
namespace {

// The query as typed so far; nothing while it is none yet ("6", "6 ft to").
std::optional<TQueryText> QueryOf(std::string_view typed) {
    try {
        return WithNamesApart(ReadQuery(typed));
    } catch (const EQueryError&) {
        return std::nullopt;
    }
}

// The decimal value of an amount as the value box takes it: in 15 significant digits, as "%g"
// writes a number, so "5'10\"" sets "5.83333333333333" rather than a run of 17 digits.
std::string ValueBoxDigits(std::string_view decimal) {
    constexpr int ValueBoxPrecision = 15;
    return FormatGeneral(ParseNumber(decimal, 0), ValueBoxPrecision);
}

template <typename Entries, typename Matches>
int PositionWhere(const Entries& entries, const Matches& matches) {
    const auto found = std::find_if(entries.begin(), entries.end(), matches);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

int PositionOf(const std::vector<TListEntry>& entries, std::string_view text) {
    return PositionWhere(entries, [&](const TListEntry& entry) { return entry.Text == text; });
}

} // namespace

std::string TFindMatch::Line() const {
    if (!Note.empty()) return Note;
    return Sentence.empty() ? Unit + " \u2014 " + Family : Sentence;
}

std::vector<TFindMatch> FindMatches(std::string_view typed, std::size_t limit) {
    const std::optional<TQueryText> query = QueryOf(typed);
    std::vector<TFindMatch> matches;
    if (const std::optional<TAlgebraAnswer> answer =
            query ? AnswerOutsideFamilies(*query, WindowDigits) : std::nullopt) {
        for (std::string& sentence : AnswerSentences(*query, *answer))
            if (matches.size() < limit) matches.push_back({{}, {}, std::move(sentence)});
        if (!answer->CatalogueDiffers.empty() && !matches.empty() && matches.size() < limit) {
            std::string units;
            for (const std::string& unit : answer->CatalogueDiffers)
                units.append(units.empty() ? "" : ", ").append(unit);
            matches.push_back({{},
                               {},
                               matches.back().Sentence,
                               units + " in its family's list: the catalogue's rounded value"});
        }
    }
    // Units of catalogues not registered are found by the index, but cannot be shown.
    for (const TNameHit& hit :
         SearchNames(query ? std::string_view(query->From) : typed, IndexedUnits().size())) {
        if (matches.size() >= limit) break;
        TConvFamily family = IllegalFamily;
        TConvType unit = IllegalType;
        if (FindFamily(hit.Unit.Family, family) && FindType(family, hit.Unit.Unit, unit))
            matches.push_back({std::string(hit.Unit.Family), std::string(hit.Unit.Unit)});
    }
    return matches;
}

std::optional<std::string> ApplyFind(TConverterLogic& logic, const TFindMatch& chosen,
                                     std::string_view typed) {
    if (!chosen.Sentence.empty()) return chosen.Sentence;
    const int family = PositionOf(logic.Families(), chosen.Family);
    if (family < 0) return std::nullopt;
    logic.SelectFamily(family);
    logic.ConvFamiliesChange();
    const int base = PositionOf(logic.Types(), chosen.Unit);
    if (base < 0) return std::nullopt;
    logic.SelectType(base);
    logic.ConvTypesClick();

    const std::optional<TQueryText> query = QueryOf(typed);
    if (!query) return std::nullopt;
    if (query->Value)
        logic.SetValueText(query->Amount ? ValueBoxDigits(*query->Value) : *query->Value);
    if (!query->To) return std::nullopt;
    const TResolvedUnits units = ResolveUnits(
        chosen.Unit, *query->To, logic.Families()[static_cast<std::size_t>(family)].Handle);
    if (units.Outcome != TResolveOutcome::Found || !units.To) return std::nullopt;
    logic.SelectResult(PositionWhere(
        logic.Types(), [&](const TListEntry& entry) { return entry.Handle == *units.To; }));
    return logic.ConvResultsClick();
}

} // namespace menzar
