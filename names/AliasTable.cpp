#include "names/AliasTable.h"

#include <algorithm>
#include <vector>

namespace menzar {
namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether the texts differ at most in the case of ASCII letters ("bar" and "Bar"); no locale's
// comparison is needed to build the table.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, AsciiLower, AsciiLower);
}

// `names` with `name` before them; the name is left out where it is the description itself, which
// matches already.
std::string WithName(std::string_view name, std::string_view names, std::string_view description) {
    if (name.empty() || SameIgnoringAsciiCase(name, description)) return std::string(names);
    if (names.empty()) return std::string(name);
    return std::string(name) + "|" + std::string(names);
}

TAliasStep UnitStep(const TDeclaredUnitRow& unit, bool everydayFamily) {
    const TUnitRow& row = *unit.Row;
    const TDisplaySymbol& shown = row.Display;
    return {
        everydayFamily || unit.Everyday ? TAliasStepKind::EverydayUnit : TAliasStepKind::Unit,
        row.Description,
        WithName(shown.AsWritten ? shown.Text : std::string_view(), row.Symbols, row.Description),
        WithName(shown.AsWritten ? std::string_view() : shown.Text, row.Names, row.Description),
        row.Exact,
        row.Zero,
        {},
        row.Prefixed};
}

std::vector<TAliasStep> Steps() {
    std::vector<TAliasStep> steps;
    std::size_t count = 0;
    for (const TDeclaredFamily& family : DeclaredFamilies())
        count += 1 + family.Units.size();
    steps.reserve(count); // built once and kept: no storage left over from growing
    for (const TDeclaredFamily& family : DeclaredFamilies()) {
        steps.push_back({family.Everyday ? TAliasStepKind::EverydayFamily : TAliasStepKind::Family,
                         family.Row->Description,
                         {},
                         {},
                         family.Row->Exact,
                         {},
                         family.Row->Dimension,
                         {}});
        for (const TDeclaredUnitRow& unit : family.Units)
            steps.push_back(UnitStep(unit, family.Everyday));
    }
    return steps;
}

} // namespace

std::span<const TAliasStep> AliasTable() {
    static const std::vector<TAliasStep> steps = Steps();
    return steps;
}

} // namespace menzar
