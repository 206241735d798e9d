#pragma once
// The names people use for the units, beside the descriptions the catalogues register: symbols as
// NIST SP 811 and ISO 80000 write them, their ASCII spellings, singular and plural, US and UK
// spellings, and the ISO 4217 codes of the currencies. One table maps each unit's description to
// its names, family by family; a name only finds a unit: the description stays the text every
// line, sentence and saved value shows, and a name carries no factor of its own.
//
// Matching a name:
//   - "·", "*", "-", "." and blanks are left out, so "N·m", "N*m", "N m" and "Nm" are one name;
//     "²", "³", "µ" and "°" also match "2", "3", "u" and "deg" ("m2", "um", "degF").
//   - Symbols whose case tells units apart ("mm" and "Mm", "m", "Pa") match only as written;
//     every other name matches ignoring case, through the program's one comparison (SameText).
//     A description matches as FindType matches it (SameText), or in another spelling of its
//     separators as written ("N m" finds "N·m", "nm" does not).
// Everything here is safe on any input: invalid UTF-8, control characters and texts of any length
// find nothing or are matched in time linear in their length.

#include "names/CloseNames.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace menzar {

// A unit as its catalogue registers it. Everyday: registered only with the everyday catalogue.
struct TUnitName {
    std::string_view Family;
    std::string_view Unit;
    bool Everyday = false;
    bool operator==(const TUnitName&) const = default;
};

// One name of a unit; CaseSensitive names match only as written.
struct TAlias {
    std::string_view Text;
    bool CaseSensitive = false;
};

// A unit of the table with its names (its description not among them).
struct TIndexedUnit {
    TUnitName Unit;
    std::vector<TAlias> Aliases;
};

// The whole table, family by family in table order.
std::span<const TIndexedUnit> IndexedUnits();

// The units whose description or one of whose names is `name`, in table order, each once; empty
// when none is.
std::vector<TUnitName> UnitsCalled(std::string_view name);

// Whether `name` is, ignoring case, the description of a family that only the everyday
// catalogue registers ("Force", "Angle", ...).
bool IsEverydayFamily(std::string_view name);

// A unit found by what is typed so far, and the description or name that matched.
struct TNameHit {
    TUnitName Unit;
    std::string_view Name;
    bool Whole = false; // the whole name was typed, not only its start
};

// Up to `limit` units, across all families, whose description or a name begins with `typed`
// (by the matching rules above; "ps" finds psi in Pressure). Whole matches come first, then
// shorter names before longer ones, then table order; each unit once. Nothing for a blank text.
std::vector<TNameHit> SearchNames(std::string_view typed, std::size_t limit);

// Up to MaxCloseNames descriptions and names of the units of `families` (family descriptions;
// every family when empty) close to `name`, as CloseNames chooses them; none for a name longer
// than MaxHintedNameBytes.
std::vector<std::string> CloseUnitNames(std::string_view name,
                                        std::span<const std::string_view> families);

} // namespace menzar
