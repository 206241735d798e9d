/*
 * Turns one or two unit names into units of a single registered family. UnitsOf gathers the
 * candidates for each name, from the registry first and the name index second, and ResolveUnits
 * keeps the families both names share. One family left gives the answer; none or several give an
 * outcome that says why.
 */
#include "names/UnitResolver.h"

#include "names/NameIndex.h"
#include "names/NameShape.h"

#include <algorithm>

namespace menzar {
namespace {

struct TFoundUnit {
    TConvFamily Family;
    TConvType Type;
};

// The registered units of the scope one name finds, and whether it names units only the
// everyday catalogue registers, which is not registered.
struct TNameUnits {
    std::vector<TFoundUnit> Units;
    // Read only when Units is empty, so it may be set beside units that were found.
    bool Everyday = false;
};

TNameUnits UnitsOf(std::string_view name, const TConvFamilyArray& scope, bool wholeRegistry) {
    TNameUnits found;
    for (const TConvFamily family : scope)
        if (TConvType type = IllegalType; FindType(family, name, type))
            found.Units.push_back({family, type});
    if (!found.Units.empty() || !IsNameAsWritten(name)) return found;

    for (const TUnitName& unit : UnitsCalled(name)) {
        TConvFamily family = IllegalFamily;
        TConvType type = IllegalType;
        const bool familyRegistered = FindFamily(unit.Family, family);
        // Skipped before the Everyday test, so a query limited to one family is not sent to
        // register the catalogue for another family's unit.
        if (familyRegistered && std::ranges::find(scope, family) == scope.end()) continue;
        if (familyRegistered && FindType(family, unit.Unit, type)) {
            if (std::ranges::none_of(found.Units,
                                     [&](const TFoundUnit& f) { return f.Type == type; }))
                found.Units.push_back({family, type});
        } else if (unit.Everyday && (familyRegistered || wholeRegistry)) {
            // An unregistered family counts only for a search of the whole registry, since
            // registering it adds nothing to one given family.
            found.Everyday = true;
        }
    }
    return found;
}

// Gives the first match or null; the pointer lasts only while the vector in `units` is unchanged.
const TFoundUnit* UnitIn(const TNameUnits& units, TConvFamily family) {
    const auto found = std::ranges::find(units.Units, family, &TFoundUnit::Family);
    return found == units.Units.end() ? nullptr : &*found;
}

} // namespace

TResolvedUnits ResolveUnits(std::string_view from, std::optional<std::string_view> to,
                            std::optional<TConvFamily> family) {
    const TConvFamilyArray scope = family ? TConvFamilyArray{*family} : ListFamilies();
    TResolvedUnits resolved;
    const auto unknown = [&](const TNameUnits& units, std::string_view name) {
        resolved.Outcome = units.Everyday ? TResolveOutcome::Everyday : TResolveOutcome::Unknown;
        // A view of the caller's text, which must outlive the result.
        resolved.UnknownName = name;
        return resolved;
    };

    const TNameUnits fromUnits = UnitsOf(from, scope, !family);
    if (fromUnits.Units.empty()) return unknown(fromUnits, from);
    std::optional<TNameUnits> toUnits;
    if (to) {
        toUnits = UnitsOf(*to, scope, !family);
        if (toUnits->Units.empty()) return unknown(*toUnits, *to);
    }

    for (const TFoundUnit& unit : fromUnits.Units)
        if (!toUnits || UnitIn(*toUnits, unit.Family) != nullptr)
            resolved.Families.push_back(unit.Family);
    // Sorting must come first, as unique drops only neighbours. Two units of one family enter it
    // twice, which would otherwise pass for ambiguity: families 3, 3 become 3.
    std::ranges::sort(resolved.Families); // registration order
    const auto [last, end] = std::ranges::unique(resolved.Families);
    resolved.Families.erase(last, end);
    if (resolved.Families.empty()) {
        resolved.Outcome = TResolveOutcome::NoCommonFamily;
        return resolved;
    }
    if (resolved.Families.size() > 1) {
        resolved.Outcome = TResolveOutcome::Ambiguous;
        return resolved;
    }
    resolved.Outcome = TResolveOutcome::Found;
    resolved.Family = resolved.Families.front();
    resolved.Families.clear();
    // Neither lookup is null: Family came from fromUnits, and the loop kept only families that
    // toUnits, when present, has too.
    resolved.From = UnitIn(fromUnits, resolved.Family)->Type;
    if (toUnits) resolved.To = UnitIn(*toUnits, resolved.Family)->Type;
    return resolved;
}

} // namespace menzar
