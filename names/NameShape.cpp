#include "names/NameShape.h"

#include "names/NameIndex.h"
#include "names/NameKey.h"
#include "platform/LocaleCompare.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <string>
#include <vector>

namespace menzar {
namespace {

// A text in key form, and the places in the key that follow a separator of the text.
struct TShape {
    std::string Key;
    std::vector<std::size_t> Separators;
};

TShape ShapeOf(std::string_view text) {
    TShape shape;
    while (!text.empty()) {
        const std::size_t length = std::max<std::size_t>(1, ReadUtf8Sequence(text).Length);
        const std::string key = NameKey(text.substr(0, length));
        if (key.empty() &&
            (shape.Separators.empty() || shape.Separators.back() != shape.Key.size()))
            shape.Separators.push_back(shape.Key.size());
        shape.Key += key;
        text.remove_prefix(length);
    }
    return shape;
}

// Whether `name`, one of the unit's names, is `text` with no separator added.
bool Holds(std::string_view name, const TShape& text) {
    const TShape shape = ShapeOf(name);
    return SameText(shape.Key, text.Key) &&
           std::ranges::includes(shape.Separators, text.Separators);
}

} // namespace

bool IsNameAsWritten(std::string_view text) {
    const std::vector<TUnitName> units = UnitsCalled(text);
    if (units.empty()) return false;
    const TShape shape = ShapeOf(text);
    if (shape.Separators.empty()) return true;
    for (const TIndexedUnit& indexed : IndexedUnits()) {
        if (std::ranges::find(units, indexed.Unit) == units.end()) continue;
        if (Holds(indexed.Unit.Unit, shape)) return true;
        if (std::ranges::any_of(indexed.Aliases,
                                [&](const TAlias& alias) { return Holds(alias.Text, shape); }))
            return true;
    }
    return false;
}

} // namespace menzar
