#include "cli/CommandLine.h"

#include <vector>

namespace menzar {
namespace {

constexpr std::string_view FamilyOption = "--family";

bool IsOption(std::string_view argument) {
    if (argument.size() < 2 || argument.front() != '-') return false;
    const char second = argument[1];
    return !(second >= '0' && second <= '9') && second != '.';
}

[[noreturn]] void RaiseTooMany(std::string_view extra) {
    throw EUsageError("too many arguments: '" + std::string(extra) + "'");
}

} // namespace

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
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--list") {
            list = true;
        } else if (argument == "--json") {
            command.Json = true;
        } else if (argument == FamilyOption) {
            if (++i == arguments.size()) throw EUsageError("option '--family' needs a NAME");
            command.Family = std::string(arguments[i]);
        } else if (argument.starts_with(FamilyOption) && argument[FamilyOption.size()] == '=') {
            command.Family = std::string(argument.substr(FamilyOption.size() + 1));
        } else {
            throw EUsageError("unknown option '" + std::string(argument) + "'");
        }
    }

    if (help || version) {
        command.Kind = help ? TCommandKind::Help : TCommandKind::Version;
    } else if (list) {
        command.Kind = TCommandKind::List;
        if (operands.size() > 1) RaiseTooMany(operands[1]);
        if (!operands.empty()) {
            if (command.Family) throw EUsageError("give the FAMILY of --list only once");
            command.Family = std::string(operands.front());
        }
    } else {
        if (operands.empty()) throw EUsageError("missing VALUE and FROM");
        if (operands.size() == 1) throw EUsageError("missing FROM after the VALUE");
        if (operands.size() > 3) RaiseTooMany(operands[3]);
        command.Value = operands[0];
        command.From = operands[1];
        if (operands.size() == 3) command.To = std::string(operands[2]);
    }
    return command;
}

} // namespace menzar
