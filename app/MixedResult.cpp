#include "app/MixedResult.h"

#include "numtext/NumberText.h"

#include <algorithm>

namespace menzar {
namespace {

using algebra::TBigInteger;
using algebra::TRational;

bool IsNegative(const TRational& value) {
    return value.Numerator().IsNegative();
}

// The whole units of `size` in the positive `value`, rounded down.
TBigInteger WholesIn(const TRational& value, const TRational& size) {
    const TRational count = value / size;
    return TBigInteger::Divide(count.Numerator(), count.Denominator()).Quotient;
}

} // namespace

std::string MixedResultText(const TRational& value, const std::vector<TMixedUnit>& units,
                            int digits) {
    TRational rest = IsNegative(value) ? -value : value;
    std::vector<TBigInteger> wholes;
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        wholes.push_back(WholesIn(rest, units[i].InLastUnit));
        rest = rest - TRational(wholes.back(), 1) * units[i].InLastUnit;
    }
    double last = rest.ToDouble();
    // The last part as shown; where that is a whole of the unit before, that unit takes it, and a
    // unit that so fills one of the unit before carries on.
    const auto shown = [&] { return FormatResultLine(last, units.back().Text, digits); };
    std::string lastText = shown();
    const double rounded = ParseNumber(lastText.substr(0, lastText.find(' ')), last);
    if (units.size() > 1 && rounded >= units[units.size() - 2].InLastUnit.ToDouble()) {
        last = std::max(0.0, rounded - units[units.size() - 2].InLastUnit.ToDouble());
        lastText = shown();
        for (std::size_t i = wholes.size(); i-- > 0;) {
            wholes[i] = wholes[i] + 1;
            if (i == 0 ||
                IsNegative(TRational(wholes[i], 1) * units[i].InLastUnit - units[i - 1].InLastUnit))
                break;
            wholes[i] = 0;
        }
    }
    std::string text = IsNegative(value) ? "-" : "";
    for (std::size_t i = 0; i < wholes.size(); ++i)
        text.append(wholes[i].DecimalText()).append(" ").append(units[i].Text).append(" ");
    return text + lastText;
}

} // namespace menzar
