#pragma once
// Every family and unit the catalogues declare, read from their tables (catalogues/UnitTable.h):
// family by family in registration order, each family's units in its own table's order, then
// those another catalogue adds to it (the engineering "barrel" in Volume, the everyday units in
// the engineering families). Whether a catalogue is registered does not matter here.

#include "catalogues/UnitTable.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace menzar {

// A unit of a family. Everyday: only the everyday catalogue registers it.
struct TDeclaredUnitRow {
    const TUnitRow* Row;
    bool Everyday;
};

struct TDeclaredFamily {
    const TFamilyRow* Row;
    bool Everyday; // only the everyday catalogue registers the family
    std::vector<TDeclaredUnitRow> Units;
};

std::span<const TDeclaredFamily> DeclaredFamilies();

// The row of the unit with exactly these descriptions (family and unit, as registered); nullptr
// when no catalogue declares it.
const TUnitRow* FindUnitRow(std::string_view family, std::string_view unit);

// A family's most used units are those ranked 1 to MostUsedRanks; further ranks only place a
// unit as its system's best in the family.
inline constexpr int MostUsedRanks = 4;

// The unit's rank in its family (1: most used), nothing for an unranked or undeclared unit.
std::optional<int> UnitRank(std::string_view family, std::string_view unit);

// The unit's system; nothing for an undeclared unit.
std::optional<TMeasureSystem> UnitSystem(std::string_view family, std::string_view unit);

// The symbol the unit is shown with ("ft", "°F", "psi"); empty where none is usual or the unit is
// not declared.
std::string_view DisplaySymbol(std::string_view family, std::string_view unit);

// The descriptions of the family's most used units, most used first; empty for a family that
// ranks none.
std::vector<std::string_view> MostUsedUnits(std::string_view family);

// A unit, by family and description, whose catalogue factor is a rounded trade value that
// differs from its exact definition beyond the catalogue's own digits.
struct TTradeValue {
    std::string_view Family;
    std::string_view Unit;
};

// The units whose rows say so, in declaration order.
std::span<const TTradeValue> TradeValues();

} // namespace menzar
