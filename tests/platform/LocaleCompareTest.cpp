/*
 * Checks that SameText and CompareText ignore case, beyond ASCII too, and that CompareText gives
 * the alphabetical order lists of names need.
 */
#include "platform/LocaleCompare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace menzar {
namespace {

// Run by ctest under LANG=C, C.UTF-8 and en_US.UTF-8: the result must not depend on it.
TEST(LocaleCompare, IgnoresCase) {
    EXPECT_TRUE(SameText("Meters", "meters"));
    EXPECT_TRUE(SameText("DISTANCE", "distance"));
    EXPECT_TRUE(SameText("m³/s", "M³/S"));
    EXPECT_FALSE(SameText("Meters", "Meter"));
    EXPECT_FALSE(SameText("Meters", "Meters "));
    EXPECT_TRUE(SameText("", ""));
}

TEST(LocaleCompare, SortsByLettersNotByCodes) {
    std::vector<std::string> volume = {"UKPottle",    "barrel", "AcreFeet",   "Cords",
                                       "CubicMeters", "Steres", "DryBushels", "UKGill"};
    // By character codes "barrel" would come last, since capitals have lower codes than small
    // letters; by letters it falls between "AcreFeet" and "Cords".
    std::sort(volume.begin(), volume.end(),
              [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
    const std::vector<std::string> expected = {"AcreFeet",   "barrel", "Cords",  "CubicMeters",
                                               "DryBushels", "Steres", "UKGill", "UKPottle"};
    EXPECT_EQ(volume, expected);
}

// A name that begins another sorts before it, so "Mass" precedes "Mass Flow"; "Thermal
// Conductivity" precedes "Time" because h comes before i.
TEST(LocaleCompare, OrdersFamiliesWithBlanks) {
    EXPECT_LT(CompareText("Heat Flow Rate", "Mass"), 0);
    EXPECT_LT(CompareText("Mass", "Mass Flow"), 0);
    EXPECT_LT(CompareText("Volume", "Volume Flow"), 0);
    EXPECT_LT(CompareText("Thermal Conductivity", "Time"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
}

} // namespace
} // namespace menzar
