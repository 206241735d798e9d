#include "app/AlgebraAnswer.h"

#include "algebra/UnitReduction.h"
#include "names/UnitExpression.h"
#include "names/UnitReading.h"
#include "numtext/NumberText.h"
#include "platform/Exception.h"

#include <algorithm>

namespace menzar {
namespace {

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

TAlgebraResult Result(double value, std::string unit, int digits) {
    return {FormatResultLine(value, unit, digits), value, std::move(unit)};
}

// What the conversion took as read, as the sentence says it after the result.
std::string Notes(const algebra::TConverted& converted, const TUnitExpression& from,
                  const TUnitExpression& to) {
    std::string notes;
    if (converted.RevolutionAsCycle) notes += " (one revolution counted as one cycle)";
    std::vector<std::string> scales;
    for (const TUnitExpression* side : {&from, &to})
        for (const std::string& scale : side->TemperatureDifferences)
            AddOnce(scales, scale);
    if (scales.size() == 1) notes += " (" + scales.front() + " as a temperature difference)";
    if (scales.size() > 1) {
        notes += " (";
        for (std::size_t i = 0; i < scales.size(); ++i)
            notes.append(i == 0 ? "" : i + 1 == scales.size() ? " and " : ", ").append(scales[i]);
        notes += " as temperature differences)";
    }
    return notes;
}

} // namespace

TAlgebraAnswer AnswerByAlgebra(std::string_view valueText, double value, std::string_view from,
                               std::optional<std::string_view> to, int digits) {
    const TUnitExpression source = ReadUnitExpression(from);
    TAlgebraAnswer answer{source.Unit.Text, {}, std::nullopt, source.CatalogueDiffers};
    if (to) {
        const TUnitExpression target = ReadUnitExpression(*to);
        const algebra::TConverted converted = algebra::Convert(value, source.Unit, target.Unit);
        answer.Results.push_back(Result(converted.Value, target.Unit.Text, digits));
        answer.Sentence = std::string(valueText) + " " + source.Unit.Text + " = " +
                          answer.Results.front().Text + Notes(converted, source, target);
        for (const std::string& name : target.CatalogueDiffers)
            AddOnce(answer.CatalogueDiffers, name);
        return answer;
    }
    for (const TFamilyUnit& unit : FamilyUnitsOf(source.Unit.Dimension)) {
        const algebra::TUnitPower power{&unit.Reading.Measure, 1};
        const algebra::TReducedUnit target =
            algebra::Reduce(std::string(unit.Description), {&power, 1});
        answer.Results.push_back(
            Result(algebra::Convert(value, source.Unit, target).Value, target.Text, digits));
        if (unit.Reading.CatalogueDiffers) AddOnce(answer.CatalogueDiffers, target.Text);
    }
    if (answer.Results.empty()) {
        const std::string coherent = source.Unit.Dimension.CoherentUnit();
        const algebra::TReducedUnit target{coherent, source.Unit.Dimension, 1, std::nullopt, false};
        answer.Results.push_back(
            Result(algebra::Convert(value, source.Unit, target).Value, coherent, digits));
    }
    return answer;
}

std::optional<TAlgebraAnswer> AnswerOutsideFamilies(const TQueryText& query, int digits) {
    const TResolveOutcome outcome = ResolveUnits(query.From, query.To, std::nullopt).Outcome;
    if (outcome != TResolveOutcome::Unknown && outcome != TResolveOutcome::NoCommonFamily)
        return std::nullopt;
    const std::string valueText = query.Value.value_or("1");
    const std::optional<double> value = TryParseNumber(valueText);
    if (!value) return std::nullopt;
    try {
        return AnswerByAlgebra(valueText, *value, query.From, query.To, digits);
    } catch (const Exception&) {
        return std::nullopt; // the query's names or dimensions do not meet: no answer
    }
}

std::vector<std::string> AnswerSentences(std::string_view valueText, const TAlgebraAnswer& answer) {
    if (answer.Sentence) return {*answer.Sentence};
    std::vector<std::string> sentences;
    for (const TAlgebraResult& result : answer.Results)
        sentences.push_back(std::string(valueText) + " " + answer.From + " = " + result.Text);
    return sentences;
}

} // namespace menzar
