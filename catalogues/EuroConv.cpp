/*
 * Builds the euro family from one constant table and supplies the arithmetic behind it. An amount
 * becomes euros through a ToBase step, which does not round to the currency's digit, and leaves
 * through a FromBase step, which ends in RoundToDigit. Currencies fixed to the euro do this in
 * TConvTypeEuroFactor; those at stored rates use plain functions generated from the rate. The same
 * table feeds registration and the declarations, and the family handle kept between start-up and
 * shut-down links the two catalogue steps.
 */
#include "catalogues/EuroConv.h"

#include "catalogues/EuroConvTexts.h"
#include "catalogues/UnitTable.h"
#include "platform/Extended.h"

#include <cmath>
#include <utility>
#include <vector>

namespace menzar {

namespace {

namespace e = texts::euro_conv;

// Euros in one unit of each currency traded at a stored exchange rate (the sense of a factor type's
// factor), and the digit that amounts in those currencies are rounded to.
constexpr double USDollarRate = 1.1369;
// The rates are named constants because the templates below take them by reference, which needs an
// object with static storage and not a literal.
constexpr double BritishPoundRate = 1.6462;
constexpr double JapaneseYenRate = 0.0102;
constexpr std::int8_t RateDigit = -2;

// The rate is a template argument, so each currency gets its own plain function whose address fits
// in a table row. 100 yen give 100 * 0.0102 = 1.02 euros.
template <const double& Rate> double EurosOfAmount(double amount) {
    return ext::ToDouble(ext::Mul(amount, Rate));
}

// Divides because the rate is euros per unit, then rounds to the digit: 1 euro is 1 / 1.1369 =
// 0.8796 dollars, returned as 0.88.
template <const double& Rate, std::int8_t Digit> double AmountOfEuros(double euros) {
    return RoundToDigit(ext::ToDouble(ext::Div(euros, Rate)), Digit);
}

// One row of the family's table: a euro factor type, or a formula type when it has the two
// functions made from its rate.
struct TCurrencyRow {
    // Its ToBase pointer decides how the row is registered: null means a euro factor type, set
    // means a formula type.
    TUnitRow Unit;
    // Read at registration for euro factor rows only; in a formula row the digit is already built
    // into FromBase.
    std::int8_t Digit;
};

constexpr TCurrencyRow EuroFactor(TUnitRow unit, std::int8_t digit) {
    return {unit, digit};
}

// Works on its own copy of the row and fills in both functions from the same rate, so the two
// directions cannot drift apart.
template <const double& Rate, std::int8_t Digit> constexpr TCurrencyRow RateFormula(TUnitRow unit) {
    unit.ToBase = &EurosOfAmount<Rate>;
    unit.FromBase = &AmountOfEuros<Rate, Digit>;
    return {unit, Digit};
}

using enum TMeasureSystem;

// Row order is the order of registration and of the declarations. The number in a EuroFactor row
// is units per euro, while the text beside it is the reciprocal, euros per unit; change both
// together. With digit 0, one euro gives 40 Belgian francs from 40.3399; with digit -2 it gives
// 0.79 Irish pounds from 0.787564.
constexpr TCurrencyRow Currencies[] = {
    EuroFactor(
        Unit(e::EUEuro, 1, "1", Neither).ShownAnyCase("EUR").Called("€|euro|euros").Ranked(1), -2),
    EuroFactor(Unit(e::BelgianFrancs, 40.3399, "1/40.3399", Neither)
                   .ShownAnyCase("BEF")
                   .Called("Belgian franc|Belgian francs"),
               0),
    EuroFactor(Unit(e::GermanMarks, 1.95583, "1/1.95583", Neither)
                   .Shown("DM")
                   .Called("DEM|German mark|German marks|Deutsche Mark|Deutschmark|Deutschmarks")
                   .Ranked(4),
               -2),
    EuroFactor(Unit(e::GreekDrachmas, 340.75, "1/340.75", Neither)
                   .ShownAnyCase("GRD")
                   .Called("drachma|drachmas|drachmae|Greek drachma"),
               0),
    EuroFactor(Unit(e::SpanishPesetas, 166.386, "1/166.386", Neither)
                   .ShownAnyCase("ESP")
                   .Called("peseta|pesetas|Spanish peseta"),
               0),
    EuroFactor(Unit(e::FrenchFrancs, 6.55957, "1/6.55957", Neither)
                   .ShownAnyCase("FRF")
                   .Called("French franc|French francs"),
               -2),
    EuroFactor(Unit(e::IrishPounds, 0.787564, "1/0.787564", Neither)
                   .ShownAnyCase("IEP")
                   .Called("punt|punts|Irish pound|Irish pounds"),
               -2),
    EuroFactor(Unit(e::ItalianLire, 1936.27, "1/1936.27", Neither)
                   .ShownAnyCase("ITL")
                   .Called("lira|lire|Italian lira"),
               0),
    EuroFactor(Unit(e::LuxembourgFrancs, 40.3399, "1/40.3399", Neither)
                   .ShownAnyCase("LUF")
                   .Called("Luxembourg franc|Luxembourg francs"),
               -2),
    EuroFactor(Unit(e::DutchGuilders, 2.20371, "1/2.20371", Neither)
                   .ShownAnyCase("NLG")
                   .Called("guilder|guilders|gulden|Dutch guilder"),
               -2),
    EuroFactor(Unit(e::AustrianSchillings, 13.7603, "1/13.7603", Neither)
                   .ShownAnyCase("ATS")
                   .Called("schilling|schillings|Austrian schilling"),
               -2),
    EuroFactor(Unit(e::PortugueseEscudos, 200.482, "1/200.482", Neither)
                   .ShownAnyCase("PTE")
                   .Called("escudo|escudos|Portuguese escudo"),
               -2),
    EuroFactor(Unit(e::FinnishMarks, 5.94573, "1/5.94573", Neither)
                   .ShownAnyCase("FIM")
                   .Called("markka|markkaa|Finnish mark|Finnish markka"),
               0),
    RateFormula<USDollarRate, RateDigit>(Unit(e::USDollars, USDollarRate, "", Neither)
                                             .ShownAnyCase("USD")
                                             .Called("$|US$|dollar|dollars|US dollar")
                                             .Ranked(2)),
    RateFormula<BritishPoundRate, RateDigit>(
        Unit(e::BritishPounds, BritishPoundRate, "", Neither)
            .ShownAnyCase("GBP")
            .Called("£|sterling|pound sterling|pounds sterling|British pound")
            .Ranked(3)),
    RateFormula<JapaneseYenRate, RateDigit>(Unit(e::JapaneseYens, JapaneseYenRate, "", Neither)
                                                .ShownAnyCase("JPY")
                                                .Called("¥|yen|Japanese yen")),
};

// A euro is one unit of currency.
constexpr TFamilyRow EuroFamilyRow = {e::Euro, algebra::dimensions::Currency, "1"};

// Set by RegisterEuroCatalogue and reset by UnregisterEuroCatalogue; it holds IllegalFamily
// outside that span.
TConvFamily euroFamily = IllegalFamily;

// 10^|digit| by repeated squaring in extended precision, inverted for a negative digit, then
// rounded to a double: 1 for digit 0, the double nearest 0.01 for digit -2.
double PowerOfTen(std::int8_t digit) {
    ext::Extended base = 10;
    ext::Extended result = 1;
    // The negation happens in int, so even -128 has a valid magnitude. For digit -2 the bits are
    // binary 10: the first pass only squares the base to 100, the second multiplies it into the
    // result, and the reciprocal gives 0.01.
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
    // The product is rounded to a double before RoundToDigit sees it, so a near-half is judged on
    // that double. 10 euros give 19.5583 marks, returned as 19.56.
    return RoundToDigit(ext::ToDouble(ext::Mul(value, Factor())), roundingDigit_);
}

TConvType RegisterEuroType(TConvFamily family, std::string_view description, double factor,
                           std::int8_t roundingDigit) {
    std::unique_ptr<TConvTypeInfo> info = std::make_unique<TConvTypeEuroFactor>(
        family, std::string(description), factor, roundingDigit);
    // Receives the new handle when RegisterType accepts the record; on a refusal it is never
    // returned, because the raise leaves first.
    TConvType type = IllegalType;
    if (!RegisterType(info, type))
        RaiseDuplicateType(family, description); // the refused record is freed on the way out
    return type;
}

double RoundToDigit(double value, std::int8_t digit) {
    if (!std::isfinite(value)) throw EInvalidOp();
    const double power = PowerOfTen(digit);
    // Counts how many powers fit in the value: 19.5583 with digit -2 gives about 1955.83.
    ext::Extended q = ext::Div(value, power);
    // Moving half a unit away from zero makes the truncation below round to nearest: 1956.33
    // becomes 1956, and with digit 0 both 2.5 and -2.5 go outwards, to 3 and -3.
    q = value >= 0 ? ext::Add(q, 0.5L) : ext::Sub(q, 0.5L); // -0 counts as >= 0
    // Checked before the conversion: a count beyond 64 bits is the FPU's invalid operation.
    if (!(q > BelowCounts && q < AboveCounts)) throw EInvalidOp();
    // The cast drops the fraction towards zero, and scaling back turns 1956 into 19.56. A negative
    // value that rounds to nothing comes back as plain 0, since the integer has no negative zero.
    const auto n = static_cast<std::int64_t>(q);
    return ext::ToDouble(ext::Mul(static_cast<ext::Extended>(n), power));
}

void RegisterEuroCatalogue() {
    // The family must come first, since each currency is registered under its handle. Storing the
    // handle at once also lets the shut-down step find the family if a later registration raises.
    euroFamily = RegisterFamily(EuroFamilyRow.Description);
    for (const TCurrencyRow& currency : Currencies) {
        if (currency.Unit.ToBase)
            RegisterUnit(euroFamily, currency.Unit);
        else
            RegisterEuroType(euroFamily, currency.Unit.Description, currency.Unit.Factor,
                             currency.Digit);
    }
}

std::vector<TDeclaration> EuroDeclarations() {
    // The family leads the list and the currencies follow it. Rounding digits are not passed on,
    // as UnitDeclaration receives only the unit part of a row.
    std::vector<TDeclaration> declarations{FamilyDeclaration(EuroFamilyRow)};
    for (const TCurrencyRow& currency : Currencies)
        declarations.push_back(UnitDeclaration(currency.Unit));
    return declarations;
}

void UnregisterEuroCatalogue() {
    // The stored handle is cleared before the call, so it does not linger even if unregistering
    // raises.
    UnregisterFamily(std::exchange(euroFamily, IllegalFamily));
}

} // namespace menzar
