#include "platform/LocaleCompare.h"

#include "platform/linux/RootOrder.h"
#include "platform/linux/UserCollator.h"

namespace menzar {

int CompareText(std::string_view a, std::string_view b) {
    // Any collator equals a text to itself; an exact match needs none.
    if (a == b) return 0;
    // The locale cannot change while the program runs: it is read once.
    static const bool rootOrderHolds = KeepsRootOrder(UserCollationLocale());
    if (rootOrderHolds)
        if (const std::optional<int> order = CompareInRootOrder(a, b)) return *order;
    return CompareByCollator(a, b);
}

} // namespace menzar
