#include "app/SearchAnswers.h"

#include "app/AlgebraAnswer.h"
#include "app/ConverterLogic.h"
#include "app/QueryAnswer.h"
#include "app/WindowLines.h"
#include "catalogues/EuroConvTexts.h"
#include "catalogues/UnitDeclarations.h"
#include "names/Query.h"
#include "names/UnitReading.h"
#include "names/UnitResolver.h"

#include <algorithm>

namespace menzar {
namespace {

namespace ec = texts::euro_conv;

constexpr std::size_t MostAnswers = 3;
constexpr char IdSeparator = '|';       // never part of a number text or a description
constexpr std::size_t IdFieldCount = 4; // VALUE, family, from, to

// Control characters have no place in a typed query; whatever else is malformed, the query
// reader finds no name in.
bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

struct TQueryUnits {
    std::string ValueText;
    TConvFamily Family;
    TConvType From;
    std::optional<TConvType> To;
};

// The units the names lead to: where several families fit, the first in registration order.
std::optional<TResolvedUnits> Resolve(std::string_view from, std::optional<std::string_view> to) {
    TResolvedUnits units = ResolveUnits(from, to, std::nullopt);
    if (units.Outcome == TResolveOutcome::Ambiguous)
        units = ResolveUnits(from, to, units.Families.front());
    if (units.Outcome != TResolveOutcome::Found) return std::nullopt;
    return units;
}

// A query with a VALUE whose names lead to units.
std::optional<TQueryUnits> ReadUnits(const TQueryText& query) {
    if (!query.Value) return std::nullopt;
    const std::optional<TResolvedUnits> units = Resolve(query.From, query.To);
    if (!units) return std::nullopt;
    return TQueryUnits{*query.Value, units->Family, units->From, units->To};
}

// The unit's display symbol (catalogues/UnitDeclarations.h), or its description where it has none.
std::string SymbolOf(std::string_view family, const std::string& description) {
    const std::string_view symbol = DisplaySymbol(family, description);
    return symbol.empty() ? description : std::string(symbol);
}

// The number and the unit's display symbol.
std::string TitleOf(const TWindowLine& line, const std::string& family, TConvType type) {
    return line.Number + ' ' + SymbolOf(family, TypeDescription(type));
}

// The sentence as shown: the rates of the euro family are fixed, and not today's.
std::string DescriptionOf(const std::string& sentence, const std::string& family) {
    return family == ec::Euro ? sentence + " (fixed rate)" : sentence;
}

std::string IdOf(const TQueryUnits& units, TConvType to) {
    return units.ValueText + IdSeparator + FamilyDescription(units.Family) + IdSeparator +
           TypeDescription(units.From) + IdSeparator + TypeDescription(to);
}

// The answers for the units `to`: the window's lines of the query's units that it computes.
std::vector<TSearchAnswer> Answers(const TQueryUnits& units, const std::vector<TConvType>& to) {
    TWindowLines lines(units.ValueText, units.Family, units.From);
    const std::string family = FamilyDescription(units.Family);
    std::vector<TSearchAnswer> answers;
    for (const TConvType type : to)
        if (const std::optional<TWindowLine> line = lines.Line(type))
            answers.push_back({IdOf(units, type), TitleOf(*line, family, type), line->Sentence,
                               DescriptionOf(line->Sentence, family), units.To.has_value()});
    return answers;
}

struct TRank {
    TConvType Type;
    TMeasureSystem System;
};

// The registered units of the family a search without a target may offer, as the catalogue rows
// rank them, each with its system; for a family that ranks none, all its units in registration
// order, of neither.
std::vector<TRank> RankedUnits(TConvFamily family) {
    const std::string description = FamilyDescription(family);
    std::vector<std::pair<int, TRank>> ranked;
    for (const TConvType type : ListTypes(family)) {
        const std::string unit = TypeDescription(type);
        if (const std::optional<int> rank = UnitRank(description, unit))
            ranked.push_back({*rank, {type, UnitSystem(description, unit).value()}});
    }
    std::vector<TRank> units;
    if (ranked.empty()) {
        for (const TConvType type : ListTypes(family))
            units.push_back({type, TMeasureSystem::Neither});
        return units;
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<int, TRank>::first);
    for (const auto& [rank, unit] : ranked)
        units.push_back(unit);
    return units;
}

// The units a search from `from` without a target answers in: the ranked units without `from`,
// the best-ranked of the other system than `from`'s first, then the rest by rank.
std::vector<TConvType> TargetsFor(TConvType from) {
    std::vector<TRank> ranked = RankedUnits(LookupType(from)->Family());
    const auto typed = std::ranges::find(ranked, from, &TRank::Type);
    const TMeasureSystem system = typed == ranked.end() ? TMeasureSystem::Neither : typed->System;
    if (typed != ranked.end()) ranked.erase(typed);
    if (system != TMeasureSystem::Neither) {
        const auto other = std::ranges::find_if(ranked, [&](const TRank& rank) {
            return rank.System != system && rank.System != TMeasureSystem::Neither;
        });
        if (other != ranked.end()) std::rotate(ranked.begin(), other, other + 1);
    }
    std::vector<TConvType> targets;
    for (std::size_t i = 0; i < std::min(ranked.size(), MostAnswers); ++i)
        targets.push_back(ranked[i].Type);
    return targets;
}

// The fields of an id between its separators; no more than one past those of an id.
std::vector<std::string_view> IdFields(std::string_view id) {
    std::vector<std::string_view> fields;
    for (std::size_t begin = 0; fields.size() <= IdFieldCount;) {
        const std::size_t end = id.find(IdSeparator, begin);
        fields.push_back(id.substr(begin, end - begin));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return fields;
}

// A VALUE the query reader gives: one word (no blank) that the value box reads as a number.
bool IsIssuedValue(std::string_view value) {
    return value.size() <= LongestSearchQuery && value.find(' ') == std::string_view::npos &&
           IsNumberText(value);
}

// The registered family with exactly this description (FindFamily ignores case).
std::optional<TConvFamily> FamilyDescribed(std::string_view description) {
    const TConvFamilyArray families = ListFamilies();
    const auto found = std::ranges::find(families, description, FamilyDescription);
    return found == families.end() ? std::nullopt : std::optional(*found);
}

std::optional<TConvType> TypeDescribed(TConvFamily family, std::string_view description) {
    const TConvTypeArray types = ListTypes(family);
    const auto found = std::ranges::find(types, description, TypeDescription);
    return found == types.end() ? std::nullopt : std::optional(*found);
}

// The unit of the family that is the coherent SI unit of the dimension, if the family holds it.
std::optional<TConvType> CoherentUnitOf(TConvFamily family, const algebra::TDimension& dimension) {
    for (const TFamilyUnit& unit : FamilyUnitsOf(dimension))
        if (unit.Reading.Measure.Factor == 1 && unit.Reading.Measure.Zero == 0)
            if (const std::optional<TConvType> type = TypeDescribed(family, unit.Description))
                return type;
    return std::nullopt;
}

// The definition of the unit `name` names: one of it in the coherent SI unit of its family, by the
// exact algebra, and the family's own line beside it where the catalogue's value shows otherwise.
// Nothing for a name of no unit, the coherent unit itself, and a unit without an exact definition.
std::vector<TSearchAnswer> Definition(std::string_view name) {
    const std::optional<TResolvedUnits> units = Resolve(name, std::nullopt);
    if (!units) return {};
    try {
        const algebra::TDimension dimension = ReadUnitName(name).Measure.Dimension;
        const std::optional<TConvType> coherent = CoherentUnitOf(units->Family, dimension);
        if (!coherent || *coherent == units->From) return {};
        const std::string family = FamilyDescription(units->Family);
        const std::string description = TypeDescription(*coherent);
        const TAlgebraAnswer exact =
            AnswerByAlgebra("1", 1, name, SymbolOf(family, description), WindowDigits);
        std::vector<TSearchAnswer> answers{{std::string(name), exact.Results.front().Text,
                                            *exact.Sentence, DescriptionOf(*exact.Sentence, family),
                                            false}};
        if (!exact.CatalogueDiffers.empty()) {
            // A trade value may still agree with the exact one to the digits shown (hp in W).
            for (TSearchAnswer& line :
                 Answers({"1", units->Family, units->From, std::nullopt}, {*coherent}))
                if (line.Title != answers.front().Title) answers.push_back(std::move(line));
        }
        return answers;
    } catch (const Exception&) {
        return {};
    }
}

// The answers of the unit algebra to a query no family's line answers ("1 g/cm³ in lb/ft³"), each
// with the query that asks for it alone as its id ("1 g/cm³ to lb/ft³").
std::vector<TSearchAnswer> AlgebraAnswers(const TQueryText& query) {
    const std::optional<TAlgebraAnswer> answer = AnswerOutsideFamilies(query, WindowDigits);
    if (!answer) return {};
    const std::vector<std::string> sentences = AnswerSentences(*answer);
    std::vector<TSearchAnswer> answers;
    for (std::size_t i = 0; i < sentences.size(); ++i)
        answers.push_back({answer->Amount + " to " + answer->Results[i].Unit,
                           answer->Results[i].Text, sentences[i], sentences[i],
                           query.To.has_value()});
    return answers;
}

// The algebra's answers whose ids ask for exactly them again. Only those are offered: an id is
// read anew on activation, and a text the algebra reads but does not write back the same way
// ("6Pa0", a unit to the power 0) would name another answer or none.
std::vector<TSearchAnswer> ReissuableAlgebraAnswers(const TQueryText& query) {
    std::vector<TSearchAnswer> answers = AlgebraAnswers(query);
    std::erase_if(answers, [](const TSearchAnswer& answer) {
        const std::optional<TQueryText> asked = TryReadQuery(answer.Id);
        if (!asked) return true;
        const std::vector<TSearchAnswer> again = AlgebraAnswers(*asked);
        return again.size() != 1 || again.front().Id != answer.Id ||
               again.front().Title != answer.Title || again.front().Sentence != answer.Sentence ||
               again.front().Description != answer.Description;
    });
    return answers;
}

} // namespace

std::vector<TSearchAnswer> SearchAnswers(std::string_view query) {
    if (query.size() > LongestSearchQuery || HasControlCharacter(query)) return {};
    const std::optional<TQueryText> text = TryReadQuery(query);
    if (!text) return {};
    if (std::vector<TSearchAnswer> answers = ReissuableAlgebraAnswers(*text); !answers.empty())
        return answers;
    if (!text->Value && !text->To) return Definition(text->From);
    const std::optional<TQueryUnits> units = ReadUnits(*text);
    if (!units) return {};
    return Answers(*units, units->To ? std::vector{*units->To} : TargetsFor(units->From));
}

std::optional<TSearchAnswer> AnswerWithId(std::string_view id) {
    const std::vector<std::string_view> fields = IdFields(id);
    // A definition's id is the unit's name, an answer of the algebra's its query, and neither
    // holds a separator.
    if (fields.size() == 1) {
        for (TSearchAnswer& answer : SearchAnswers(id))
            if (answer.Id == id) return std::move(answer);
        return std::nullopt;
    }
    if (fields.size() != IdFieldCount || !IsIssuedValue(fields[0])) return std::nullopt;
    const std::optional<TConvFamily> family = FamilyDescribed(fields[1]);
    if (!family) return std::nullopt;
    const std::optional<TConvType> from = TypeDescribed(*family, fields[2]);
    const std::optional<TConvType> to = TypeDescribed(*family, fields[3]);
    if (!from || !to) return std::nullopt;
    std::vector<TSearchAnswer> answers =
        Answers({std::string(fields[0]), *family, *from, *to}, {*to});
    if (answers.empty()) return std::nullopt;
    return std::move(answers.front());
}

} // namespace menzar
