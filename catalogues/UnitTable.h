#pragma once
// Catalogue families as declarative tables: one row per unit, and the one place each unit is
// declared. A row holds what the catalogue registers (a factor, how many base units one unit is,
// or a pair of conversion functions) and what the names and the unit algebra read: the unit's
// symbols and names, its system, its exact definition and its rank among the family's most used
// units. A family's row gives its dimension.
//
// Symbols are written exactly as NIST SP 811 / ISO 80000 write them and match only so; Names
// match ignoring case. Both hold several names, each ended by "|" or the end of the text. "²",
// "³", "µ" and "°" need no ASCII twin ("m²" also matches "m2"), and a compound name needs no
// twin for another separator ("N·m" also matches "N m", "N*m", "Nm").

#include "algebra/Dimension.h"
#include "registry/ConvUtils.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace menzar {

// Which system a unit belongs to, for offering the other system's units.
enum class TMeasureSystem : std::uint8_t {
    Metric,    // the SI and the metric units used with it
    Customary, // US customary, imperial and trade units
    Neither,   // shared by both or of no system: calendar units, dates, currencies, turns
};

// The symbol a unit is shown with ("ft", "°F", "mL"); AsWritten: it matches only as written.
struct TDisplaySymbol {
    std::string_view Text;
    bool AsWritten = false;
};

// A unit whose catalogue factor is a whole multiple of another unit of its family, so that the
// family's lines agree with each other even where that unit's factor is a trade value.
struct TMultipleOf {
    std::string_view Unit; // description, in the same family
    double Times = 0;
};

struct TUnitRow {
    std::string_view Description;
    double Factor = 0;
    TConvFunction ToBase = nullptr; // a formula unit when set
    TConvFunction FromBase = nullptr;
    // Base units in one unit as an exact definition (algebra/ExactDefinition.h) from NIST SP 811
    // and the BIPM; empty for a unit that is no multiple of its family's base (a date, a
    // reciprocal scale, an exchange rate).
    std::string_view Exact;
    TMeasureSystem System = TMeasureSystem::Metric;
    TDisplaySymbol Display;    // empty where no symbol is usual
    std::string_view Symbols;  // other symbols, case as written
    std::string_view Names;    // everyday names, any case
    std::string_view Prefixed; // its symbols that take the SI prefixes ("L|l"), if any
    std::string_view Zero;     // a temperature scale: its zero in kelvins, else empty
    int Rank = 0;            // 1 for the family's most used unit (UnitDeclarations.h); 0: unranked
    bool TradeValue = false; // Factor rounds Exact to the catalogue's few digits
    TMultipleOf Multiple;    // when set, Factor is Times that unit's registered factor

    constexpr TUnitRow Shown(std::string_view symbol) const { return WithDisplay({symbol, true}); }
    constexpr TUnitRow ShownAnyCase(std::string_view symbol) const {
        return WithDisplay({symbol, false});
    }
    // The description is itself the unit's usual symbol ("psi", "kPa").
    constexpr TUnitRow ShownAsDescribed() const { return WithDisplay({Description, false}); }
    constexpr TUnitRow Also(std::string_view symbols) const {
        TUnitRow row = *this;
        row.Symbols = symbols;
        return row;
    }
    constexpr TUnitRow Called(std::string_view names) const {
        TUnitRow row = *this;
        row.Names = names;
        return row;
    }
    constexpr TUnitRow Prefixes(std::string_view symbols) const {
        TUnitRow row = *this;
        row.Prefixed = symbols;
        return row;
    }
    constexpr TUnitRow ZeroAt(std::string_view kelvins) const {
        TUnitRow row = *this;
        row.Zero = kelvins;
        return row;
    }
    constexpr TUnitRow Ranked(int rank) const {
        TUnitRow row = *this;
        row.Rank = rank;
        return row;
    }
    constexpr TUnitRow Trade() const {
        TUnitRow row = *this;
        row.TradeValue = true;
        return row;
    }

private:
    constexpr TUnitRow WithDisplay(TDisplaySymbol display) const {
        TUnitRow row = *this;
        row.Display = display;
        return row;
    }
};

constexpr TUnitRow Unit(std::string_view description, double factor, std::string_view exact,
                        TMeasureSystem system) {
    TUnitRow row;
    row.Description = description;
    row.Factor = factor;
    row.Exact = exact;
    row.System = system;
    return row;
}

constexpr TUnitRow Formula(std::string_view description, TConvFunction toBase,
                           TConvFunction fromBase, std::string_view exact, TMeasureSystem system) {
    TUnitRow row = Unit(description, 0, exact, system);
    row.ToBase = toBase;
    row.FromBase = fromBase;
    return row;
}

// A unit declared through another of its family: `times` of it, as its name says (ksi is 1000
// psi), while its exact definition stays its own.
constexpr TUnitRow MultipleOf(std::string_view description, double times, std::string_view unit,
                              std::string_view exact, TMeasureSystem system) {
    TUnitRow row = Unit(description, 0, exact, system);
    row.Multiple = {unit, times};
    return row;
}

// A family: its description, the dimension of each of its units, and how many coherent SI units
// its base unit is, as an exact definition.
struct TFamilyRow {
    std::string_view Description;
    algebra::TDimension Dimension;
    std::string_view Exact;
};

// A family and its units, in registration order.
struct TFamilyTable {
    TFamilyRow Family;
    std::span<const TUnitRow> Units;
};

// What a catalogue declares, in its table's order: a family of its own, the family of another
// catalogue that the following units join (by description), or a unit of the family named last.
struct TDeclaration {
    const TFamilyRow* Family = nullptr;
    std::string_view Into;
    const TUnitRow* Unit = nullptr;
};

inline TDeclaration FamilyDeclaration(const TFamilyRow& family) {
    return {&family, {}, nullptr};
}

inline TDeclaration IntoDeclaration(std::string_view family) {
    return {nullptr, family, nullptr};
}

inline TDeclaration UnitDeclaration(const TUnitRow& unit) {
    return {nullptr, {}, &unit};
}

// Registers one unit into the family as a factor or a formula type; returns the type's handle.
// A multiple of another unit takes that unit's registered factor, which must be registered
// before it.
TConvType RegisterUnit(TConvFamily family, const TUnitRow& unit);

// Registers the family, then its units in table order; returns the family's handle.
TConvFamily RegisterUnitTable(std::string_view family, std::span<const TUnitRow> units);

} // namespace menzar
