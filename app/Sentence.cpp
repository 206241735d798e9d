/*
 * Puts one blank between value and unit and " = " between amount and result, without trimming or
 * rounding.
 */
#include "app/Sentence.h"

namespace menzar {

std::string AmountText(std::string_view valueText, std::string_view unit) {
    return std::string(valueText).append(" ").append(unit);
}

std::string SentenceText(std::string_view amount, std::string_view result) {
    return std::string(amount).append(" = ").append(result);
}

} // namespace menzar
