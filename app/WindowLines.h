#pragma once
// The converter window's result lines for a value in one family with one base unit, made by the
// window's own converter logic (TConverterLogic) driven as its user drives it: the value typed,
// the family picked, then the base unit. Whoever shows a conversion outside the window answers
// from these lines, so that it says what the window says for every value, also where a
// conversion on the way fails.

#include "app/ConverterLogic.h"
#include "registry/ConvUtils.h"

#include <optional>
#include <string>

namespace menzar {

// One computed line, "1.8288 Meters": its number and the sentence a click on it gives.
struct TWindowLine {
    std::string Number;   // "1.8288"
    std::string Sentence; // "6 Feet = 1.8288 Meters"
};

class TWindowLines {
public:
    // The lines of `family` for the value text with `base` as the base unit, with the window's six
    // significant digits. Needs the conversion modules running; the units must be registered.
    TWindowLines(std::string valueText, TConvFamily family, TConvType base);
    TWindowLines(const TWindowLines&) = delete;
    TWindowLines& operator=(const TWindowLines&) = delete;

    // The line of `type`; nothing when the window shows none for it: the computation ended with
    // "Cannot parse value" before or at its line, or the type is not of the family.
    std::optional<TWindowLine> Line(TConvType type);

private:
    TNoView view_;
    TConverterLogic logic_{view_};
};

} // namespace menzar
