#pragma once
// The find line of the converter windows, without a toolkit: the registered units a query typed
// so far names, across all families, and a chosen one applied to the converter through its
// public operations. Queries read as names/Query.h reads them: [VALUE] FROM [to|in TO].

#include "app/ConverterLogic.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// One unit the find line lists, or an answer that no family's list can show.
struct TFindMatch {
    std::string Family; // the family's description
    std::string Unit;   // the unit's description
    // An answer of the unit algebra ("1 g/cm³ = 62.428 lb/ft³"), with no family or unit.
    std::string Sentence = {};
    // Under an answer, a row of its own that names the units whose family's list shows a rounded
    // trade value instead ("lb/ft³ in its family's list: the catalogue's rounded value");
    // choosing it chooses the answer.
    std::string Note = {};
    // What the line shows: "psi — Pressure", the sentence, or the note.
    std::string Line() const;
    bool operator==(const TFindMatch&) const = default;
};

// Up to `limit` matches: first the sentences of the unit algebra's answer when no family's line
// answers the query (app/AlgebraAnswer.h) and the note under them, then the registered units whose
// description or a name begins with the query's FROM (the whole text while it is no query yet),
// best matches first (names/NameIndex.h SearchNames).
std::vector<TFindMatch> FindMatches(std::string_view typed, std::size_t limit);

// What the find line says where FindMatches finds nothing: nothing while `typed` is no query yet
// (blank, a VALUE alone, "6 ft to"); else "No unit found", or, where a unit that only the everyday
// catalogue (not registered) lists begins with the query's FROM, the best of them as a hint:
// "No unit found: More units (Alt+U) knows mph — Velocity".
std::string NoMatchMessage(std::string_view typed);

// Applies the typed query with `chosen` as its FROM: selects the chosen family and its unit as
// the base, and sets the value text to the query's VALUE when it has one (an amount the value box
// would not read, "5'10\"" or "1 1/2", as its decimal value in its first unit, in 15 digits). When
// the query names a TO of that family, selects its result line and returns the line's sentence,
// which the window shows and copies as after a click on the line; nothing otherwise. A unit no
// longer registered changes nothing; an answer changes nothing and returns its sentence. Then tells
// the converter's view that every element changed, so that the window shows what was applied.
std::optional<std::string> ApplyFind(TConverterLogic& logic, const TFindMatch& chosen,
                                     std::string_view typed);

} // namespace menzar
