#pragma once
// The euro catalogue: the family "Euro" with the euro, the twelve currencies it replaced at their
// fixed rates and three further currencies at stored exchange rates. Every value converted into a
// currency is rounded at that currency's rounding digit. Registered after the standard catalogue
// and before the engineering catalogue; unregistered in the reverse order.

#include "catalogues/UnitTable.h"
#include "registry/ConvUtils.h"

#include <cstdint>
#include <vector>

namespace menzar {

// A currency fixed to the euro. Its factor is the number of units of the currency in one euro (the
// reverse of a factor type's sense); the rounding digit is the power of ten that values converted
// into it are rounded to (-2: hundredths, 0: whole units). Construction refuses an unregistered
// family or a zero factor exactly as a factor type does.
class TConvTypeEuroFactor : public TConvTypeFactor {
public:
    TConvTypeEuroFactor(TConvFamily family, std::string description, double factor,
                        std::int8_t roundingDigit);
    // value / factor, rounded to a double: no rounding to the digit.
    double ToBase(double value) const override;
    // RoundToDigit(value * factor rounded to a double, rounding digit).
    double FromBase(double value) const override;
    std::int8_t RoundingDigit() const noexcept { return roundingDigit_; }

private:
    std::int8_t roundingDigit_;
};

// Registers a TConvTypeEuroFactor and returns its handle. A description already present in the
// family raises EConversionError "Conversion type (%s) already registered in %s" and stores
// nothing.
TConvType RegisterEuroType(TConvFamily family, std::string_view description, double factor,
                           std::int8_t roundingDigit);

// value rounded to a multiple of the double nearest 10^digit, halves away from zero as decided
// after the division by that inexact power, intermediates in extended precision. Raises EInvalidOp
// when the value is NaN or infinite or the rounded count of powers does not fit a signed 64-bit
// integer (from about 9.22e16 for digit -2).
double RoundToDigit(double value, std::int8_t digit);

// The catalogue's start-up and shut-down steps, each run once per process.
void RegisterEuroCatalogue();
void UnregisterEuroCatalogue();

// The catalogue's family and currencies as its table declares them, in registration order.
std::vector<TDeclaration> EuroDeclarations();

} // namespace menzar
