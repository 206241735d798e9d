/*
 * Checks the three catalogues together: which families and types they register, under which
 * numbers, and what is left as they go. Start-up runs in the order standard, Euro, engineering,
 * and shut-down in reverse. The counts taken between the steps show what each catalogue owns, and
 * the "barrel" type shows that a type goes with its family, not with the catalogue that added it.
 */
#include "CatalogueTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace menzar {
namespace {

std::vector<std::string> FamilyDescriptions() {
    std::vector<std::string> descriptions;
    for (TConvFamily family : ListFamilies())
        descriptions.push_back(FamilyDescription(family));
    return descriptions;
}

std::size_t TypeCount() {
    std::size_t count = 0;
    for (TConvFamily family : ListFamilies())
        count += ListTypes(family).size();
    return count;
}

// The whole start-up and shut-down of the three catalogues, in the program's order.
TEST(Catalogues, StartUpFillsTheRegistryAndShutDownEmptiesItInReverse) {
    testing::StartCatalogues();
    EXPECT_EQ(ListFamilies(), (TConvFamilyArray{1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(FamilyDescriptions(),
              (std::vector<std::string>{
                  "Distance",        "Area",        "Volume",   "Mass",
                  "Temperature",     "Time",        "Euro",     "Volume Flow",
                  "Mass Flow",       "Conductance", "Density",  "Enthalpy",
                  "Heat Flow Rate",  "Power",       "Pressure", "Specific Heat",
                  "Specific Volume", "Velocity",    "Energy",   "Thermal Conductivity"}));
    // Types are numbered through from 1 across the families, so this count is also the last type's
    // number.
    EXPECT_EQ(TypeCount(), 189u);
    EXPECT_EQ(ListTypes(VolumeFamily()).size(), 49u);
    const TConvType barrel = testing::TypeNamed("Volume", "barrel");

    UnregisterEngineeringCatalogue();
    EXPECT_EQ(ListFamilies().size(), 7u);
    // The 13 engineering families take 40 types with them, 189 - 40 = 149.
    EXPECT_EQ(TypeCount(), 149u);
    EXPECT_EQ(TypeDescription(barrel), "barrel"); // stays with Volume

    UnregisterEuroCatalogue();
    EXPECT_EQ(FamilyDescriptions().back(), "Time");
    // Euro takes 16 more, 149 - 16 = 133.
    EXPECT_EQ(TypeCount(), 133u);

    UnregisterStandardCatalogue();
    EXPECT_TRUE(ListFamilies().empty());
    // An unregistered type is described by its number in hexadecimal: B7 is 11 * 16 + 7 = 183.
    EXPECT_EQ(TypeDescription(barrel), "[$000000B7]");
    StopConversionRegistry();
}

// The second run would get higher numbers if the counters outlived the registry's stop.
TEST(Catalogues, AFreshRegistryNumbersTheCataloguesFromOneAgain) {
    for (int run = 0; run < 2; ++run) {
        testing::StartCatalogues();
        EXPECT_EQ(testing::FamilyNamed("Thermal Conductivity"), 20);
        EXPECT_EQ(testing::TypeNamed("Thermal Conductivity", "Btu·ft/h·ft²°F"), 189);
        testing::StopCatalogues();
    }
}

} // namespace
} // namespace menzar
