#include "cli/Commands.h"

#include "algebra/UnitReduction.h"
#include "app/AlgebraAnswer.h"
#include "app/ConversionModules.h"
#include "app/ConverterLogic.h"
#include "app/FamilyLine.h"
#include "app/QueryAnswer.h"
#include "app/Sentence.h"
#include "app/VersionInfo.h"
#include "catalogues/EverydayConvs.h"
#include "cli/JsonText.h"
#include "cli/MessageText.h"
#include "cli/NameLookup.h"
#include "names/NameIndex.h"
#include "names/Query.h"
#include "names/UnitExpression.h"
#include "names/UnitReading.h"
#include "names/UnitResolver.h"
#include "numtext/NumberText.h"
#include "platform/ProgramFile.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace menzar {
namespace {

constexpr std::string_view UsageText =
    R"(Usage: menzar-convert [--json] [--family NAME] VALUE FROM [TO]
       menzar-convert [OPTIONS] [VALUE] FROM [to|in|into|-> TO]
       menzar-convert [OPTIONS] -
       menzar-convert [--json] [--more] --list [FAMILY]
Converts VALUE from the unit FROM into every unit of its family, one line each,
or into the unit TO as one sentence, with the text of the Menzar window.
A query may be one argument ("6 ft in m") or several words ("6 ft to m"); the
VALUE may be glued to FROM ("6ft", "98.6°F") and is 1 when missing. With "-",
each line of standard input is one query, answered on one line of output.

  --family NAME    the family of FROM and TO, when FROM names units of several
                   families
  --digits N       significant digits of the results, 1 to 18 (default 6)
  --more           the everyday units as well (mph, kWh, N·m, ...)
  --list [FAMILY]  the families, or the units of FAMILY
  --json           the same results as JSON
  --help           this text
  --version        the program's version
  --               ends the options (a VALUE such as -40 needs none)

Units are found by their names in the window ("SquareFeet") or by symbols and
common names ("ft2", "sq ft", "°F", "degF", "EUR"), ignoring case except where
case tells symbols apart ("mm", "Mm"). Exit status: 0 when every line was
computed, 1 when the lines end with "Cannot parse value", 2 for any error.
)";

constexpr std::string_view BatchSeparator = "; ";

std::vector<std::string> Texts(const std::vector<TListEntry>& list) {
    std::vector<std::string> texts;
    for (const TListEntry& entry : list)
        texts.push_back(entry.Text);
    return texts;
}

std::string Joined(const std::vector<std::string>& lines, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.append(i == 0 ? "" : separator).append(lines[i]);
    return text;
}

// A result line as JSON: its text, number and unit; the number and unit are null for the "Cannot
// parse value" line that ends failed lines.
TJsonObject ResultJson(std::string_view line, bool failed, std::string_view valueText,
                       TConvType base, TConvType type) {
    TJsonObject result;
    result.Add("text", line);
    if (failed) return result.AddNull("value").AddNull("unit");
    return result.Add("value", ConvertValue(ParseNumber(valueText, 0), base, type))
        .Add("unit", TypeDescription(type));
}

// The converter logic driven as the window's user drives it: started with the value text and no
// family selected, then a family picked (its first type becomes the base), then another base.
class TConverter {
public:
    TConverter(std::string valueText, int digits) {
        logic_.SetDigits(digits);
        logic_.Starting({-1, std::move(valueText)});
    }

    void PickFamily(TConvFamily family) {
        logic_.PickFamily(PositionOf(logic_.Families(), family));
    }

    void PickUnits(TConvFamily family, TConvType from) {
        ShowQueryUnits(logic_, family, from, std::nullopt);
    }

    // The result line at `position` as JSON: its text, number and unit; the number and unit are
    // null for the "Cannot parse value" line that ends failed lines.
    TJsonObject Result(std::size_t position) const {
        const std::vector<std::string>& lines = logic_.Results();
        const bool failed = position + 1 == lines.size() && lines[position] == CannotParseValue;
        return ResultJson(lines[position], failed, logic_.ValueText(),
                          logic_.Types()[logic_.SelectedType()].Handle,
                          logic_.Types()[position].Handle);
    }

    const TConverterLogic& Logic() const { return logic_; }
    const std::string& FamilyText() const {
        return logic_.Families()[logic_.SelectedFamily()].Text;
    }
    const std::string& BaseText() const { return logic_.Types()[logic_.SelectedType()].Text; }

private:
    TNoView view_;
    TConverterLogic logic_{view_};
};

