#pragma once
// The one query language of the command line, the window's Find and the desktop search:
//
//   [VALUE] FROM [to|in|into|-> TO]
//
// Words are separated by blanks (spaces and tabs). VALUE is a word the value box reads as a
// number (NumberText's ParseNumber), or the number at the start of the first word when a unit
// follows it directly ("6ft", "98.6°F", "-40°C"). The connecting word is matched ignoring ASCII
// case; "->" may also stand glued between the names ("ft->m"). "to", "into" and "->" always
// connect; "in" connects only with names on both sides, as it also names the inch ("1 in in cm"),
// never after a number of an amount ("1/8 in mm"). Without a connecting word, an amount the value
// box would not read and a unit of its dimension side by side are FROM and TO ("5 ft 10 in cm").
// Where several words could connect, the last one does.
// VALUE and FROM may also be an amount the value box would not read (names/AmountReading.h):
// "5 ft 10 in", "5'10\"", "1 1/2 cup", "½ in", "−40 °C".

#include "names/AmountReading.h"
#include "platform/Exception.h"

#include <optional>
#include <string>
#include <string_view>

namespace menzar {

// A text that is no query; the message says what is missing, e.g. "missing FROM after the VALUE".
class EQueryError : public Exception {
public:
    using Exception::Exception;
};

// The parts of a query as written (blanks around them removed).
struct TQueryText {
    std::optional<std::string> Value; // nothing when the query names no VALUE
    std::string From;
    std::optional<std::string> To;
    // An amount the value box would not read as typed; Value is then its decimal value in the
    // first part's unit as the value box reads it (ValueBoxText), and From that unit: "5'10\""
    // is "5.833333333333333" and "ft".
    std::optional<TAmount> Amount;
};

// Whether the value box reads the text as a number (ParseNumber); one too large for a double is
// one, and the converter shows "Cannot parse value" for it.
bool IsNumberText(std::string_view text);

// Whether the word is a VALUE glued to the unit that follows it ("6ft", "-40°C").
bool IsGluedValue(std::string_view word);

// Whether the word connects FROM and TO: "to", "in", "into" (ASCII letters in any case) or "->".
bool IsConnectingWord(std::string_view word);

// Reads the query. Raises EQueryError for a blank text ("missing VALUE and FROM"), a VALUE alone
// ("missing FROM after the VALUE"), a connecting word without a name before it ("missing FROM
// before 'to'") or after it ("missing TO after 'to'"), and for an amount written wrong, with the
// message of ReadAmount and InFirstUnit, or too large for a double ("'1…0 m' is too large").
TQueryText ReadQuery(std::string_view text);

// The query with two units standing side by side split into FROM and TO ("350 °F C",
// "60 mph km/h", "1 sq ft sq m", "6 ft m", "1 N m ft lbf"): when it has no TO and its FROM is no
// name of the index as written (names/NameShape.h), FROM is split at the blank outside
// parentheses that leaves two units of one dimension, or two names of the index where the unit
// algebra reads either not. Where no blank does, the query comes back as it was, and its blanks
// multiply ("2 m s" is 2 m·s). Raises EQueryError when two blanks do: "'…' reads two ways: 'a' to
// 'b c', or 'a b' to 'c'; write 'to' between the units".
TQueryText WithNamesApart(TQueryText query);

} // namespace menzar
