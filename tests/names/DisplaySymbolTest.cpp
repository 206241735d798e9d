/*
 * Looks up the symbol shown for a family and unit pair, and expects none for an unknown family,
 * for a unit of another family, or for some known units such as Feet.
 */
#include "names/DisplaySymbol.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace menzar {
namespace {

TEST(DisplaySymbolTest, TheFirstSymbolAndTemperatureScalesWithTheirDegreeSign) {
    const struct {
        std::string_view Family;
        std::string_view Unit;
        // Empty where no symbol is expected. The family decides as much as the unit: Tons gives TR
        // under Heat Flow Rate and nothing under Mass.
        std::optional<std::string_view> Expected;
    } rows[] = {
        {"Distance", "Meters", "m"},
        {"Distance", "Feet", std::nullopt},
        {"Volume", "Liters", "L"},
        {"Temperature", "Celsius", "°C"},
        {"Temperature", "Fahrenheit", "°F"},
        {"Temperature", "Kelvin", "K"},
        {"Temperature", "Reaumur", std::nullopt},
        {"Mass", "Tons", std::nullopt},
        {"Heat Flow Rate", "Tons", "TR"},
        {"Angle", "Radians", "rad"},
        {"Mass", "Meters", std::nullopt},
        {"Nowhere", "Meters", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DisplaySymbol(row.Family, row.Unit), row.Expected)
            << row.Family << " " << row.Unit;
}

} // namespace
} // namespace menzar
