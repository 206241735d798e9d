#pragma once
// The units that unit expressions are built from and that no family holds: the SI base and
// derived units that no catalogue registers, the units accepted for use with the SI, the CGS and
// trade units engineers still meet, and the bit and the byte. Each is declared once, in one row,
// as the unit table (names/AliasTable.h) declares a family's unit; they take part in expressions
// and answers only, never in the window's lists.
//
// Also here: the prefixes, and the names two declared units would share, with the one that keeps
// each.

#include "algebra/Dimension.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace menzar {

enum class TUnitSystem : std::uint8_t {
    Si,             // SI base and derived units
    AcceptedWithSi, // units accepted for use with the SI
    Cgs,            // the CGS system's units
    Customary,      // trade and customary units
    Information,    // the bit and the byte (IEC 80000-13)
};

// Which prefixes every symbol of a unit takes (names take none).
enum class TPrefixes : std::uint8_t {
    None,
    Si,          // quecto .. quetta, "u" also for micro
    SiAndBinary, // and Ki .. Yi
};

struct TDeclaredUnit {
    std::string_view Symbols; // case as written; "|" between; the first is the display symbol
    std::string_view Names;   // any case
    algebra::TDimension Dimension;
    std::string_view Exact; // coherent SI units in one unit (algebra/ExactDefinition.h)
    TUnitSystem System;
    TPrefixes Prefixes;
};

std::span<const TDeclaredUnit> DeclaredUnits();

// A symbol that a unit of the unit table and a unit of DeclaredUnits both declare. The unit
// table's unit (Winner, a description) keeps it; the other is reached by its names and by the
// symbol with a prefix ("µF", "mC", "cSt").
struct TNameClash {
    std::string_view Symbol;
    std::string_view Winner;
    std::string_view ShadowedName; // a name of the unit of DeclaredUnits that loses the symbol
};

std::span<const TNameClash> NameClashes();

// A prefix: the symbol stands for Radix^Exponent ("k": 10^3, "Ki": 2^10).
struct TPrefix {
    std::string_view Symbol;
    int Radix;
    int Exponent;
};

std::span<const TPrefix> SiPrefixes();
std::span<const TPrefix> BinaryPrefixes();

} // namespace menzar
