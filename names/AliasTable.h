#pragma once
// The one table of the names of the units, read by the name index. Written like a catalogue's
// table: a family, then one row per unit of it, the unit's description first.
//
// Symbols are written exactly as NIST SP 811 / ISO 80000 write them and match only so; Names
// match ignoring case. Both hold several names, each ended by "|" or the end of the text. "²",
// "³", "µ" and "°" need no ASCII twin ("m²" also matches "m2"), and a compound name needs no
// twin for another separator ("N·m" also matches "N m", "N*m", "Nm").

#include <span>
#include <string_view>

namespace menzar {

enum class TAliasStepKind {
    Family,         // a family the standard, euro or engineering catalogue registers
    EverydayFamily, // a family only the everyday catalogue registers
    Unit,           // a unit of the family above
    EverydayUnit,   // a unit of the family above that only the everyday catalogue registers
};

struct TAliasStep {
    TAliasStepKind Kind;
    std::string_view Description;
    std::string_view Symbols; // case as written
    std::string_view Names;   // any case
};

std::span<const TAliasStep> AliasTable();

} // namespace menzar
