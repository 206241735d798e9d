#pragma once
// The one table of the names of the units, read by the name index. Written like a catalogue's
// table: a family, then one row per unit of it, the unit's description first.
//
// Symbols are written exactly as NIST SP 811 / ISO 80000 write them and match only so; Names
// match ignoring case. Both hold several names, each ended by "|" or the end of the text. "²",
// "³", "µ" and "°" need no ASCII twin ("m²" also matches "m2"), and a compound name needs no
// twin for another separator ("N·m" also matches "N m", "N*m", "Nm").
//
// Each row also gives what the unit is, for the unit algebra: a family its dimension and how many
// coherent SI units its base unit is, a unit how many base units it is, both as exact definitions
// (algebra/ExactDefinition.h) from NIST SP 811 and the BIPM. These are the true values; where a
// catalogue registers a rounded trade value instead (psi as 6895 Pa), the catalogue's value stays
// what the family's lines show, and TradeValues lists every such unit.

#include "algebra/Dimension.h"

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
    // Family: coherent SI units in one base unit; unit: base units in one unit; empty for a unit
    // that is no multiple of its family's base (a date, a reciprocal scale, an exchange rate).
    std::string_view Exact;
    std::string_view Zero;         // a temperature scale: its zero in kelvins, else empty
    algebra::TDimension Dimension; // Family: the dimension of each of its units
    std::string_view Prefixed;     // Unit: its symbols that take the SI prefixes ("L|l"), if any
};

std::span<const TAliasStep> AliasTable();

// The units, by family and description, whose catalogue factor is a rounded trade value that
// differs from the exact definition beyond the catalogue's own digits.
struct TTradeValue {
    std::string_view Family;
    std::string_view Unit;
};
std::span<const TTradeValue> TradeValues();

} // namespace menzar
