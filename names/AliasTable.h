#pragma once
// The names of the units as the name index and the unit algebra read them: one step per family
// and per unit, in the order of the catalogues' declarations (catalogues/UnitDeclarations.h), each
// unit's display symbol joined to its symbols or names by how it matches. Nothing here is declared
// again: every text is the catalogue row's own.
//
// Symbols match only as written, names ignoring case; both hold several names, each ended by "|"
// or the end of the text (catalogues/UnitTable.h gives the spelling rules).

#include "algebra/Dimension.h"
#include "catalogues/UnitDeclarations.h"

#include <span>
#include <string>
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
    std::string Symbols; // case as written
    std::string Names;   // any case
    // Family: coherent SI units in one base unit; unit: base units in one unit; empty for a unit
    // that is no multiple of its family's base (a date, a reciprocal scale, an exchange rate).
    std::string_view Exact;
    std::string_view Zero;         // a temperature scale: its zero in kelvins, else empty
    algebra::TDimension Dimension; // Family: the dimension of each of its units
    std::string_view Prefixed;     // Unit: its symbols that take the SI prefixes ("L|l"), if any
};

std::span<const TAliasStep> AliasTable();

} // namespace menzar
