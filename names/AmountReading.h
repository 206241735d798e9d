#pragma once
// Amounts as people write them, in front of the units of a query, and results written the same
// way. The query reader (names/Query.h) takes an amount here when the value box alone would not
// read it:
//
//   - mixed amounts of one dimension, summed: "5 ft 10 in", "1 h 30 min", "2 lb 3 oz"; the marks
//     "'" and "′" are feet and '"' and "″" inches inside a mixed amount only ("5'10\"", "5′10″"),
//     as alone they are arcminutes and arcseconds;
//   - fractions: "1/8", a whole and a fraction ("1 1/2", "1 ½", "1½"), and the vulgar fractions
//     "¼" "½" "¾" (U+00BC–U+00BE) and "⅐" … "⅞" (U+2150–U+215E);
//   - a sign for the whole amount: "+", "-" or "−" (U+2212): "-5 ft 10 in" is −(5 ft 10 in);
//   - decimals with a "." or, where the user's regional decimal mark is a comma, a ",".
// A number begins the text (after its sign) or follows a blank, or a foot or inch mark; the unit
// of a part is the text up to the next number. Numbers with an exponent ("1e3") are the value
// box's alone. Everything stays exact: an amount is a sum of fractions, rounded once by its user.

#include "algebra/Rational.h"
#include "platform/Exception.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// An amount that is written wrong: "write 1.5 for a decimal number; ',' is no decimal mark here",
// "'5 ft 30 min' mixes ft (length) and min (time)".
class EAmountError : public Exception {
public:
    using Exception::Exception;
};

// One number and its unit.
struct TAmountPart {
    std::string Number;       // as typed, without the amount's sign: "10", "1 1/2", "½", "0.5"
    algebra::TRational Value; // its exact value
    std::string Unit;         // as typed; the marks of a mixed amount as "ft" and "in"
};

struct TAmount {
    bool Negative = false;
    std::string Sign;               // as typed: "", "+", "-" or "−"
    std::vector<TAmountPart> Parts; // one at least

    // The amount as answers write it: "-5 ft 10 in", "1 1/2 cup".
    std::string Text() const;
};

// The amount that makes up the whole text; nothing when the text is none (no number first, a
// part without a unit, a sign before a later part, an exponent). Raises EAmountError for a comma
// where the regional decimal mark is none: "write 1.5 for a decimal number; ',' is no decimal
// mark here".
std::optional<TAmount> ReadAmount(std::string_view text);

// The amount in the unit of its first part, exact and signed: 5 ft 10 in is 35/6 ft. The units of
// a mixed amount are read as unit expressions (names/UnitExpression.h), whose errors it raises;
// parts of different dimensions raise EAmountError "'5 ft 30 min' mixes ft (length) and min
// (time)".
algebra::TRational InFirstUnit(const TAmount& amount);

// The double nearest to `value` as the value box reads it back to the same double, in the
// fewest digits and with the regional decimal mark: "5.833333333333333". Raises EOverflow for a
// value beyond the doubles.
std::string ValueBoxText(const algebra::TRational& value);

// The units of a mixed result as written, "ft+in" or "ft;in" (blanks around them removed); nothing
// for a text that is not two or more units joined so.
std::optional<std::vector<std::string>> MixedUnits(std::string_view text);

} // namespace menzar
