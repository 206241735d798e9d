/*
 * Sorts the program's arguments into options and operands, then decides from the operands which
 * kind of command they form. A conversion leaves here either as separate value and unit names or
 * as one query text, which this parser only joins and does not interpret; ReadQueryInto is the
 * step that splits such a text into the same fields. Arguments that form no command raise
 * EUsageError. The order of the tests in ParseCommandLine matters, because later branches rely on
 * operand counts that earlier ones have ruled out.
 */
#include "cli/CommandLine.h"

#include "cli/MessageText.h"
#include "names/AmountReading.h"
#include "names/Query.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace menzar {
namespace {

constexpr std::string_view FamilyOption = "--family";
constexpr std::string_view DigitsOption = "--digits";

bool IsOption(std::string_view argument) {
    // Negative numbers such as "-5" and "-.5" must stay operands, as must a lone "-" and the arrow
    // "->". "--" does count as an option here, and the parser handles it.
    if (argument.size() < 2 || argument.front() != '-' || argument == "->") return false;
    const char second = argument[1];
    return !(second >= '0' && second <= '9') && second != '.';
}

[[noreturn]] void RaiseTooMany(std::string_view extra) {
    throw EUsageError("too many arguments: " + Quoted(extra));
}

// The option's value: "--name=value" or the next argument; nothing when `argument` is not it.
std::optional<std::string_view> OptionValue(std::string_view option,
                                            std::span<const std::string_view> arguments,
                                            std::size_t& i, std::string_view what) {
    const std::string_view argument = arguments[i];
    if (argument == option) {
        // Moves the caller's index on to the value, so that the parsing loop does not read it
        // again as an argument of its own.
        if (++i == arguments.size())
            throw EUsageError("option '" + std::string(option) + "' needs " + std::string(what));
        return arguments[i];
    }
    // The "=" must follow the name directly: "--digits=5" gives "5", "--digits=" an empty value,
    // and "--digitsx" is not this option.
    if (argument.starts_with(option) && argument.size() > option.size() &&
        argument[option.size()] == '=')
        return argument.substr(option.size() + 1);
    return std::nullopt;
}

int DigitsNamed(std::string_view text) {
    int digits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), digits);
    // from_chars stops at the first character it cannot use, so the end check refuses "12x"; an
    // empty text, a leading "+" or an overflowing number fails as well.
    if (error != std::errc() || end != text.data() + text.size() || digits < MinDigits ||
        digits > MaxDigits)
        throw EUsageError("option '--digits' needs a number from 1 to 18, not " + Quoted(text));
    return digits;
}

bool StartsWithDigit(std::string_view operand) {
    return !operand.empty() && operand.front() >= '0' && operand.front() <= '9';
}

bool IsQuery(const std::vector<std::string_view>& operands) {
    // Needs at least one operand, which the caller has checked. A single operand can only be a
    // query, as VALUE and FROM take two.
    if (operands.size() == 1 || IsGluedValue(operands.front())) return true;
    // "5 ft in" has the plain form VALUE FROM TO and must not be searched for connecting words,
    // which a unit name could resemble.
    if (operands.size() == 3 && IsNumberText(operands.front())) return false;
    // More words than VALUE FROM TO: a query when they connect, or hold a mixed amount
    // ("5 ft 10 in").
    return operands.size() > 2 &&
           (std::any_of(operands.begin() + 1, operands.end() - 1, IsConnectingWord) ||
            (operands.size() > 3 &&
             std::any_of(operands.begin() + 1, operands.end(), StartsWithDigit)));
}

// A VALUE that the number reader refuses but that is an amount before FROM ("−40" with the
// Unicode minus, "1 1/2", "½"): the operands are then read as the query "VALUE FROM to TO", whose
// reader takes amounts, so that the same words give the same answer in either form.
// Blanks around it stay the value box's to judge ("\t1" is no number there).
bool IsAmountValue(std::string_view value, std::string_view from) {
    // Only a value without blanks at its ends and refused by the number reader gets as far as the
    // trial reading below.
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    if (value.empty() || Blanks.find(value.front()) != std::string_view::npos ||
        Blanks.find(value.back()) != std::string_view::npos || IsNumberText(value))
        return false;
    try {
        return ReadAmount(std::string(value) + " " + std::string(from)).has_value();
    } catch (const EAmountError&) {
        return false; // its message is the query reader's; here the VALUE is no number
    }
}

