#pragma once
// Families and units named on the command line. Families are found by the registry's FindFamily;
// units by the name index's resolver (names/UnitResolver.h): first by their descriptions, as
// FindType matches them (SameText: ignoring case, by the user's locale), then by their symbols and
// common names. A name that matches nothing is reported with up to three close names.

#include "names/UnitResolver.h"
#include "registry/ConvUtils.h"

#include <optional>
#include <string_view>

namespace menzar {

// The registered family of that description. Raises ECommandError "unknown family 'Aera'", with
// "; did you mean: Area?" when close family names exist.
TConvFamily FamilyNamed(std::string_view name);

// The family and types a conversion names.
struct TNamedUnits {
    TConvFamily Family;
    TConvType From;
    std::optional<TConvType> To;
};

// The one family, among all or only `family` when given, that has a unit named `from` and, when
// `to` is given, one named `to`. A name that only the everyday catalogue knows registers that
// catalogue. Raises ECommandError:
//   "unknown unit 'Meterz'; did you mean: Meters?"  (" in family Mass" after the name when
//                                                    `family` is given; close names from its scope,
//                                                    none for a name known in another family)
//   "no family has both 'Acres' and 'Meters'"
//   "'Tons' names units of several families: Heat Flow Rate, Mass; choose one with --family"
//   "'kW' and 'kW' name units of several families: Heat Flow Rate, Power; choose one with --family"
// Families in messages are in the family list's order (CompareText).
TNamedUnits UnitsNamed(std::string_view from, std::optional<std::string_view> to,
                       std::optional<TConvFamily> family);

// UnitsNamed in two steps, for a caller that may answer otherwise and wants the message (whose
// close names take a search of every name) only when it does not: the names resolved, with the
// everyday catalogue registered where they need it; then the error UnitsNamed raises for them,
// nothing when they were found.
TResolvedUnits ResolvedNames(std::string_view from, std::optional<std::string_view> to,
                             std::optional<TConvFamily> family);
void RaiseUnresolved(const TResolvedUnits& units, std::string_view from,
                     std::optional<std::string_view> to, std::optional<TConvFamily> family);

} // namespace menzar
