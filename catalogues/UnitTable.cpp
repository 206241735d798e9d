#include "catalogues/UnitTable.h"

namespace menzar {

TConvType RegisterUnit(TConvFamily family, const TUnitRow& unit) {
    if (unit.ToBase)
        return RegisterFormulaType(family, unit.Description, unit.ToBase, unit.FromBase);
    return RegisterFactorType(family, unit.Description, unit.Factor);
}

TConvFamily RegisterUnitTable(std::string_view family, std::span<const TUnitRow> units) {
    const TConvFamily handle = RegisterFamily(family);
    for (const TUnitRow& unit : units)
        RegisterUnit(handle, unit);
    return handle;
}

} // namespace menzar
