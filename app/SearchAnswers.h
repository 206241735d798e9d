#pragma once
// What the desktop's search shows for a line typed into a launcher: the conversion it asks for,
// worded as the window words a clicked result. Anything typed anywhere reaches this step, so a
// text that is not a conversion (too long, control characters, malformed UTF-8, no VALUE, no
// unit) simply has no answer, and no text raises an error.
//
// The text is a query of the query reader (names/Query.h) that names a VALUE: "6 ft in m",
// "60 mph", "-40°C to °F"; without a connecting word two names may also stand side by side
// ("350 °F C"). Where the names fit several families, the first in registration order answers.
// With a target unit there is one answer. Without one ("6 ft") there are up to three: the most
// used units of the unit's family (as the catalogue rows rank them, the everyday SI unit and its
// customary counterparts first), without the unit typed, in the family's registration order.
// Each answer is the window's own: the line and sentence its converter shows with the family
// picked, the unit converted from as the base and the VALUE typed (app/WindowLines.h); where the
// window's computation ends with "Cannot parse value" before or at a unit's line, that unit has no
// answer. Needs the conversion modules running; everyday units answer while that catalogue is
// registered.

#include "registry/ConvUtils.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

struct TSearchAnswer {
    // Names this answer to AnswerWithId, also in a later process whatever its registration order:
    // "VALUE|Family|From|To", the VALUE as typed and the descriptions of the family and the units
    // ("6|Distance|Feet|Meters").
    std::string Id;
    std::string Answer;   // the result line: "1.8288 Meters"
    std::string Sentence; // the window's sentence: "6 Feet = 1.8288 Meters"
    bool Exact = false;   // the query named the target unit
};

// Longest query text read; a longer one has no answer.
inline constexpr std::size_t LongestSearchQuery = 256;

std::vector<TSearchAnswer> SearchAnswers(std::string_view query);

// The answer an Id of SearchAnswers names, as exact; nothing for any text not in exactly the form
// SearchAnswers issues: a VALUE as the query reader reads one (no blank, at most a query long),
// the descriptions exactly as registered, units of that family.
std::optional<TSearchAnswer> AnswerWithId(std::string_view id);

} // namespace menzar
