#include "platform/LocaleCompare.h"

#include "platform/linux/RootOrder.h"
#include "platform/linux/UserCollator.h"

namespace menzar {

int CompareText(std::string_view a, std::string_view b) {
    // The locale cannot change while the program runs: it is read once.
    static const bool rootOrderHolds = KeepsRootOrder(UserCollationLocale());
    if (rootOrderHolds)
        if (const std::optional<int> order = CompareInRootOrder(a, b)) return *order;
    return CompareByCollator(a, b);
}

} // namespace menzar
