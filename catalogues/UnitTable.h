#pragma once
// Catalogue families as declarative tables: one row per unit, either a factor
// (how many base units one unit is) or a pair of conversion functions.

#include "registry/ConvUtils.h"

#include <span>
#include <string_view>

namespace menzar {

struct TUnitRow {
    std::string_view Description;
    double Factor = 0;
    TConvFunction ToBase = nullptr; // a formula unit when set
    TConvFunction FromBase = nullptr;
};

constexpr TUnitRow Formula(std::string_view description, TConvFunction toBase,
                           TConvFunction fromBase) {
    return {description, 0, toBase, fromBase};
}

// Registers one unit into the family as a factor or a formula type; returns the type's handle.
TConvType RegisterUnit(TConvFamily family, const TUnitRow& unit);

// Registers the family, then its units in table order; returns the family's handle.
TConvFamily RegisterUnitTable(std::string_view family, std::span<const TUnitRow> units);

} // namespace menzar
