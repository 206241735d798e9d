/*
 * Walks the family's list in its order and formats a single converted value, turning an Exception
 * into the list's closing line.
 */
#include "app/FamilyLine.h"

#include "app/ConverterLogic.h"
#include "numtext/NumberText.h"
#include "platform/Exception.h"

namespace menzar {

std::string FamilyLine(std::string_view valueText, TConvType base, TConvType type, int digits) {
    try {
        const double value = ParseNumber(valueText, 0);
        for (const TConvType listed : ListTypesByDescription(LookupType(base)->Family())) {
            const double converted = ConvertValue(value, base, listed);
            if (listed == type) return FormatResultLine(converted, TypeDescription(type), digits);
        }
    } catch (const Exception&) {
        // The list ends here, as ConvValueChange ends it.
    }
    // Reached after a caught Exception, and also when the list ends without `type`.
    return std::string(CannotParseValue);
}

} // namespace menzar
