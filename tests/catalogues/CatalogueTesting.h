#pragma once
// Test support for the catalogue tests: a fresh registry holding the three catalogues in program
// order, and conversions named by descriptions as the user sees them.

#include "catalogues/CustConvs.h"
#include "catalogues/EuroConv.h"
#include "catalogues/StdConvs.h"
#include "numtext/NumberText.h"
#include "registry/ConvUtils.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <iomanip>
#include <stdexcept>
#include <string>
#include <string_view>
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

inline void StopCatalogues() {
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

} // namespace menzar::testing