// The conversion modules of one run, with the everyday catalogue from the start when --more asks
// for it; otherwise it is registered only when a name needs it.
class TSession {
public:
    explicit TSession(bool more) {
        if (more) RegisterEverydayCatalogue();
    }

    TConvFamily Family(std::string_view name) {
        if (IsEverydayFamily(name)) RegisterEverydayCatalogue();
        return FamilyNamed(name);
    }

private:
    TConversionModules modules_;
};

// One conversion's answer: its lines (or its sentence), as JSON when the command asks for JSON
// (else an empty object), and its status.
struct TAnswer {
    std::vector<std::string> Lines;
    TJsonObject Json;
    TExitStatus Status;
};

// Whether a unit is written as an expression: with an operator, a parenthesis, a power or a blank.
bool IsExpression(std::string_view unit) {
    constexpr std::string_view Marks[] = {
        "/",      "*",      "^",      "(",      ")",      "-",      " ",
        "\t",     "·",      "⋅",      "¹",      "²",      "³",      "\u2070",
        "\u2074", "\u2075", "\u2076", "\u2077", "\u2078", "\u2079", "\u207B"};
    return std::ranges::any_of(
        Marks, [&](std::string_view mark) { return unit.find(mark) != std::string_view::npos; });
}

// A query that no family's line answers, answered by the unit algebra. The name lookup's error
// stands for a query in one family and for names of several families; where the algebra cannot
// answer either, it stands for plain names it knows not (with their close names) and for two
// names of the index of different dimensions ("no family has both"); an expression, and a name
// of several units ignoring case ("MM"), get the algebra's error.
TAnswer ConvertByAlgebra(const TCommand& command, const TResolvedUnits& named,
                         const std::function<void()>& raiseNameError) {
    if (command.Family || named.Outcome == TResolveOutcome::Ambiguous) raiseNameError();
    const auto unlessExpression = [&] {
        if (!IsExpression(command.From) && !(command.To && IsExpression(*command.To)))
            raiseNameError();
    };
    const double value = TryParseNumber(command.Value).value_or(0);
    TAlgebraAnswer answer;
    try {
        answer = command.Amount ? AnswerByAlgebra(*command.Amount, command.To, command.Digits)
                                : AnswerByAlgebra(command.Value, value, command.From, command.To,
                                                  command.Digits);
    } catch (const algebra::EDimensionError&) {
        if (!UnitsCalled(command.From).empty() && !UnitsCalled(*command.To).empty())
            raiseNameError();
        throw;
    } catch (const EUnknownUnitName&) {
        unlessExpression();
        throw;
    } catch (const EUnitExpressionError&) {
        unlessExpression();
        throw;
    }
    std::vector<std::string> lines;
    for (const TAlgebraResult& result : answer.Results)
        lines.push_back(result.Text);
    TJsonObject json;
    if (command.Json) {
        std::vector<TJsonObject> results;
        for (const TAlgebraResult& result : answer.Results)
            results.push_back(TJsonObject()
                                  .Add("text", result.Text)
                                  .Add("value", result.Value)
                                  .Add("unit", result.Unit));
        json.Add("value", command.Value).Add("from", answer.From);
        if (answer.Sentence)
            json.Add("to", answer.Results.front().Unit)
                .Add("sentence", *answer.Sentence)
                .Add("result", results.front());
        else
            json.Add("lines", lines).Add("results", results);
        json.Add("catalogue_differs", answer.CatalogueDiffers);
    }
    if (answer.Sentence) lines = {*answer.Sentence};
    return {lines, json, ExitComplete};
}

// One unit's line, as the family's list shows it, without computing the other lines' texts; the
// JSON object only when asked for.
TAnswer ConvertToUnit(const TCommand& command, const TNamedUnits& units, TConvType to) {
    const std::string line = FamilyLine(command.Value, units.From, to, command.Digits);
    const std::string base = TypeDescription(units.From);
    const std::string sentence = SentenceText(AmountText(command.Value, base), line);
    const bool failed = line == CannotParseValue;
    TJsonObject json;
    if (command.Json)
        json.Add("family", FamilyDescription(units.Family))
            .Add("base", base)
            .Add("value", command.Value)
            .Add("to", TypeDescription(to))
            .Add("sentence", sentence)
            .Add("result", ResultJson(line, failed, command.Value, units.From, to));
    return {{sentence}, json, failed ? ExitCannotParse : ExitComplete};
}