std::string Joined(const std::vector<std::string_view>& operands) {
    std::string text;
    for (const std::string_view operand : operands)
        text.append(text.empty() ? "" : " ").append(operand);
    return text;
}

// Describes the options for CommandOptions only; ParseCommandLine compares the names itself, so a
// new option needs a row here and a branch there.
constexpr TOptionInfo Options[] = {
    {"--json", "", "print the results as JSON", TOptionValue::None},
    {FamilyOption, "", "the family of FROM and TO", TOptionValue::Family},
    {DigitsOption, "", "significant digits of the results (1 to 18)", TOptionValue::Digits},
    {"--more", "", "the everyday units as well", TOptionValue::None},
    {"--list", "", "the families, or the units of FAMILY", TOptionValue::Family},
    {"--help", "-h", "show the usage", TOptionValue::None},
    {"--version", "", "show the version", TOptionValue::None},
};

} // namespace

std::span<const TOptionInfo> CommandOptions() {
    return Options;
}

void ReadQueryInto(TCommand& command, std::string_view text) {
    try {
        // Both reading steps finish before the first assignment, so a query that fails leaves the
        // command as it was.
        TQueryText query = WithNamesApart(ReadQuery(text));
        // A query without an amount asks about one unit.
        command.Value = query.Value.value_or("1");
        command.From = std::move(query.From);
        command.To = std::move(query.To);
        command.Amount = std::move(query.Amount);
    } catch (const EQueryError& error) {
        throw EUsageError(error.Message());
    }
}

// Options may stand before, between or after operands, and a repeated --family or --digits keeps
// its last value.
TCommand ParseCommandLine(std::span<const std::string_view> arguments) {
    TCommand command;
    bool help = false;
    bool version = false;
    bool list = false;
    bool optionsEnded = false;
    std::vector<std::string_view> operands;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            operands.push_back(argument);
        } else if (argument == "--") {
            // From here on everything is an operand, even a word that starts with "-".
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--list") {
            list = true;
        } else if (argument == "--json") {
            command.Json = true;
        } else if (argument == "--more") {
            command.More = true;
        } else if (const auto family = OptionValue(FamilyOption, arguments, i, "a NAME")) {
            command.Family = std::string(*family);
        } else if (const auto digits = OptionValue(DigitsOption, arguments, i, "a number")) {
            command.Digits = DigitsNamed(*digits);
        } else {
            throw EUsageError("unknown option " + Quoted(argument));
        }
    }

    if (help || version) {
        // Help wins over version, and both win over the rest; operands are then ignored, but a bad
        // option has already thrown in the loop.
        command.Kind = help ? TCommandKind::Help : TCommandKind::Version;
    } else if (list) {
        command.Kind = TCommandKind::List;
        if (operands.size() > 1) RaiseTooMany(operands[1]);
        if (!operands.empty()) {
            // The family can come from --family or from the operand, but not from both, even if
            // they agree.
            if (command.Family) throw EUsageError("give the FAMILY of --list only once");
            command.Family = std::string(operands.front());
        }
    } else if (operands.size() == 1 && operands.front() == "-") {
        // Tested before IsQuery, which would take the single "-" for a query.
        command.Kind = TCommandKind::Batch;
    } else if (operands.empty()) {
        throw EUsageError("missing VALUE and FROM");
    } else if (IsQuery(operands)) {
        command.Query = Joined(operands);
    } else if (operands.size() <= 3 && IsAmountValue(operands[0], operands[1])) {
        // At least two operands are left at this point, so FROM exists. "1 1/2", "in" and "cm"
        // become "1 1/2 in to cm".
        command.Query = std::string(operands[0]) + " " + std::string(operands[1]);
        if (operands.size() == 3) command.Query->append(" to ").append(operands[2]);
    } else {
        // The first three operands have their places, so the fourth is the one reported.
        if (operands.size() > 3) RaiseTooMany(operands[3]);
        command.Value = operands[0];
        command.From = operands[1];
        // With only VALUE and FROM given, To is left as it was initialised.
        if (operands.size() == 3) command.To = std::string(operands[2]);
    }
    return command;
}

} // namespace menzar
