/*
 * Merges the declarations of four catalogues into one list of families and answers lookups by
 * description from it. The list is built once, at first use, and stays unchanged, so the spans and
 * row pointers handed out remain valid afterwards. The lookups by unit share one linear search and
 * differ only in the field they read and in what they return for an undeclared unit.
 */
#include "catalogues/UnitDeclarations.h"

#include "catalogues/CustConvs.h"
#include "catalogues/EuroConv.h"
#include "catalogues/EverydayConvs.h"
#include "catalogues/StdConvs.h"

#include <algorithm>

namespace menzar {
namespace {

class TDeclarations {
public:
    TDeclarations() {
        // The order matters: a catalogue that adds units to a family needs that family in the list
        // already. The everyday catalogue, which extends engineering families, therefore comes
        // last.
        Add(StandardDeclarations(), false);
        Add(EuroDeclarations(), false);
        Add(EngineeringDeclarations(), false);
        Add(EverydayDeclarations(), true);
        for (const TDeclaredFamily& family : families_)
            for (const TDeclaredUnitRow& unit : family.Units)
                if (unit.Row->TradeValue)
                    trade_.push_back({family.Row->Description, unit.Row->Description});
    }

    std::span<const TDeclaredFamily> Families() const { return families_; }
    std::span<const TTradeValue> Trade() const { return trade_; }

private:
    // The catalogue's declarations, its own families after those declared before.
    void Add(const std::vector<TDeclaration>& declarations, bool everyday) {
        std::size_t current = 0;
        // A declaration that names a family moves the target, and the units after it go there
        // until the next one does. The flag is kept per unit because an everyday unit can join a
        // family that is not everyday.
        for (const TDeclaration& declaration : declarations) {
            if (declaration.Family) {
                current = families_.size();
                families_.push_back({declaration.Family, everyday, {}});
            } else if (!declaration.Into.empty()) {
                current = FamilyIndex(declaration.Into);
            }
            if (declaration.Unit) families_[current].Units.push_back({declaration.Unit, everyday});
        }
    }

    std::size_t FamilyIndex(std::string_view description) const {
        const auto found = std::ranges::find_if(families_, [&](const TDeclaredFamily& family) {
            return family.Row->Description == description;
        });
        return static_cast<std::size_t>(found - families_.begin());
    }

    std::vector<TDeclaredFamily> families_;
    std::vector<TTradeValue> trade_;
};

const TDeclarations& Declarations() {
    // A function-local static is built by the first caller, and concurrent first calls wait for
    // it.
    static const TDeclarations declarations;
    return declarations;
}

} // namespace

std::span<const TDeclaredFamily> DeclaredFamilies() {
    return Declarations().Families();
}

// Returns the first match, with both texts compared case and all.
const TUnitRow* FindUnitRow(std::string_view family, std::string_view unit) {
    for (const TDeclaredFamily& declared : DeclaredFamilies()) {
        if (declared.Row->Description != family) continue;
        for (const TDeclaredUnitRow& row : declared.Units)
            if (row.Row->Description == unit) return row.Row;
    }
    return nullptr;
}

std::optional<int> UnitRank(std::string_view family, std::string_view unit) {
    const TUnitRow* row = FindUnitRow(family, unit);
    // Rank 0 marks an unranked row, so it gives the same empty answer as an undeclared unit. Ranks
    // above MostUsedRanks are still returned.
    if (!row || row->Rank == 0) return std::nullopt;
    return row->Rank;
}

std::optional<TMeasureSystem> UnitSystem(std::string_view family, std::string_view unit) {
    const TUnitRow* row = FindUnitRow(family, unit);
    if (!row) return std::nullopt;
    return row->System;
}

std::string_view DisplaySymbol(std::string_view family, std::string_view unit) {
    const TUnitRow* row = FindUnitRow(family, unit);
    return row ? row->Display.Text : std::string_view();
}

std::vector<std::string_view> MostUsedUnits(std::string_view family) {
    // Rows are collected first, since table order is not rank order: Temperature lists Celsius 1,
    // Kelvin 3, Fahrenheit 2 and comes out as Celsius, Fahrenheit, Kelvin.
    std::vector<const TUnitRow*> ranked;
    for (const TDeclaredFamily& declared : DeclaredFamilies()) {
        if (declared.Row->Description != family) continue;
        for (const TDeclaredUnitRow& unit : declared.Units)
            if (unit.Row->Rank >= 1 && unit.Row->Rank <= MostUsedRanks) ranked.push_back(unit.Row);
    }
    std::ranges::sort(ranked, {}, &TUnitRow::Rank);
    std::vector<std::string_view> units;
    for (const TUnitRow* row : ranked)
        units.push_back(row->Description);
    return units;
}

std::span<const TTradeValue> TradeValues() {
    return Declarations().Trade();
}

} // namespace menzar
