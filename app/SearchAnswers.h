#pragma once
// What the desktop's search shows for a line typed into a launcher: the conversion it asks for,
// worded as the window words a clicked result. Anything typed anywhere reaches this step, so a
// text that is not a conversion (too long, control characters, malformed UTF-8, no unit) simply
// has no answer, and no text raises an error.
//
// The text is a query of the query reader (names/Query.h): "6 ft in m", "60 mph", "-40°C to °F";
// without a connecting word two names may also stand side by side ("350 °F C"). Where the names
// fit several families, the first in registration order answers. With a target unit there is one
// answer. Without one ("6 ft") there are up to three, in units ranked by how much they are used,
// each of a system (metric or customary) or of neither, as the catalogue rows declare them
// (catalogues/UnitDeclarations.h): the unit typed is left out, the
// best-ranked unit of the other system than the one typed comes first, then the rest by rank
// ("20 °C": °F, then K). A unit named alone ("psi") answers with its definition: one of it in the
// coherent SI unit its family holds, by the exact unit algebra (app/AlgebraAnswer.h), and beside
// it the family's own line where the catalogue's rounded value shows otherwise ("1 psi = 6894.76
// Pa", then "1 psi = 6895 Pa"); the coherent unit itself, and a unit without an exact definition,
// have none. A query that no family's line answers ("1 g/cm³ in lb/ft³", "1 g/cm³") is answered
// by the unit algebra, as Find answers it (app/AlgebraAnswer.h).
//
// Each answer of a family is the window's own: the line and sentence its converter shows with the
// family picked, the unit converted from as the base and the VALUE typed (app/WindowLines.h);
// where the window's computation ends with "Cannot parse value" before or at a unit's line, that
// unit has no answer. Needs the conversion modules running; everyday units answer while that
// catalogue is registered.

#include "registry/ConvUtils.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

struct TSearchAnswer {
    // Names this answer to AnswerWithId, also in a later process whatever its registration order:
    // "VALUE|Family|From|To", the VALUE as typed and the descriptions of the family and the units
    // ("6|Distance|Feet|Meters"); a definition's, the unit's name as typed ("psi"); an answer of
    // the unit algebra's, the query that asks for it alone ("1 g/cm³ to lb/ft³").
    std::string Id;
    // The number and the unit's display symbol (catalogues/UnitDeclarations.h), or its description
    // where it has none: "1.8288 m", "68 °F", "11.0231 Pounds".
    std::string Title;
    // What a copy takes: the window's sentence, "6 Feet = 1.8288 Meters".
    std::string Sentence;
    // The sentence as shown; an answer of the euro family, whose rates are fixed and not today's,
    // adds " (fixed rate)".
    std::string Description;
    bool Exact = false; // the query named the target unit
};

// Longest query text read; a longer one has no answer.
inline constexpr std::size_t LongestSearchQuery = 256;

std::vector<TSearchAnswer> SearchAnswers(std::string_view query);

// The answer an Id of SearchAnswers names, a family's as exact; nothing for any text not in
// exactly the form SearchAnswers issues: a VALUE as the query reader reads one (no blank, at most
// a query long), the descriptions exactly as registered, units of that family; or a definition's
// unit name as the query reader reads it.
std::optional<TSearchAnswer> AnswerWithId(std::string_view id);

} // namespace menzar