TAnswer ConvertInFamily(const TCommand& command, const TNamedUnits& units) {
    if (units.To) return ConvertToUnit(command, units, *units.To);
    TConverter converter(command.Value, command.Digits);
    converter.PickUnits(units.Family, units.From);
    const std::vector<std::string>& lines = converter.Logic().Results();
    TJsonObject json;
    if (command.Json) {
        std::vector<TJsonObject> results;
        for (std::size_t i = 0; i < lines.size(); ++i)
            results.push_back(converter.Result(i));
        json.Add("family", converter.FamilyText())
            .Add("base", converter.BaseText())
            .Add("value", command.Value)
            .Add("lines", lines)
            .Add("results", results);
    }
    return {lines, json, lines.back() == CannotParseValue ? ExitCannotParse : ExitComplete};
}

// FROM and TO that name units of several families are no ambiguity when every family gives the
// same sentence ("1 kW W" in Power and in Heat Flow Rate): that answer, with the first family in
// registration order. Nothing when the answers differ or when the query names no TO.
std::optional<TAnswer> SameInEveryFamily(const TCommand& command, const TResolvedUnits& named) {
    if (command.Family || !command.To || named.Outcome != TResolveOutcome::Ambiguous)
        return std::nullopt;
    std::optional<TAnswer> first;
    for (const TConvFamily family : named.Families) {
        TAnswer answer = ConvertInFamily(command, UnitsNamed(command.From, command.To, family));
        if (!first)
            first = std::move(answer);
        else if (answer.Lines != first->Lines)
            return std::nullopt;
    }
    return first;
}

TAnswer Convert(TSession& session, TCommand command) {
    if (command.Query) ReadQueryInto(command, *command.Query);
    if (!IsNumberText(command.Value)) throw ECommandError("not a number: " + Quoted(command.Value));
    const std::optional<TConvFamily> family =
        command.Family ? std::optional(session.Family(*command.Family)) : std::nullopt;
    const TResolvedUnits named = ResolvedNames(command.From, command.To, family);
    if (named.Outcome == TResolveOutcome::Found)
        return ConvertInFamily(command, {named.Family, named.From, named.To});
    if (std::optional<TAnswer> same = SameInEveryFamily(command, named)) return std::move(*same);
    return ConvertByAlgebra(command, named,
                            [&] { RaiseUnresolved(named, command.From, command.To, family); });
}

std::string Printed(bool json, const TJsonObject& object, const std::vector<std::string>& lines) {
    return json ? object.Text() + "\n" : Joined(lines, "\n") + "\n";
}

TCommandResult List(const TCommand& command) {
    TSession session(command.More);
    const std::optional<TConvFamily> family =
        command.Family ? std::optional(session.Family(*command.Family)) : std::nullopt;
    TConverter converter("1", command.Digits);
    TJsonObject json;
    if (!family) {
        const std::vector<std::string> families = Texts(converter.Logic().Families());
        return {Printed(command.Json, json.Add("families", families), families), ExitComplete};
    }
    converter.PickFamily(*family);
    const std::vector<std::string> units = Texts(converter.Logic().Types());
    json.Add("family", converter.FamilyText()).Add("units", units);
    return {Printed(command.Json, json, units), ExitComplete};
}

} // namespace

TCommandResult RunCommand(const TCommand& command) {
    switch (command.Kind) {
    case TCommandKind::Help:
        return {std::string(UsageText), ExitComplete};
    case TCommandKind::Version:
        return {VersionTitle(RunningProgramPath()) + "\n", ExitComplete};
    case TCommandKind::List:
        return List(command);
    default: {
        TSession session(command.More);
        const TAnswer answer = Convert(session, command);
        return {Printed(command.Json, answer.Json, answer.Lines), answer.Status};
    }
    }
}

std::string JsonError(std::string_view message) {
    return TJsonObject().Add("error", message).Text();
}

TExitStatus RunBatch(const TCommand& command, const TReadInput& read,
                     const std::function<void(const std::string&)>& writeLine) {
    TSession session(command.More);
    TExitStatus status = ExitComplete;
    TInputLines lines(read);
    for (TInputLine line; lines.Next(line);) {
        if (IsBlankOrComment(line)) continue;
        try {
            CheckLineText(line);
            TCommand query = command;
            query.Query = line.Text;
            const TAnswer answer = Convert(session, std::move(query));
            writeLine(command.Json ? answer.Json.Text() : Joined(answer.Lines, BatchSeparator));
            status = std::max(status, answer.Status);
        } catch (const Exception& error) {
            writeLine(command.Json ? JsonError(error.Message())
                                   : "error: " + EscapedText(error.Message()));
            status = ExitError;
        }
    }
    return status;
}

} // namespace menzar
