#pragma once
// What menzar-convert prints for a command. The lines and the sentence come from the window's own
// converter logic (TConverterLogic), so they are the window's text, in the window's order.

#include "cli/CommandLine.h"
#include "cli/InputLines.h"

#include <functional>
#include <string>
#include <string_view>

namespace menzar {

enum TExitStatus : int {
    ExitComplete = 0,    // every line was computed
    ExitCannotParse = 1, // the lines end with "Cannot parse value"; they are printed all the same
    ExitError = 2,       // nothing was printed on standard output: usage, names, VALUE
};

struct TCommandResult {
    std::string Output; // for standard output, each line ended by "\n"
    TExitStatus Status;
};

// Runs the command:
//   Convert  its Query read first (ReadQueryInto), when it has one.
//            VALUE FROM: the result lines of FROM's family with FROM as the base, one per line.
//            VALUE FROM TO: the result sentence of TO's line, "1 Acres = 43560 SquareFeet"; when
//            the computation failed before TO's line, the sentence of the "Cannot parse value"
//            line that ends the lines, with ExitCannotParse.
//   List     the families, or the units of Family, in the window's order.
//   Help     the usage text.   Version  "Menzar 1.1.1.0", read from the program's version block.
// The units are those the window shows; a name that only the everyday catalogue knows, or More,
// adds that catalogue's units. Digits sets the significant digits of the lines.
// With Json, one object on one line: {"family","base","value","lines","results"} or
// {"family","base","value","to","sentence","result"}; {"families"} or {"family","units"}. A
// result is {"text","value","unit"}: the line's text, its number (null when it has none) and its
// unit's description (null for "Cannot parse value").
// Raises ECommandError for a VALUE that is not a number ("not a number: '2,5'"; one too large for a
// double is a number, and its lines end with "Cannot parse value") and for the name errors of
// FamilyNamed and UnitsNamed, EUsageError for a Query that is none. The conversion modules run only
// for Convert and List.
TCommandResult RunCommand(const TCommand& command);

// The object a failed conversion answers with under --json: {"error":"<message>"}.
std::string JsonError(std::string_view message);

// Batch: answers each line of the input that `read` gives (TInputLines) with one line to
// writeLine: the sentence, or the lines of the family joined by "; ", or "error: <message>"
// (bytes that are not UTF-8 escaped); with Json the object, or JsonError. Blank lines and comments
// get no line; a line that is no text (CheckLineText) gets its error. The options of the command
// hold for every query. Returns ExitError when any line failed, else ExitCannotParse when any
// answer ends with "Cannot parse value", else ExitComplete.
TExitStatus RunBatch(const TCommand& command, const TReadInput& read,
                     const std::function<void(const std::string&)>& writeLine);

} // namespace menzar
