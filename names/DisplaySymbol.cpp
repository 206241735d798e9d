#include "names/DisplaySymbol.h"

#include "names/AliasTable.h"

namespace menzar {
namespace {

// The name up to the first "|" of a list of names.
std::string_view FirstOf(std::string_view names) {
    return names.substr(0, names.find('|'));
}

constexpr std::string_view Degree = "°";

} // namespace

std::optional<std::string_view> DisplaySymbol(std::string_view family,
                                              std::string_view description) {
    std::string_view current;
    for (const TAliasStep& step : AliasTable()) {
        if (step.Kind == TAliasStepKind::Family || step.Kind == TAliasStepKind::EverydayFamily) {
            current = step.Description;
            continue;
        }
        if (current != family || step.Description != description) continue;
        const std::string_view symbol = FirstOf(step.Symbols);
        if (symbol.empty()) return std::nullopt;
        const std::string_view first = FirstOf(step.Names);
        // A scale's first name that is its symbol after the degree sign is how it is written.
        if (first.size() == Degree.size() + symbol.size() && first.starts_with(Degree) &&
            first.ends_with(symbol))
            return first;
        return symbol;
    }
    return std::nullopt;
}

} // namespace menzar
