/*
 * Reads queries without letting a malformed one throw, and drives the converter by list positions,
 * picking the family before its types are searched.
 */
#include "app/QueryAnswer.h"

namespace menzar {

std::optional<TQueryText> TryReadQuery(std::string_view text) {
    try {
        return WithNamesApart(ReadQuery(text));
    } catch (const EQueryError&) {
        return std::nullopt;
    }
}

bool ShowQueryUnits(TConverterLogic& logic, TConvFamily family, TConvType from,
                    const std::optional<std::string>& valueText) {
    const int familyAt = PositionOf(logic.Families(), family);
    if (familyAt < 0) return false;
    logic.PickFamily(familyAt);
    const int base = PositionOf(logic.Types(), from);
    if (base < 0) return false;
    // Reached only after both lookups have succeeded, so for an unlisted unit no value is typed.
    if (valueText) logic.SetValueText(*valueText);
    logic.PickType(base);
    return true;
}

} // namespace menzar
