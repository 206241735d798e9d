/*
 * Turns table rows into registered conversion types, choosing for each row between a function
 * pair, its own factor and a multiple of a unit registered earlier.
 */
#include "catalogues/UnitTable.h"

#include "platform/Extended.h"

#include <string>

namespace menzar {
namespace {

// The factor of the unit of `family` that `multiple` names, times its multiple, rounded once.
double MultipleFactor(TConvFamily family, const TMultipleOf& multiple) {
    TConvType type = IllegalType;
    FindType(family, multiple.Unit, type);
    // The cast gives null for a null lookup as well as for a type without a factor, so both end in
    // the error below.
    const auto* unit = dynamic_cast<const TConvTypeFactor*>(LookupType(type));
    if (!unit)
        throw EConversionError("Conversion type (" + std::string(multiple.Unit) +
                               ") is no factor type of " + FamilyDescription(family));
    return ext::ToDouble(ext::Mul(unit->Factor(), multiple.Times));
}

} // namespace

TConvType RegisterUnit(TConvFamily family, const TUnitRow& unit) {
    // Conversion functions take precedence; a formula row's factor stays 0 and is not read.
    if (unit.ToBase)
        return RegisterFormulaType(family, unit.Description, unit.ToBase, unit.FromBase);
    const double factor =
        unit.Multiple.Unit.empty() ? unit.Factor : MultipleFactor(family, unit.Multiple);
    return RegisterFactorType(family, unit.Description, factor);
}

TConvFamily RegisterUnitTable(std::string_view family, std::span<const TUnitRow> units) {
    const TConvFamily handle = RegisterFamily(family);
    for (const TUnitRow& unit : units)
        RegisterUnit(handle, unit);
    return handle;
}

} // namespace menzar
