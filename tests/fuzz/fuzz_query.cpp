// Arbitrary bytes as a query: reading ends in its parts or in EQueryError, never in a crash; the
// parts are pieces of the text (but an amount's), and each name finds units, hints or a search
// without a crash.

#include "names/NameIndex.h"
#include "names/Query.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// `typed`: the name is a piece of the text, as it is but in an amount, whose marks name feet and
// inches.
void Explore(std::string_view text, std::string_view name, bool typed) {
    if (name.empty() || (typed && text.find(name) == std::string_view::npos)) std::abort();
    menzar::UnitsCalled(name);
    menzar::SearchNames(name, 5);
    menzar::CloseUnitNames(name, {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const menzar::TQueryText query = menzar::ReadQuery(text);
        // An amount's VALUE is its decimal value, written anew.
        const bool typed = !query.Amount;
        if (typed && query.Value && text.find(*query.Value) == std::string_view::npos) std::abort();
        Explore(text, query.From, typed);
        if (query.To) Explore(text, *query.To, true);
    } catch (const menzar::EQueryError&) {
    }
    return 0;
}
