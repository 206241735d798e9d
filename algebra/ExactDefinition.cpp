/*
 * Evaluates a product of decimal numbers and "pi" in a single pass, applying each operand to the
 * running value as soon as its end is found.
 */
#include "algebra/ExactDefinition.h"

#include "algebra/AlgebraError.h"

#include <string>

namespace menzar::algebra {
namespace {

TRational Operand(std::string_view text, std::string_view definition) {
    if (text == "pi") return TRational::Pi();
    try {
        return TRational::Decimal(text);
    } catch (const EAlgebraError&) {
        throw EAlgebraError("not a definition: " + std::string(definition));
    }
}

} // namespace

TRational ExactValue(std::string_view definition) {
    TRational value = 1;
    char operation = '*';
    std::size_t start = 0;
    // Goes one past the end, so that the last operand is closed like the others; an empty operand
    // is refused by Decimal.
    for (std::size_t i = 0; i <= definition.size(); ++i) {
        if (i < definition.size() && definition[i] != '*' && definition[i] != '/') continue;
        const TRational operand = Operand(definition.substr(start, i - start), definition);
        value = operation == '*' ? value * operand : value / operand;
        if (i < definition.size()) operation = definition[i];
        start = i + 1;
    }
    return value;
}

} // namespace menzar::algebra
