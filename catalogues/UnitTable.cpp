#include "catalogues/UnitTable.h"

namespace menzar {

TConvFamily RegisterUnitTable(std::string_view family, std::span<const TUnitRow> units) {
    const TConvFamily handle = RegisterFamily(family);
    for (const TUnitRow& unit : units) {
        if (unit.ToBase)
            RegisterFormulaType(handle, unit.Description, unit.ToBase, unit.FromBase);
        else
            RegisterFactorType(handle, unit.Description, unit.Factor);
    }
    return handle;
}

} // namespace menzar
