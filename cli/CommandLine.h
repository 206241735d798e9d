#pragma once
// The arguments of menzar-convert and what they ask for.
//
//   menzar-convert [--json] [--family NAME] VALUE FROM [TO]
//   menzar-convert [--json] --list [FAMILY]
//   menzar-convert --help | --version
//
// Options and operands may come in any order. An argument that starts with "-" is an option,
// except "-" alone and a "-" followed by a digit or a "." (a negative VALUE such as -40 or -.5);
// after "--" every argument is an operand. "--family NAME" may also be written "--family=NAME",
// and a later --family replaces an earlier one.

#include "cli/CommandError.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace menzar {

enum class TCommandKind {
    Convert, // VALUE FROM [TO]
    List,    // --list [FAMILY]
    Help,    // --help (or -h), whatever else is given
    Version, // --version, unless --help is given
};

struct TCommand {
    TCommandKind Kind = TCommandKind::Convert;
    bool Json = false;
    std::string Value;                 // Convert: the VALUE as given
    std::string From;                  // Convert
    std::optional<std::string> To;     // Convert
    std::optional<std::string> Family; // --family NAME, or List's FAMILY
};

// The command the arguments (without the program's name) ask for. Raises EUsageError for an
// unknown option, --family without a NAME, and a count of operands that does not fit the command.
TCommand ParseCommandLine(std::span<const std::string_view> arguments);

} // namespace menzar
