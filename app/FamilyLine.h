#pragma once
// One line of a family's result list without the others' texts: what the command line answers for
// VALUE FROM TO, once per line of a batch, where the window's converter logic would format every
// unit of the family to show one.

#include "registry/ConvUtils.h"

#include <string>
#include <string_view>

namespace menzar {

// The result line TConverterLogic shows at `type`'s place in the family's list for this value
// text, base and digits, or the line that ends its list when the computation fails before that
// place ("Cannot parse value"). The value text is read as ConvValueChange reads it, and each type
// of the list up to `type` is converted in the list's order, so a failure ends the line where it
// ends the list; only `type`'s value is formatted. `base` and `type` are registered types of one
// family.
std::string FamilyLine(std::string_view valueText, TConvType base, TConvType type, int digits);

} // namespace menzar
