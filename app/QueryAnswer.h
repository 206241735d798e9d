#pragma once
// A typed query (names/Query.h) read, and its units shown by the converter as its user would have
// them shown: the one path by which Find, the desktop search and the command line reach a
// family's lines. A query that no family's line answers is the unit algebra's
// (app/AlgebraAnswer.h).

#include "app/ConverterLogic.h"
#include "names/Query.h"
#include "registry/ConvUtils.h"

#include <optional>
#include <string>
#include <string_view>

namespace menzar {

// The query as read, with two names side by side apart ("350 °F C"); nothing for a text that is
// no query (yet: "6", "6 ft to").
std::optional<TQueryText> TryReadQuery(std::string_view text);

// Picks `family`, then, when its list holds `from`, types `valueText` (when given) and picks
// `from` as the base unit, each as the user does, so that the results are the window's. False,
// and nothing further done, when the family list or then the type list holds no such entry (a
// unit no longer registered).
bool ShowQueryUnits(TConverterLogic& logic, TConvFamily family, TConvType from,
                    const std::optional<std::string>& valueText);

} // namespace menzar
