#pragma once
// The arguments of menzar-convert and what they ask for.
//
//   menzar-convert [OPTIONS] VALUE FROM [TO]
//   menzar-convert [OPTIONS] QUERY             one argument, or several words with "to", "in",
//                                              "into" or "->" between the names
//   menzar-convert [OPTIONS] -                 one query per line of standard input
//   menzar-convert [--json] [--more] --list [FAMILY]
//   menzar-convert --help | --version
//
// OPTIONS: --json, --family NAME, --digits N, --more.
// Options and operands may come in any order. An argument that starts with "-" is an option,
// except "-" alone, "->" and a "-" followed by a digit or a "." (a negative VALUE such as -40 or
// -.5); after "--" every argument is an operand. "--family NAME" and "--digits N" may also be
// written
// "--family=NAME" and "--digits=N"; a later one replaces an earlier one.
//
// Operands are a query (names/Query.h) when there is one, or when a connecting word stands between
// them and they are not VALUE FROM TO (three operands, the first a number): "6 ft to m",
// "6 ft in m" as one argument, "ft to m". Otherwise they are VALUE FROM [TO] as given
// ("1 Acres SquareFeet", "1 'm head' Pa").

#include "cli/CommandError.h"
#include "names/AmountReading.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace menzar {

enum class TCommandKind {
    Convert, // VALUE FROM [TO], or a query
    Batch,   // "-": the queries of standard input
    List,    // --list [FAMILY]
    Help,    // --help (or -h), whatever else is given
    Version, // --version, unless --help is given
};

// The significant digits of the results: the window's six unless --digits says otherwise.
inline constexpr int DefaultDigits = 6;
inline constexpr int MinDigits = 1;
inline constexpr int MaxDigits = 18;

// What an option is followed by: nothing, a family (--list's is optional) or a count of digits.
enum class TOptionValue { None, Family, Digits };

struct TOptionInfo {
    std::string_view Name;  // "--json"
    std::string_view Short; // "-h", or empty
    std::string_view Help;  // a few words for completions
    TOptionValue Value;
};

// Every option ParseCommandLine takes, in the usage's order: what the completions offer.
std::span<const TOptionInfo> CommandOptions();

struct TCommand {
    TCommandKind Kind = TCommandKind::Convert;
    bool Json = false;
    bool More = false;                 // --more: the everyday catalogue's units as well
    int Digits = DefaultDigits;        // --digits N
    std::optional<std::string> Query;  // Convert: the query, read when the command runs
    std::string Value;                 // Convert: the VALUE as given ("1" when a query has none)
    std::string From;                  // Convert
    std::optional<std::string> To;     // Convert
    std::optional<TAmount> Amount;     // Convert: a query's amount, Value its decimal value
    std::optional<std::string> Family; // --family NAME, or List's FAMILY
};

// The command the arguments (without the program's name) ask for: operands that form a query
// come back as its Query, others as Value, From and To. Raises EUsageError for an unknown option,
// --family without a NAME, --digits without a number from 1 to 18, and a count of operands that
// does not fit the command.
TCommand ParseCommandLine(std::span<const std::string_view> arguments);

// Reads a query (the command's own or a line of a batch) into the command's Value, From and To.
// Raises EUsageError for a query that is none ("missing TO after 'to'").
void ReadQueryInto(TCommand& command, std::string_view query);

} // namespace menzar
