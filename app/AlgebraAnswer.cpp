/*
 * Converts an amount between unit expressions in exact fractions and writes the outcome as result
 * lines and sentences. AnswerOutsideFamilies is the gate: it passes on queries whose names the
 * resolver finds unknown or without a common family, and turns a failure into no answer. Both
 * forms of amount end in the AnswerByAlgebra that takes a TAmount, which answers in one unit, in
 * several, or in a list of the dimension's units. Values stay rational until a result is built.
 * Nothing is kept between calls: AnswerSentences works from the finished answer alone.
 */
#include "app/AlgebraAnswer.h"

#include "algebra/UnitReduction.h"
#include "app/MixedResult.h"
#include "app/Sentence.h"
#include "names/UnitExpression.h"
#include "names/UnitReading.h"
#include "names/UnitResolver.h"
#include "numtext/NumberText.h"
#include "platform/Exception.h"

#include <algorithm>

namespace menzar {
namespace {

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

// The braces evaluate their elements from left to right, so the line is formatted from `unit`
// before the last element moves it away. Reordering the fields of TAlgebraResult would break this.
TAlgebraResult Result(double value, std::string unit, int digits) {
    return {FormatResultLine(value, unit, digits), value, std::move(unit)};
}

// What the conversion took as read, as the sentence says it after the result.
std::string Notes(const algebra::TConvertedExactly& converted, const TUnitExpression& from,
                  const TUnitExpression& to) {
    std::string notes;
    if (converted.RevolutionAsCycle) notes += " (one revolution counted as one cycle)";
    // A scale that stands on both sides is named once, in the order of first appearance, FROM's
    // before TO's.
    std::vector<std::string> scales;
    for (const TUnitExpression* side : {&from, &to})
        for (const std::string& scale : side->TemperatureDifferences)
            AddOnce(scales, scale);
    if (scales.size() == 1) notes += " (" + scales.front() + " as a temperature difference)";
    if (scales.size() > 1) {
        notes += " (";
        // The separator goes before each name: none before the first, " and " before the last, a
        // comma otherwise. Three scales A, B and C give "A, B and C", two give "A and B".
        for (std::size_t i = 0; i < scales.size(); ++i)
            notes.append(i == 0 ? "" : i + 1 == scales.size() ? " and " : ", ").append(scales[i]);
        notes += " as temperature differences)";
    }
    return notes;
}

// The amount as the sentence writes it before " = ": one part with FROM as the algebra writes
// it ("1 kg/m³" for "1 kg·m⁻³"), a mixed amount as typed.
std::string Written(const TAmount& amount, const TUnitExpression& from) {
    if (amount.Parts.size() > 1) return amount.Text();
    // The sign is held apart from the first part's digits, so it is put back in front here. The
    // amount must have at least one part.
    return AmountText((amount.Negative ? "-" : "") + amount.Parts.front().Number, from.Unit.Text);
}

// The amount, exact in `source`, written in the several units of `units`.
TAlgebraResult MixedResult(const algebra::TRational& value, const TUnitExpression& source,
                           const std::vector<std::string>& units, int digits,
                           std::vector<TUnitExpression>& targets) {
    // The caller owns `targets` and reads it afterwards for the catalogue notes. It is filled
    // completely before `last` refers into it, since a later push_back could move the elements and
    // leave that reference dangling.
    for (const std::string& unit : units)
        targets.push_back(ReadUnitExpression(unit));
    const algebra::TReducedUnit& last = targets.back().Unit;
    std::vector<TMixedUnit> mixed;
    std::string joined;
    for (const TUnitExpression& target : targets) {
        // Each unit is checked, as the conversion below sees just the last one. The dimensions
        // must be equal here, so rpm against Hz, which ConvertExactly accepts by counting
        // revolutions as cycles, is refused in a mixed result.
        if (target.Unit.Dimension != source.Unit.Dimension)
            throw algebra::EDimensionError(source.Unit, target.Unit);
        // Each unit's size is given in the last unit: for "ft+in" the foot is 0.3048 / 0.0254 = 12
        // and the inch is 1.
        mixed.push_back({target.Unit.Text, target.Unit.Factor / last.Factor});
        joined.append(joined.empty() ? "" : "+").append(target.Unit.Text);
    }
    // The whole amount goes into the last unit first and is split afterwards: 1.8 m is about
    // 70.8661 in, which is 5 · 12 in and 10.8661 in.
    const algebra::TRational inLast = algebra::ConvertExactly(value, source.Unit, last).Value;
    return {MixedResultText(inLast, mixed, digits), inLast.ToDouble(), joined};
}

} // namespace

TAlgebraAnswer AnswerByAlgebra(const TAmount& amount, std::optional<std::string_view> to,
                               int digits) {
    const TUnitExpression source = ReadUnitExpression(amount.Parts.front().Unit);
    // The sum is expressed in the first part's unit, the one `source` describes: 5 ft 10 in is
    // 35/6 ft. The conversions below rely on the two belonging together.
    const algebra::TRational value = InFirstUnit(amount);
    TAlgebraAnswer answer{
        source.Unit.Text, amount.Text(), {}, std::nullopt, source.CatalogueDiffers};
    if (to) {
        std::vector<TUnitExpression> targets;
        // Stays empty for a mixed result, whose units share FROM's dimension exactly and so need
        // no revolution note.
        std::string notes;
        if (const auto units = MixedUnits(*to)) {
            answer.Results.push_back(MixedResult(value, source, *units, digits, targets));
        } else {
            targets.push_back(ReadUnitExpression(*to));
            const algebra::TConvertedExactly converted =
                algebra::ConvertExactly(value, source.Unit, targets.front().Unit);
            answer.Results.push_back(
                Result(converted.Value.ToDouble(), targets.front().Unit.Text, digits));
            notes = Notes(converted, source, targets.front());
        }
        answer.Sentence =
            SentenceText(Written(amount, source), answer.Results.front().Text) + notes;
        for (const TUnitExpression& target : targets)
            for (const std::string& name : target.CatalogueDiffers)
                AddOnce(answer.CatalogueDiffers, name);
        return answer;
    }
    for (const TFamilyUnit& unit : FamilyUnitsOf(source.Unit.Dimension)) {
        // A single power with exponent 1 makes the unit stand alone, so a temperature scale in the
        // list converts as a point and not as a difference.
        const algebra::TUnitPower power{&unit.Reading.Measure, 1};
        const algebra::TReducedUnit target =
            algebra::Reduce(std::string(unit.Description), {&power, 1});
        answer.Results.push_back(
            Result(algebra::ConvertExactly(value, source.Unit, target).Value.ToDouble(),
                   target.Text, digits));
        if (unit.Reading.CatalogueDiffers) AddOnce(answer.CatalogueDiffers, target.Text);
    }
    // No family holds this dimension, so the answer falls back to the coherent SI unit, whose
    // factor is 1 by definition: 2 km·s becomes 2000 m·s.
    if (answer.Results.empty()) {
        const std::string coherent = source.Unit.Dimension.CoherentUnit();
        const algebra::TReducedUnit target{coherent, source.Unit.Dimension, 1, std::nullopt, false};
        answer.Results.push_back(
            Result(algebra::ConvertExactly(value, source.Unit, target).Value.ToDouble(), coherent,
                   digits));
    }
    return answer;
}

TAlgebraAnswer AnswerByAlgebra(std::string_view valueText, double value, std::string_view from,
                               std::optional<std::string_view> to, int digits) {
    TAmount amount;
    // The number computed with is `value`; `valueText` serves the wording and brings its own sign
    // along.
    amount.Parts.push_back(
        {std::string(valueText), algebra::TRational::FromDouble(value), std::string(from)});
    TAlgebraAnswer answer = AnswerByAlgebra(amount, to, digits);
    // Replaces the amount as typed with one that uses the algebra's spelling of FROM, which is
    // known only after the call: "1 kg·m⁻³" becomes "1 kg/m³".
    answer.Amount = AmountText(valueText, answer.From);
    return answer;
}

std::optional<TAlgebraAnswer> AnswerOutsideFamilies(const TQueryText& query, int digits) {
    // Any other outcome, a successful one included, leaves the query to the families.
    const TResolveOutcome outcome = ResolveUnits(query.From, query.To, std::nullopt).Outcome;
    if (outcome != TResolveOutcome::Unknown && outcome != TResolveOutcome::NoCommonFamily)
        return std::nullopt;
    const std::string valueText = query.Value.value_or("1");
    try {
        // A VALUE beyond the doubles (EOverflow) has no answer, as one that is no number.
        const std::optional<double> value = TryParseNumber(valueText);
        if (!value) return std::nullopt;
        // A query that carries a full amount is answered from it, and the parsed value is then not
        // used further; the value text must still be a number to get here.
        if (query.Amount) return AnswerByAlgebra(*query.Amount, query.To, digits);
        return AnswerByAlgebra(valueText, *value, query.From, query.To, digits);
    } catch (const Exception&) {
        return std::nullopt; // the query's names or dimensions do not meet: no answer
    }
}

std::vector<std::string> AnswerSentences(const TAlgebraAnswer& answer) {
    // With TO, the stored sentence already holds the notes; rebuilding it from Amount and Results
    // would lose them.
    if (answer.Sentence) return {*answer.Sentence};
    std::vector<std::string> sentences;
    for (const TAlgebraResult& result : answer.Results)
        sentences.push_back(SentenceText(answer.Amount, result.Text));
    return sentences;
}

} // namespace menzar
