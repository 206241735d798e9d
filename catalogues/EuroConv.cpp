#include "catalogues/EuroConv.h"

#include "catalogues/EuroConvTexts.h"
#include "platform/Extended.h"

#include <cmath>
#include <utility>

namespace menzar {

namespace {

namespace e = texts::euro_conv;

// Euros in one unit of each currency traded at a stored exchange rate (the sense of a factor type's
// factor), and the digit that amounts in those currencies are rounded to.
constexpr double USDollarRate = 1.1369;
constexpr double BritishPoundRate = 1.6462;
constexpr double JapaneseYenRate = 0.0102;
constexpr std::int8_t RateDigit = -2;

template <const double& Rate> double EurosOfAmount(double amount) {
    return ext::ToDouble(ext::Mul(amount, Rate));
}

template <const double& Rate, std::int8_t Digit> double AmountOfEuros(double euros) {
    return RoundToDigit(ext::ToDouble(ext::Div(euros, Rate)), Digit);
}

// One row of the family's table: a euro factor type, or a formula type when it has the two
// functions made from its rate.
struct TCurrencyRow {
    std::string_view Description;
    double Factor;
    std::int8_t Digit;
    TConvFunction ToBase;
    TConvFunction FromBase;
};

constexpr TCurrencyRow EuroFactor(std::string_view description, double factor, std::int8_t digit) {
    return {description, factor, digit, nullptr, nullptr};
}

template <const double& Rate, std::int8_t Digit>
constexpr TCurrencyRow RateFormula(std::string_view description) {
    return {description, Rate, Digit, &EurosOfAmount<Rate>, &AmountOfEuros<Rate, Digit>};
}

constexpr TCurrencyRow Currencies[] = {
    EuroFactor(e::EUEuro, 1, -2),
    EuroFactor(e::BelgianFrancs, 40.3399, 0),
    EuroFactor(e::GermanMarks, 1.95583, -2),
    EuroFactor(e::GreekDrachmas, 340.75, 0),
    EuroFactor(e::SpanishPesetas, 166.386, 0),
    EuroFactor(e::FrenchFrancs, 6.55957, -2),
    EuroFactor(e::IrishPounds, 0.787564, -2),
    EuroFactor(e::ItalianLire, 1936.27, 0),
    EuroFactor(e::LuxembourgFrancs, 40.3399, -2),
    EuroFactor(e::DutchGuilders, 2.20371, -2),
    EuroFactor(e::AustrianSchillings, 13.7603, -2),
    EuroFactor(e::PortugueseEscudos, 200.482, -2),
    EuroFactor(e::FinnishMarks, 5.94573, 0),
    RateFormula<USDollarRate, RateDigit>(e::USDollars),
    RateFormula<BritishPoundRate, RateDigit>(e::BritishPounds),
    RateFormula<JapaneseYenRate, RateDigit>(e::JapaneseYens),
};

TConvFamily euroFamily = IllegalFamily;

// 10^|digit| by repeated squaring in extended precision, inverted for a negative digit, then
// rounded to a double: 1 for digit 0, the double nearest 0.01 for digit -2.
double PowerOfTen(std::int8_t digit) {
    ext::Extended base = 10;
    ext::Extended result = 1;
    for (unsigned bits = digit < 0 ? -digit : digit; bits != 0; bits >>= 1) {
        if (bits & 1) result = ext::Mul(result, base);
        base = ext::Mul(base, base);
    }
    return ext::ToDouble(digit < 0 ? ext::Div(1, result) : result);
}

// The range of a signed 64-bit count: a value truncates into it when it lies strictly between
// these two, both exact in extended precision.
constexpr ext::Extended BelowCounts = -0x1p63L - 1;
constexpr ext::Extended AboveCounts = 0x1p63L;

} // namespace

TConvTypeEuroFactor::TConvTypeEuroFactor(TConvFamily family, std::string description, double factor,
                                         std::int8_t roundingDigit)
    : TConvTypeFactor(family, std::move(description), factor), roundingDigit_(roundingDigit) {}

double TConvTypeEuroFactor::ToBase(double value) const {
    return ext::ToDouble(ext::Div(value, Factor()));
}

double TConvTypeEuroFactor::FromBase(double value) const {
    return RoundToDigit(ext::ToDouble(ext::Mul(value, Factor())), roundingDigit_);
}

TConvType RegisterEuroType(TConvFamily family, std::string_view description, double factor,
                           std::int8_t roundingDigit) {
    std::unique_ptr<TConvTypeInfo> info = std::make_unique<TConvTypeEuroFactor>(
        family, std::string(description), factor, roundingDigit);
    TConvType type = IllegalType;
    if (!RegisterType(info, type))
        RaiseDuplicateType(family, description); // the refused record is freed on the way out
    return type;
}

double RoundToDigit(double value, std::int8_t digit) {
    if (!std::isfinite(value)) throw EInvalidOp();
    const double power = PowerOfTen(digit);
    ext::Extended q = ext::Div(value, power);
    q = value >= 0 ? ext::Add(q, 0.5L) : ext::Sub(q, 0.5L); // -0 counts as >= 0
    // Checked before the conversion: a count beyond 64 bits is the FPU's invalid operation.
    if (!(q > BelowCounts && q < AboveCounts)) throw EInvalidOp();
    const auto n = static_cast<std::int64_t>(q);
    return ext::ToDouble(ext::Mul(static_cast<ext::Extended>(n), power));
}

void RegisterEuroCatalogue() {
    euroFamily = RegisterFamily(e::Euro);
    for (const TCurrencyRow& currency : Currencies) {
        if (currency.ToBase)
            RegisterFormulaType(euroFamily, currency.Description, currency.ToBase,
                                currency.FromBase);
        else
            RegisterEuroType(euroFamily, currency.Description, currency.Factor, currency.Digit);
    }
}

void UnregisterEuroCatalogue() {
    UnregisterFamily(std::exchange(euroFamily, IllegalFamily));
}

} // namespace menzar
