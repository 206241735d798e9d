#include "cli/NameLookup.h"

#include "cli/CommandError.h"
#include "names/CloseNames.h"
#include "platform/LocaleCompare.h"

#include <algorithm>
#include <string>
#include <vector>

namespace menzar {
namespace {

std::string Quoted(std::string_view name) {
    return "'" + std::string(name) + "'";
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    return text;
}

// The message, followed by the names of the candidates close to `name` when there are any.
[[noreturn]] void RaiseUnknown(std::string message, std::string_view name,
                               const std::vector<std::string>& candidates) {
    const std::vector<std::string> close = CloseNames(name, candidates);
    if (!close.empty()) message += "; did you mean: " + Joined(close) + "?";
    throw ECommandError(message);
}

std::optional<TConvType> TypeIn(TConvFamily family, std::string_view name) {
    TConvType type = IllegalType;
    if (!FindType(family, name, type)) return std::nullopt;
    return type;
}

// The families of `scope` that have a unit of that name.
std::vector<TConvFamily> FamiliesWith(const TConvFamilyArray& scope, std::string_view unit) {
    std::vector<TConvFamily> families;
    for (const TConvFamily family : scope)
        if (TypeIn(family, unit)) families.push_back(family);
    return families;
}

[[noreturn]] void RaiseUnknownUnit(std::string_view name, const TConvFamilyArray& scope,
                                   std::optional<TConvFamily> family) {
    std::vector<std::string> units;
    for (const TConvFamily f : scope)
        for (const TConvType type : ListTypes(f))
            units.push_back(TypeDescription(type));
    std::string message = "unknown unit " + Quoted(name);
    if (family) message += " in family " + FamilyDescription(*family);
    RaiseUnknown(std::move(message), name, units);
}

[[noreturn]] void RaiseSeveralFamilies(std::string names,
                                       const std::vector<TConvFamily>& families) {
    std::vector<std::string> descriptions;
    for (const TConvFamily family : families)
        descriptions.push_back(FamilyDescription(family));
    std::ranges::sort(descriptions, [](const std::string& a, const std::string& b) {
        return CompareText(a, b) < 0;
    });
    throw ECommandError(std::move(names) + " units of several families: " + Joined(descriptions) +
                        "; choose one with --family");
}

} // namespace

TConvFamily FamilyNamed(std::string_view name) {
    TConvFamily family = IllegalFamily;
    if (FindFamily(name, family)) return family;
    std::vector<std::string> families;
    for (const TConvFamily f : ListFamilies())
        families.push_back(FamilyDescription(f));
    RaiseUnknown("unknown family " + Quoted(name), name, families);
}

TNamedUnits UnitsNamed(std::string_view from, std::optional<std::string_view> to,
                       std::optional<TConvFamily> family) {
    const TConvFamilyArray scope = family ? TConvFamilyArray{*family} : ListFamilies();
    std::vector<TConvFamily> families = FamiliesWith(scope, from);
    if (families.empty()) RaiseUnknownUnit(from, scope, family);
    if (to) {
        if (FamiliesWith(scope, *to).empty()) RaiseUnknownUnit(*to, scope, family);
        std::erase_if(families, [&](TConvFamily f) { return !TypeIn(f, *to); });
        if (families.empty())
            throw ECommandError("no family has both " + Quoted(from) + " and " + Quoted(*to));
    }
    if (families.size() > 1)
        RaiseSeveralFamilies(to ? Quoted(from) + " and " + Quoted(*to) + " name"
                                : Quoted(from) + " names",
                             families);
    const TConvFamily found = families.front();
    return {found, *TypeIn(found, from), to ? TypeIn(found, *to) : std::nullopt};
}

} // namespace menzar
