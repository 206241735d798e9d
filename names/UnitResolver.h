#pragma once
// The units the names of a query (names/Query.h) stand for among the registered families: the
// one resolver of the command line, the window's Find and the desktop search.

#include "registry/ConvUtils.h"

#include <optional>
#include <string_view>
#include <vector>

namespace menzar {

// How far the names of a query lead among the registered units.
enum class TResolveOutcome {
    Found,          // Family, From and, when asked for, To hold the units
    Unknown,        // UnknownName names no registered unit of the scope
    Everyday,       // UnknownName names units only the everyday catalogue registers, and it is
                    // not registered: register it and resolve again
    NoCommonFamily, // both names are known, but no family of the scope has both
    Ambiguous,      // several families fit; Families lists them in registration order
};

struct TResolvedUnits {
    TResolveOutcome Outcome = TResolveOutcome::Unknown;
    TConvFamily Family = IllegalFamily;
    TConvType From = IllegalType;
    std::optional<TConvType> To;
    std::string_view UnknownName;      // Unknown, Everyday: `from` or `to`
    std::vector<TConvFamily> Families; // Ambiguous
};

// Finds the units `from` and `to` name among the registered families, or only in `family` when
// given. A name finds the units whose description it is (FindType); only when it is no
// description in the scope, the units the name index gives for it. Where a name finds units of
// several families, the families that also have a unit `to` names decide. `from` is judged
// before `to`. Throws nothing but what the registry raises (its "not running" error).
TResolvedUnits ResolveUnits(std::string_view from, std::optional<std::string_view> to,
                            std::optional<TConvFamily> family);

} // namespace menzar
