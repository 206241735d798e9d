#pragma once
// Test support for the catalogue tests: a fresh registry holding the three catalogues in program
// order, and conversions named by descriptions as the user sees them.

#include "catalogues/CustConvs.h"
#include "catalogues/EuroConv.h"
#include "catalogues/EverydayConvs.h"
#include "catalogues/StdConvs.h"
#include "numtext/NumberText.h"
#include "registry/ConvUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace menzar::testing {

// Start-up and shut-down of the registry and the catalogues, in the program's order.
inline void StartCatalogues() {
    StopConversionRegistry();
    StartConversionRegistry();
    RegisterStandardCatalogue();
    RegisterEuroCatalogue();
    RegisterEngineeringCatalogue();
}

// The everyday catalogue ends first, as in the program, whether a test turned it on or not.
inline void StopCatalogues() {
    UnregisterEverydayCatalogue();
    UnregisterEngineeringCatalogue();
    UnregisterEuroCatalogue();
    UnregisterStandardCatalogue();
    StopConversionRegistry();
}

class CataloguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FixNumberMarks();
        StartCatalogues();
    }
    void TearDown() override { StopCatalogues(); }
};

inline TConvFamily FamilyNamed(std::string_view description) {
    TConvFamily family = IllegalFamily;
    if (!FindFamily(description, family))
        throw std::invalid_argument("no family " + std::string(description));
    return family;
}

inline TConvType TypeNamed(std::string_view family, std::string_view description) {
    TConvType type = IllegalType;
    if (!FindType(FamilyNamed(family), description, type))
        throw std::invalid_argument("no type " + std::string(description));
    return type;
}

inline double Convert(double value, std::string_view family, std::string_view from,
                      std::string_view to) {
    return ConvertValue(value, TypeNamed(family, from), TypeNamed(family, to));
}

// The descriptions of a family's types in registration order.
inline std::vector<std::string> TypeDescriptions(TConvFamily family) {
    std::vector<std::string> descriptions;
    for (TConvType type : ListTypes(family))
        descriptions.push_back(TypeDescription(type));
    return descriptions;
}

// One conversion between two named types of a family and its exact result.
struct ConversionCase {
    double Value;
    std::string_view From;
    std::string_view To;
    double Expected;
};

inline void ExpectConversions(std::string_view family,
                              std::initializer_list<ConversionCase> cases) {
    for (const ConversionCase& c : cases) {
        const double result = Convert(c.Value, family, c.From, c.To);
        EXPECT_EQ(result, c.Expected)
            << std::setprecision(17) << c.Value << " " << c.From << " -> " << result << " " << c.To;
    }
}

// True when stored is the double nearest to the exact quotient numerator / denominator, a value
// below 2^53 whose terms keep the products below 2^128.
inline bool IsNearestDouble(double stored, std::uint64_t numerator, std::uint64_t denominator) {
    int exponent = 0;
    const double fraction = std::frexp(stored, &exponent);
    const auto significand = static_cast<unsigned __int128>(std::ldexp(fraction, 53));
    const int shift = 1 - (exponent - 53); // stored = significand * 2^(exponent - 53)
    const unsigned __int128 target = static_cast<unsigned __int128>(numerator) << shift;
    // |stored - numerator / denominator| <= half a unit in the last place, scaled by
    // 2^shift * denominator.
    return (2 * significand - 1) * denominator <= target &&
           target <= (2 * significand + 1) * denominator;
}

// One unit as its catalogue's table documents it: a factor type with the number of base units in
// one unit, or a formula type with its functions to and from the base unit.
struct UnitRow {
    std::string_view Description;
    double Factor = 0;
    TConvFunction ToBase = nullptr; // set for a formula type
    TConvFunction FromBase = nullptr;
};

inline UnitRow FormulaUnit(std::string_view description, TConvFunction toBase,
                           TConvFunction fromBase) {
    return {description, 0, toBase, fromBase};
}

// A Julian date (2000-01-01 18:00), so that every formula of the catalogues accepts it both ways.
inline constexpr double kFormulaProbe = 2451545.25;

// A family's units against its table, in registration order: the descriptions, each unit's kind,
// and one unit in the base unit bit for bit as the factor says; a formula type converts both ways
// as its two functions do.
inline void ExpectUnitTable(std::string_view family, std::string_view base,
                            std::span<const UnitRow> rows) {
    std::vector<std::string> expected;
    for (const UnitRow& row : rows)
        expected.emplace_back(row.Description);
    EXPECT_EQ(TypeDescriptions(FamilyNamed(family)), expected) << family;
    const TConvTypeArray types = ListTypes(FamilyNamed(family));
    ASSERT_EQ(types.size(), rows.size()) << family;
    const TConvType baseType = TypeNamed(family, base);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const UnitRow& row = rows[i];
        const TConvTypeInfo& info = *LookupType(types[i]);
        SCOPED_TRACE(std::string(family) + " " + std::string(row.Description));
        if (row.ToBase) {
            EXPECT_TRUE(typeid(info) == typeid(TConvTypeProcs)) << "not a formula type";
            EXPECT_EQ(ConvertValue(kFormulaProbe, types[i], baseType), row.ToBase(kFormulaProbe));
            EXPECT_EQ(ConvertValue(kFormulaProbe, baseType, types[i]), row.FromBase(kFormulaProbe));
        } else {
            EXPECT_TRUE(typeid(info) == typeid(TConvTypeFactor)) << "not a factor type";
            EXPECT_EQ(ConvertValue(1, types[i], baseType), row.Factor);
        }
    }
}

} // namespace menzar::testing
