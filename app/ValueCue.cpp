/*
 * Tells numbers from other text by a trial parse; an overflow still counts as one.
 */
#include "app/ValueCue.h"

#include "numtext/NumberText.h"
#include "platform/Exception.h"

namespace menzar {

bool ReadsAsNumber(std::string_view valueText) {
    try {
        return TryParseNumber(valueText).has_value();
    } catch (const EOverflow&) {
        return true;
    }
}

} // namespace menzar
