// What each row of the unit table says a unit is: every unit has a dimension through its family
// and an exact definition (or is named as no multiple of its base), and each exact definition,
// rounded, is the catalogue's factor, except for the listed trade values, which differ.

#include "names/AliasTable.h"
#include "algebra/ExactDefinition.h"
#include "tests/catalogues/CatalogueTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace menzar {
namespace {

using testing::CataloguesTest;

struct TRow {
    std::string_view Family;
    const TAliasStep* Unit;
};

std::vector<TRow> UnitRows() {
    std::vector<TRow> rows;
    std::string_view family;
    for (const TAliasStep& step : AliasTable()) {
        if (step.Kind == TAliasStepKind::Family || step.Kind == TAliasStepKind::EverydayFamily)
            family = step.Description;
        else
            rows.push_back({family, &step});
    }
    return rows;
}

TEST(AliasTable, EveryFamilyHasItsDimensionAndScale) {
    for (const TAliasStep& step : AliasTable()) {
        if (step.Kind != TAliasStepKind::Family && step.Kind != TAliasStepKind::EverydayFamily)
            continue;
        EXPECT_FALSE(step.Exact.empty()) << step.Description;
        EXPECT_NE(step.Dimension, algebra::TDimension()) << step.Description;
        EXPECT_GT(algebra::ExactValue(step.Exact).ToDouble(), 0) << step.Description;
    }
}

TEST(AliasTable, FamilyDimensions) {
    std::map<std::string, std::string> dimensions;
    for (const TAliasStep& step : AliasTable())
        if (step.Kind == TAliasStepKind::Family || step.Kind == TAliasStepKind::EverydayFamily)
            dimensions[std::string(step.Description)] = step.Dimension.Name();
    const std::map<std::string, std::string> expected = {
        {"Distance", "length"},
        {"Area", "area"},
        {"Volume", "volume"},
        {"Mass", "mass"},
        {"Temperature", "temperature"},
        {"Time", "time"},
        {"Euro", "currency"},
        {"Volume Flow", "volume/time"},
        {"Mass Flow", "mass/time"},
        {"Conductance", "power/(area·temperature)"},
        {"Density", "mass/volume"},
        {"Enthalpy", "energy/mass"},
        {"Heat Flow Rate", "power"},
        {"Power", "power"},
        {"Pressure", "pressure"},
        {"Specific Heat", "energy/(mass·temperature)"},
        {"Specific Volume", "volume/mass"},
        {"Velocity", "length/time"},
        {"Energy", "energy"},
        {"Thermal Conductivity", "power/(length·temperature)"},
        {"Force", "force"},
        {"Torque", "energy"},
        {"Fuel Economy", "1/length²"},
        {"Angle", "plane angle"},
    };
    EXPECT_EQ(dimensions, expected);
}

TEST(AliasTable, OnlyDatesReciprocalsAndExchangeRatesHaveNoDefinition) {
    std::set<std::string> undefined;
    for (const TRow& row : UnitRows())
        if (row.Unit->Exact.empty()) undefined.insert(std::string(row.Unit->Description));
    EXPECT_EQ(undefined,
              (std::set<std::string>{"DateTime", "JulianDate", "ModifiedJulianDate", "L/100 km",
                                     "USDollars", "BritishPounds", "JapaneseYens"}));
}

class AliasTableFactors : public CataloguesTest {};

// The catalogue's factor of a unit, in base units per unit, read through its type record so that
// a temperature scale gives its degree and a currency no rounding. The span is wide so that the
// rounding of a scale's offset is lost in it.
double CatalogueFactor(std::string_view family, std::string_view unit) {
    const TConvTypeInfo* info = LookupType(testing::TypeNamed(family, unit));
    constexpr double Span = 0x1p20;
    return (info->ToBase(Span) - info->ToBase(0)) / Span;
}

TEST_F(AliasTableFactors, ExactDefinitionsRoundToTheCatalogueFactorsButTradeValues) {
    RegisterEverydayCatalogue();
    const auto isTrade = [](const TRow& row) {
        return std::ranges::any_of(TradeValues(), [&](const TTradeValue& trade) {
            return trade.Family == row.Family && trade.Unit == row.Unit->Description;
        });
    };
    for (const TRow& row : UnitRows()) {
        if (row.Unit->Exact.empty()) continue;
        const double exact = algebra::ExactValue(row.Unit->Exact).ToDouble();
        const double catalogue = CatalogueFactor(row.Family, row.Unit->Description);
        // A few roundings on either side: within a few units in the last place.
        const bool agrees = std::abs(exact - catalogue) <= std::abs(exact) * 0x1p-50;
        EXPECT_EQ(agrees, !isTrade(row)) << row.Family << " " << row.Unit->Description << ": exact "
                                         << exact << ", catalogue " << catalogue;
    }
}

TEST_F(AliasTableFactors, TemperatureZeros) {
    // The catalogue's base is the Celsius scale: a scale's zero in °C is its zero in kelvins less
    // the Celsius zero.
    const algebra::TRational celsiusZero = algebra::ExactValue("273.15");
    for (const TRow& row : UnitRows()) {
        if (row.Family != "Temperature") continue;
        const algebra::TRational zero =
            row.Unit->Zero.empty() ? 0 : algebra::ExactValue(row.Unit->Zero);
        const double catalogue =
            LookupType(testing::TypeNamed(row.Family, row.Unit->Description))->ToBase(0);
        EXPECT_NEAR((zero - celsiusZero).ToDouble(), catalogue, 1e-12) << row.Unit->Description;
    }
}

TEST_F(AliasTableFactors, TradeValuesAreCloseToTheirDefinitions) {
    // A trade value is the definition to the catalogue's few digits, not another unit.
    RegisterEverydayCatalogue();
    const std::vector<TRow> rows = UnitRows();
    for (const TTradeValue& trade : TradeValues()) {
        const auto row = std::ranges::find_if(rows, [&](const TRow& r) {
            return r.Family == trade.Family && r.Unit->Description == trade.Unit;
        });
        ASSERT_NE(row, rows.end()) << trade.Unit;
        const double exact = algebra::ExactValue(row->Unit->Exact).ToDouble();
        EXPECT_NEAR(CatalogueFactor(trade.Family, trade.Unit) / exact, 1, 2e-3) << trade.Unit;
    }
}

} // namespace
} // namespace menzar
