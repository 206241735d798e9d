/*
 * Resolves the family and unit names of a command and turns each failed outcome into an
 * ECommandError with a message for the user. UnitsNamed runs ResolvedNames and then
 * RaiseUnresolved, which returns only when the units were found. The search for close names
 * happens only on the error path. The state it changes is the unit registry, when a name needs the
 * everyday catalogue.
 */
#include "cli/NameLookup.h"

#include "catalogues/EverydayConvs.h"
#include "cli/CommandError.h"
#include "cli/MessageText.h"
#include "names/CloseNames.h"
#include "names/NameIndex.h"
#include "names/UnitResolver.h"
#include "platform/LocaleCompare.h"

#include <algorithm>
#include <string>
#include <vector>

namespace menzar {
namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    return text;
}

// The message, followed by the close names when there are any.
[[noreturn]] void RaiseUnknown(std::string message, const std::vector<std::string>& close) {
    if (!close.empty()) message += "; did you mean: " + Joined(close) + "?";
    throw ECommandError(message);
}

// Close names for a unit name unknown in the scope; none for a name of another family's unit,
// which is no misspelling.
[[noreturn]] void RaiseUnknownUnit(std::string_view name, std::optional<TConvFamily> family) {
    std::string message = "unknown unit " + Quoted(name);
    if (!family) RaiseUnknown(std::move(message), CloseUnitNames(name, {}));
    const std::string description = FamilyDescription(*family);
    message += " in family " + description;
    // A second lookup without the family tells a misspelling from a unit of another family; any
    // outcome but Unknown counts, a name still waiting for the everyday catalogue too.
    const bool elsewhere =
        ResolveUnits(name, std::nullopt, std::nullopt).Outcome != TResolveOutcome::Unknown;
    const std::string_view scope[] = {description};
    RaiseUnknown(std::move(message),
                 elsewhere ? std::vector<std::string>{} : CloseUnitNames(name, scope));
}

// The names come with their verb, "'Tons' names" or "'kW' and 'kW' name", because the caller knows
// whether one or two were given.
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
    RaiseUnknown("unknown family " + Quoted(name), CloseNames(name, families));
}

TResolvedUnits ResolvedNames(std::string_view from, std::optional<std::string_view> to,
                             std::optional<TConvFamily> family) {
    TResolvedUnits units = ResolveUnits(from, to, family);
    // The first result only says that the everyday catalogue is needed, so the names are resolved
    // again once its units are registered.
    if (units.Outcome == TResolveOutcome::Everyday) {
        RegisterEverydayCatalogue();
        units = ResolveUnits(from, to, family);
    }
    return units;
}

// The names and the family must be those the units were resolved with, as the messages quote them
// and the unknown case searches again.
void RaiseUnresolved(const TResolvedUnits& units, std::string_view from,
                     std::optional<std::string_view> to, std::optional<TConvFamily> family) {
    switch (units.Outcome) {
    case TResolveOutcome::Found:
        return;
    case TResolveOutcome::NoCommonFamily:
        // This outcome concerns a pair of names, so the second is read without asking whether it
        // was given.
        throw ECommandError("no family has both " + Quoted(from) + " and " + Quoted(*to));
    case TResolveOutcome::Ambiguous:
        RaiseSeveralFamilies(to ? Quoted(from) + " and " + Quoted(*to) + " name"
                                : Quoted(from) + " names",
                             units.Families);
    default:
        RaiseUnknownUnit(units.UnknownName, family);
    }
}

TNamedUnits UnitsNamed(std::string_view from, std::optional<std::string_view> to,
                       std::optional<TConvFamily> family) {
    const TResolvedUnits units = ResolvedNames(from, to, family);
    // Past this call the outcome is Found, so the family and types below are set.
    RaiseUnresolved(units, from, to, family);
    return {units.Family, units.From, units.To};
}

} // namespace menzar
