/*
 * Turns typed text into find line rows and applies a chosen row to the converter. FindMatches puts
 * answer sentences first, then index hits filtered by IsRegistered; NoMatchMessage searches the
 * same index for a hit which that filter drops. ApplyFind reads the typed text again, because a
 * match for a unit holds neither the value nor the target.
 */
#include "app/FindLogic.h"

#include "app/AlgebraAnswer.h"
#include "app/QueryAnswer.h"
#include "names/NameIndex.h"
#include "names/Query.h"
#include "names/UnitResolver.h"
#include "numtext/NumberText.h"
#include "registry/ConvUtils.h"

namespace menzar {
namespace {

// The decimal value of an amount as the value box takes it: in 15 significant digits, as "%g"
// writes a number, so "5'10\"" sets "5.83333333333333" rather than a run of 17 digits.
std::string ValueBoxDigits(std::string_view decimal) {
    constexpr int ValueBoxPrecision = 15;
    return FormatGeneral(ParseNumber(decimal, 0), ValueBoxPrecision);
}

// ApplyFind but for telling the view.
std::optional<std::string> Applied(TConverterLogic& logic, const TFindMatch& chosen,
                                   std::string_view typed) {
    if (!chosen.Sentence.empty()) return chosen.Sentence;
    // A family or unit no longer registered is looked for as none.
    TConvFamily family = IllegalFamily;
    TConvType from = IllegalType;
    if (FindFamily(chosen.Family, family)) FindType(family, chosen.Unit, from);
    const std::optional<TQueryText> query = TryReadQuery(typed);
    const std::optional<std::string> value =
        query && query->Value
            ? std::optional(query->Amount ? ValueBoxDigits(*query->Value) : *query->Value)
            : std::nullopt;
    // ShowQueryUnits runs before the test for a TO, so a query such as "6 ft" still sets unit and
    // value and then returns no sentence.
    if (!ShowQueryUnits(logic, family, from, value) || !query || !query->To) return std::nullopt;
    const TResolvedUnits units = ResolveUnits(chosen.Unit, *query->To, family);
    if (units.Outcome != TResolveOutcome::Found || !units.To) return std::nullopt;
    // The position is taken from Types() after ShowQueryUnits has run, so it refers to the list
    // now shown.
    return logic.PickResult(PositionOf(logic.Types(), *units.To));
}

// Units of catalogues not registered are found by the index, but cannot be shown.
bool IsRegistered(const TUnitName& unit) {
    TConvFamily family = IllegalFamily;
    TConvType type = IllegalType;
    return FindFamily(unit.Family, family) && FindType(family, unit.Unit, type);
}

} // namespace

std::string TFindMatch::Line() const {
    // The note is tested first because a note row carries a Sentence too, the one that choosing it
    // returns.
    if (!Note.empty()) return Note;
    return Sentence.empty() ? Unit + " \u2014 " + Family : Sentence;
}

std::vector<TFindMatch> FindMatches(std::string_view typed, std::size_t limit) {
    const std::optional<TQueryText> query = TryReadQuery(typed);
    std::vector<TFindMatch> matches;
    if (const std::optional<TAlgebraAnswer> answer =
            query ? AnswerOutsideFamilies(*query, WindowDigits) : std::nullopt) {
        for (std::string& sentence : AnswerSentences(*answer))
            if (matches.size() < limit) matches.push_back({{}, {}, std::move(sentence)});
        // The note needs a sentence above it and a free place: a limit of 1, as ApplyQuery uses,
        // leaves no room for it.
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
    // Asks for as many hits as the index has units, since unregistered ones are dropped
    // afterwards; a search cut at `limit` could return only those and hide registered units
    // further down.
    for (const TNameHit& hit :
         SearchNames(query ? std::string_view(query->From) : typed, IndexedUnits().size())) {
        if (matches.size() >= limit) break;
        if (IsRegistered(hit.Unit))
            matches.push_back({std::string(hit.Unit.Family), std::string(hit.Unit.Unit)});
    }
    return matches;
}

std::string NoMatchMessage(std::string_view typed) {
    const std::optional<TQueryText> query = TryReadQuery(typed);
    // An empty message makes List add no line, so ListHeight is 0 and no list shows.
    if (!query) return {};
    std::string message = "No unit found";
    for (const TNameHit& hit : SearchNames(query->From, IndexedUnits().size()))
        if (hit.Unit.Everyday && !IsRegistered(hit.Unit))
            return message + ": More units (Alt+U) knows " +
                   TFindMatch{std::string(hit.Unit.Family), std::string(hit.Unit.Unit)}.Line();
    return message;
}

std::optional<std::string> ApplyFind(TConverterLogic& logic, const TFindMatch& chosen,
                                     std::string_view typed) {
    // Held in a variable so that ShowAll runs whichever way Applied returns.
    std::optional<std::string> sentence = Applied(logic, chosen, typed);
    logic.ShowAll();
    return sentence;
}

} // namespace menzar
