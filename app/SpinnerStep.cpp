#include "app/SpinnerStep.h"

#include "numtext/NumberText.h"
#include "platform/Exception.h"

#include <algorithm>
#include <cmath>

namespace menzar {
namespace {

// The number the converter reads from the text: 0 for text that is no number, and an infinity of
// the text's sign for one too large for a double.
double ValueIn(std::string_view text) {
    try {
        return ParseNumber(text, 0);
    } catch (const EOverflow&) {
        const std::size_t first = text.find_first_not_of(' ');
        return first != std::string_view::npos && text[first] == '-' ? -HUGE_VAL : HUGE_VAL;
    }
}

} // namespace

int NextWholeNumber(double from, int delta) {
    const double next = delta > 0 ? std::floor(from) + delta : std::ceil(from) + delta;
    return static_cast<int>(std::clamp(next, double{SpinnerMinimum}, double{SpinnerMaximum}));
}

std::string SteppedValueText(std::string_view boxText, int delta) {
    return std::to_string(NextWholeNumber(ValueIn(boxText), delta));
}

} // namespace menzar
